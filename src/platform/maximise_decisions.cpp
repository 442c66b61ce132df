#include "platform/maximise_decisions.h"

namespace koratsu::platform {

MaximiseDecisions::Steps MaximiseDecisions::Requested(const WindowFrame& now) {
  switch (phase_) {
    case Phase::kSettled:
      // A window that can grow takes the maximised state as it is.
      return now.maximum ? Lift(now) : Steps{};
    case Phase::kAsked:
      return {};
    case Phase::kMaximised:
      requestedWhileMaximised_ = true;
      return {};
  }
  return {};
}

MaximiseDecisions::Steps MaximiseDecisions::Shown(bool maximised, const WindowFrame& now) {
  if (maximised) {
    Steps steps;
    if (phase_ == Phase::kSettled) {
      // Maximised without a request the window saw: nothing better than to let go at once.
      if (!now.maximum) return {};
      steps = Lift(now);
    }
    phase_ = Phase::kMaximised;
    requestedWhileMaximised_ = false;
    steps.push_back(MaximiseStep::kAskToUnmaximise);
    return steps;
  }
  // A normal configure before the maximised one (a focus change, a size the
  // compositor remembers) is taken as it comes: the maximised one is still on its way.
  if (phase_ != Phase::kMaximised) return {};
  if (requestedWhileMaximised_) {
    requestedWhileMaximised_ = false;
    phase_ = Phase::kAsked;
    return {MaximiseStep::kAskToMaximise};
  }
  phase_ = Phase::kSettled;
  return {MaximiseStep::kRestoreFrame};
}

MaximiseDecisions::Steps MaximiseDecisions::Closed() {
  const bool lifted = LimitsLifted();
  phase_ = Phase::kSettled;
  requestedWhileMaximised_ = false;
  return lifted ? Steps{MaximiseStep::kRestoreFrame} : Steps{};
}

void MaximiseDecisions::Resized(WindowSize size) {
  if (phase_ == Phase::kSettled) own_ = size;
}

MaximiseDecisions::Steps MaximiseDecisions::Lift(const WindowFrame& now) {
  restored_ = now;
  restored_.size = own_.value_or(now.size);
  phase_ = Phase::kAsked;
  return {MaximiseStep::kLiftLimits};
}

}  // namespace koratsu::platform
