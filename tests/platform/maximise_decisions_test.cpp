// What a fixed-size window does about the maximised state, whatever order the
// compositor answers in.

#include "platform/maximise_decisions.h"

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace koratsu::platform {
void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
void PrintTo(const WindowFrame& frame, std::ostream* out) {
  *out << "size ";
  PrintTo(frame.size, out);
  *out << ", at least ";
  PrintTo(frame.minimum, out);
  if (frame.maximum) {
    *out << ", at most ";
    PrintTo(*frame.maximum, out);
  }
}
}  // namespace koratsu::platform

namespace koratsu {
namespace {

using platform::MaximiseDecisions;
using platform::MaximiseStep;
using platform::WindowFrame;
using platform::WindowSize;

constexpr WindowSize kOwn{264, 135};           // the about box
constexpr WindowSize kRemembered{344, 195};    // what a refused edge drag left in the compositor
constexpr WindowSize kMaximised{1194, 895};    // the screen's work area
constexpr WindowSize kTheirs{0, 0};            // a configure that leaves the size to the window
constexpr WindowFrame kFixed{kOwn, kOwn, kOwn};
constexpr WindowFrame kGrowing{{300, 200}, {200, 150}, std::nullopt};
constexpr WindowFrame kRoomy{{300, 200}, {200, 150}, WindowSize{400, 300}};  // limits with room inside

struct Event {
  enum Kind {
    kRequest,    // the title bar's maximise button
    kConfigure,  // a configure applied, then reported to the window
    kApply,      // a configure applied; its report comes with the next kReport
    kReport,
    kClose,      // close, Esc or an answer: the window hides
  } kind;
  bool maximised = false;
  WindowSize size;
};
Event Request() { return {Event::kRequest, false, {}}; }
Event Maximised() { return {Event::kConfigure, true, kMaximised}; }
Event Normal(WindowSize size) { return {Event::kConfigure, false, size}; }
Event Applied(bool maximised, WindowSize size) { return {Event::kApply, maximised, size}; }
Event Reported() { return {Event::kReport, false, {}}; }
Event Close() { return {Event::kClose, false, {}}; }

// The window as Qt 6.4's Wayland plugin handles it, and the compositor as
// weston is: a configure sizes the window within its limits (one without a
// size gives back the last normal size) and only later reaches the window's
// events; the title bar's request is sent only where the applied state is not
// maximised already; a maximised configure answered with another size ends the
// connection. The compositor maximises only when asked and leaves the
// maximised state only when asked.
class Window {
 public:
  // Shown, the window takes its size.
  explicit Window(WindowFrame frame) : frame_(frame) { decisions_.Resized(frame.size); }

  // What the decisions said after each event (nothing for a configure not yet reported).
  std::vector<std::string> Play(const std::vector<Event>& events) {
    std::vector<std::string> said;
    for (const Event& event : events) {
      switch (event.kind) {
        case Event::kRequest:
          if (!appliedMaximised_) maximiseOwed_ = true;
          said.push_back(Do(decisions_.Requested(frame_)));
          TellSizes();
          break;
        case Event::kConfigure:
          Apply(event.maximised, event.size);
          said.push_back(Report());
          break;
        case Event::kApply:
          Apply(event.maximised, event.size);
          break;
        case Event::kReport:
          said.push_back(Report());
          break;
        case Event::kClose:
          appliedMaximised_ = maximiseOwed_ = unmaximiseOwed_ = false;
          unreported_.clear();
          said.push_back(Do(decisions_.Closed()));
          TellSizes();
          break;
      }
    }
    return said;
  }

  const WindowFrame& frame() const { return frame_; }
  const std::vector<std::string>& faults() const { return faults_; }
  bool LimitsLifted() const { return decisions_.LimitsLifted(); }

 private:
  static WindowSize Within(WindowSize size, const WindowFrame& frame) {
    size.width = std::max(size.width, frame.minimum.width);
    size.height = std::max(size.height, frame.minimum.height);
    if (frame.maximum) {
      size.width = std::min(size.width, frame.maximum->width);
      size.height = std::min(size.height, frame.maximum->height);
    }
    return size;
  }

  void Apply(bool maximised, WindowSize size) {
    if (maximised && !maximiseOwed_ && !appliedMaximised_) faults_.push_back("maximised, never asked to");
    if (!maximised && appliedMaximised_ && !unmaximiseOwed_) faults_.push_back("left maximised, never asked back");
    if (maximised) maximiseOwed_ = false;
    if (!maximised) unmaximiseOwed_ = false;
    if (!appliedMaximised_) normalSize_ = frame_.size;
    Resize(Within(size.width > 0 ? size : normalSize_, frame_));
    if (maximised && frame_.size != size) {
      faults_.push_back("answered a maximised " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                        " with " + std::to_string(frame_.size.width) + "x" + std::to_string(frame_.size.height) +
                        ": protocol error");
    }
    appliedMaximised_ = maximised;
    unreported_.push_back(maximised);
  }

  // The size a configure gave reaches the window after its state.
  std::string Report() {
    const bool maximised = unreported_.front();
    unreported_.pop_front();
    const std::string said = Do(decisions_.Shown(maximised, frame_));
    TellSizes();
    return said;
  }

  void Resize(WindowSize size) {
    if (size == frame_.size) return;
    frame_.size = size;
    untold_.push_back(size);
  }

