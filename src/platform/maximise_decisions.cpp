#include "platform/maximise_decisions.h"

#include <algorithm>

namespace koratsu::platform {

ShownState ShownStateOf(bool maximised, bool fullScreen) {
  if (fullScreen) return maximised ? ShownState::kMaximisedFullScreen : ShownState::kFullScreen;
  return maximised ? ShownState::kMaximised : ShownState::kNormal;
}

MaximiseDecisions::Steps MaximiseDecisions::Limits(const WindowFrame& now) {
  if (!now.maximum) return {};
  // The size the window keeps is its own, within the limits it holds now; a
  // window still away keeps the one it had before.
  const WindowSize size = own_ ? own_->size : now.size;
  own_ = now;
  own_->size = Within(size);
  lifted_ = true;
  return {MaximiseStep::kLiftLimits};
}

MaximiseDecisions::Steps MaximiseDecisions::Shown(ShownState state, WindowSize size) {
  if (!own_) return {};
  switch (state) {
    case ShownState::kMaximised:
    case ShownState::kMaximisedFullScreen:
      // Held to exactly the size given, and asking nothing: a request to leave
      // the state could cross the compositor's next configure (its full-screen
      // key), which it would answer with a full-screen size of nothing that no
      // window can take. The window stays maximised until restored.
      away_ = size;
      return {};
    case ShownState::kFullScreen:
      // Full screen allows a smaller window, shown on the screen's middle.
      away_ = size;
      wanted_ = {std::min(own_->size.width, size.width), std::min(own_->size.height, size.height)};
      break;
    case ShownState::kNormal:
      if (away_) {
        // A report of the normal state that came with no normal configure
        // (a minimise while maximised) leaves the window as the compositor
        // still shows it.
        if (size == *away_) return {};
        wanted_ = own_->size;
      } else {
        // A drag, or a size the compositor remembers: the window keeps within
        // its limits, as the compositor would have kept it had it known them.
        wanted_ = Within(size);
      }
      away_.reset();
      break;
  }
  if (wanted_ == size) return {};
  return {MaximiseStep::kResize};
}

MaximiseDecisions::Steps MaximiseDecisions::Closed() {
  away_.reset();
  if (!lifted_) return {};
  lifted_ = false;
  return {MaximiseStep::kRestoreFrame};
}

void MaximiseDecisions::Resized(WindowSize size) {
  if (own_ && !away_ && Within(size) == size) own_->size = size;
}

WindowSize MaximiseDecisions::Within(WindowSize size) const {
  // Not std::clamp: while a widget sets new limits, its least size can stand
  // above its largest for a moment.
  return {std::min(std::max(size.width, own_->minimum.width), own_->maximum->width),
          std::min(std::max(size.height, own_->minimum.height), own_->maximum->height)};
}

}  // namespace koratsu::platform