  void TellSizes() {
    for (const WindowSize size : untold_) decisions_.Resized(size);
    untold_.clear();
  }

  std::string Do(const MaximiseDecisions::Steps& steps) {
    std::string said;
    for (const MaximiseStep step : steps) {
      if (!said.empty()) said += "+";
      switch (step) {
        case MaximiseStep::kLiftLimits:
          frame_.minimum = {};
          frame_.maximum.reset();
          said += "lift";
          break;
        case MaximiseStep::kAskToUnmaximise:
          if (appliedMaximised_) unmaximiseOwed_ = true;
          said += "unmaximise";
          break;
        case MaximiseStep::kAskToMaximise:
          if (!appliedMaximised_) maximiseOwed_ = true;
          said += "maximise";
          break;
        case MaximiseStep::kRestoreFrame:
          frame_.minimum = decisions_.Restored().minimum;
          frame_.maximum = decisions_.Restored().maximum;
          Resize(decisions_.Restored().size);
          said += "restore";
          break;
      }
    }
    return said;
  }

  MaximiseDecisions decisions_;
  WindowFrame frame_;
  WindowSize normalSize_;
  bool appliedMaximised_ = false;  // the last configure applied
  std::deque<bool> unreported_;
  std::vector<WindowSize> untold_;  // sizes taken, not yet reported to the window
  bool maximiseOwed_ = false;      // the compositor has a maximise to send
  bool unmaximiseOwed_ = false;    // and a way back
  std::vector<std::string> faults_;
};

struct Order {
  const char* what;
  WindowFrame opened;
  std::vector<Event> events;
  std::vector<std::string> said;
  WindowFrame settled;
};

// Every order ends with the window alive, at its own size and limits; the
// compositor never has to send what it was not asked for.
TEST(MaximiseDecisionsTest, AFixedWindowAnswersEveryConfigureAndComesBackToItself) {
  const Order orders[] = {
      {"a plain click", kFixed, {Request(), Maximised(), Normal(kTheirs)}, {"lift", "unmaximise", "restore"}, kFixed},
      {"the press's focus configure before the answer",
       kFixed,
       {Request(), Normal(kTheirs), Maximised(), Normal(kTheirs)},
       {"lift", "", "unmaximise", "restore"},
       kFixed},
      {"a refused edge drag left a bigger size in the compositor",
       kFixed,
       {Request(), Normal(kRemembered), Maximised(), Normal(kRemembered)},
       {"lift", "", "unmaximise", "restore"},
       kFixed},
      {"focus changes before the answer and while maximised",
       kFixed,
       {Request(), Normal(kRemembered), Normal(kTheirs), Maximised(), Maximised(), Normal(kRemembered)},
       {"lift", "", "", "unmaximise", "unmaximise", "restore"},
       kFixed},
      {"two clicks before the answer",
       kFixed,
       {Request(), Request(), Maximised(), Normal(kTheirs)},
       {"lift", "", "unmaximise", "restore"},
       kFixed},
      {"a click while maximised, which the plugin keeps to itself",
       kFixed,
       {Request(), Maximised(), Request(), Normal(kTheirs), Maximised(), Normal(kTheirs)},
       {"lift", "unmaximise", "", "maximise", "unmaximise", "restore"},
       kFixed},
      {"a click after the normal configure was applied, before the window heard of it",
       kFixed,
       {Request(), Maximised(), Applied(false, kTheirs), Request(), Reported(), Maximised(), Normal(kTheirs)},
       {"lift", "unmaximise", "", "maximise", "unmaximise", "restore"},
       kFixed},
      {"a click after the maximised configure was applied, before the window heard of it",
       kFixed,
       {Request(), Applied(true, kMaximised), Request(), Reported(), Normal(kTheirs)},
       {"lift", "", "unmaximise", "restore"},
       kFixed},
      {"back at a remembered size, then a focus change",
       kFixed,
       {Request(), Maximised(), Normal(kRemembered), Normal(kRemembered)},
       {"lift", "unmaximise", "restore", ""},
       kFixed},
      {"a close, Esc or an answer while maximised",
       kFixed,
       {Request(), Maximised(), Close()},
       {"lift", "unmaximise", "restore"},
       kFixed},
      {"closed before the answer, opened and clicked again",
       kFixed,
       {Request(), Close(), Request(), Maximised(), Normal(kTheirs)},
       {"lift", "restore", "lift", "unmaximise", "restore"},
       kFixed},
      {"a window with room inside its limits, after a drag the compositor remembers",
       kRoomy,
       {Request(), Normal({350, 250}), Maximised(), Normal({350, 250})},
       {"lift", "", "unmaximise", "restore"},
       kRoomy},
      {"a window that can grow stays maximised",
       kGrowing,
       {Request(), Maximised()},
       {"", ""},
       {kMaximised, kGrowing.minimum, std::nullopt}},
  };
  for (const Order& order : orders) {
    Window window(order.opened);
    EXPECT_EQ(window.Play(order.events), order.said) << order.what;
    EXPECT_EQ(window.faults(), std::vector<std::string>{}) << order.what;
    EXPECT_EQ(window.frame(), order.settled) << order.what;
    EXPECT_FALSE(window.LimitsLifted()) << order.what;
  }
}

}  // namespace
}  // namespace koratsu
