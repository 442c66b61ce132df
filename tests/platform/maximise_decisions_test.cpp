// What a window with a largest size does about the compositor's states,
// whatever maximises it and whatever order the compositor answers in.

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
using platform::ShownState;
using platform::WindowFrame;
using platform::WindowSize;

constexpr WindowSize kOwn{264, 135};           // the about box
constexpr WindowSize kRemembered{344, 195};    // what an earlier edge drag left in the compositor
constexpr WindowSize kMaximised{1194, 895};    // the screen's work area
constexpr WindowSize kScreen{1200, 950};       // full screen
constexpr WindowSize kTheirs{0, 0};            // a configure that leaves the size to the window
constexpr WindowFrame kFixed{kOwn, kOwn, kOwn};
constexpr WindowFrame kGrowing{{300, 200}, {200, 150}, std::nullopt};
constexpr WindowFrame kRoomy{{300, 200}, {200, 150}, WindowSize{400, 300}};  // limits with room inside
constexpr WindowFrame kLarge{{300, 200}, {200, 150}, WindowSize{2000, 2000}};  // a largest size past the screen

struct Event {
  enum Kind {
    kRequest,     // the title bar's maximise button: maximise, or restore
    kKey,         // the desktop's own maximise key: the window hears nothing of it
    kFullKey,     // the desktop's full-screen key
    kDrag,        // an edge drag to a size: a normal configure within the limits the compositor knows
    kConfigure,   // a configure applied, then reported to the window
    kApply,       // a configure applied; its report comes with the next kReport
    kReport,
    kSetLimits,   // the program sets the window's limits again, as a widget does while shown
    kMinimise,    // the title bar's minimise button
    kClose,       // close, Esc or an answer: the window hides
    kOpen,        // shown again
  } kind;
  ShownState state = ShownState::kNormal;
  WindowSize size;
};
Event Request() { return {Event::kRequest, ShownState::kNormal, {}}; }
Event Key() { return {Event::kKey, ShownState::kNormal, {}}; }
Event FullKey() { return {Event::kFullKey, ShownState::kNormal, {}}; }
Event Drag(WindowSize size) { return {Event::kDrag, ShownState::kNormal, size}; }
Event Maximised() { return {Event::kConfigure, ShownState::kMaximised, kMaximised}; }
Event FullScreen() { return {Event::kConfigure, ShownState::kFullScreen, kScreen}; }
// Maximised and full screen at once, sized by the state the compositor changed
// last: the work area after the maximise key, the screen after the full-screen key.
Event Both(WindowSize size) { return {Event::kConfigure, ShownState::kMaximisedFullScreen, size}; }
Event Normal(WindowSize size) { return {Event::kConfigure, ShownState::kNormal, size}; }
Event Applied(ShownState state, WindowSize size) { return {Event::kApply, state, size}; }
Event Reported() { return {Event::kReport, ShownState::kNormal, {}}; }
Event SetLimits() { return {Event::kSetLimits, ShownState::kNormal, {}}; }
Event Minimise() { return {Event::kMinimise, ShownState::kNormal, {}}; }
Event Close() { return {Event::kClose, ShownState::kNormal, {}}; }
Event Open() { return {Event::kOpen, ShownState::kNormal, {}}; }

// The window as Qt 6.4's Wayland plugin handles it, with the program's limits
// behind it, and the compositor as weston is. A configure is sized within the
// limits the platform window holds (one without a size gives back the last
// normal size) and reaches the window's events after it is applied; applying
// one acknowledges those sent before it. What the window shows afterwards is
// committed against the last configure applied: a maximised one must be
// answered with exactly its size (checked first, where the window is full
// screen too), a full-screen one with no more. The plugin asks only for a
// state that differs from the one applied; its title bar's maximise button
// turns over the maximised state applied, and is not there in full screen.
// The compositor keeps an edge drag within the limits it was told, and changes
// one state at a time: the maximised state when asked or by its key, full
// screen by its key, each key turning over what the window last committed. It
// sizes the configure it owes as weston 10 does, which gives two answers no
// window can take: a full-screen size of nothing to a window leaving the
// maximised state while full screen, and a maximised size of nothing to one
// leaving full screen while the maximised state is not yet committed. Before
// each event the window handles, the decisions see the limits it holds.
class Window {
 public:
  // Shown, the window takes its size and limits.
  explicit Window(WindowFrame frame) : program_(frame), frame_(frame) { Show(); }

  // What the decisions said at each event.
  std::vector<std::string> Play(const std::vector<Event>& events) {
    std::vector<std::string> said;
    for (const Event& event : events) {
      if (ended_) break;
      said_.clear();
      const bool compositorsOwn = event.kind == Event::kKey || event.kind == Event::kFullKey;
      if (shown_ && !compositorsOwn) Do(decisions_.Limits(frame_));
      switch (event.kind) {
        case Event::kRequest:
          if (!IsFullScreen(applied_)) SetMaximised(!IsMaximised(applied_));
          break;
        case Event::kKey:
          SetMaximised(!IsMaximised(applied_));
          break;
        case Event::kFullKey:
          SetFullScreen(!IsFullScreen(applied_));
          break;
        case Event::kDrag:
          Apply(ShownState::kNormal, WithinTold(event.size));
          Report();
          break;
        case Event::kConfigure:
          Apply(event.state, event.size);
          Report();
          break;
        case Event::kApply:
          Apply(event.state, event.size);
          break;
        case Event::kReport:
          Report();
          break;
        case Event::kSetLimits:
          frame_.minimum = program_.minimum;
          frame_.maximum = program_.maximum;
          Tell();
          break;
        case Event::kMinimise:
          // The plugin asks for the normal state with it, and reports the
          // state the window asked for, before any configure.
          if (IsMaximised(applied_)) SetMaximised(false);
          Do(decisions_.Shown(ShownState::kNormal, frame_.size));
          break;
        case Event::kClose:
          applied_ = ShownState::kNormal;
          owed_.clear();
          unreported_.clear();
          shown_ = false;
          Do(decisions_.Closed());
          break;
        case Event::kOpen:
          Show();
          break;
      }
      TellSizes();
      Commit();
      said.push_back(said_);
    }
    return said;
  }

  const WindowFrame& frame() const { return frame_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // The limits the compositor was last told.
  const WindowFrame& told() const { return told_; }

 private:
  static WindowSize Within(WindowSize size, const WindowFrame& limits) {
    size.width = std::max(size.width, limits.minimum.width);
    size.height = std::max(size.height, limits.minimum.height);
    if (limits.maximum) {
      size.width = std::min(size.width, limits.maximum->width);
      size.height = std::min(size.height, limits.maximum->height);
    }
    return size;
  }
  WindowSize WithinTold(WindowSize size) const { return Within(size, told_); }

  void Show() {
    shown_ = true;
    Do(decisions_.Limits(frame_));
    Tell();
    TellSizes();
  }

  // The limits reach the compositor with a commit.
  void Tell() {
    told_.minimum = frame_.minimum;
    told_.maximum = frame_.maximum;
    Commit();
  }

  static bool IsMaximised(ShownState state) {
    return state == ShownState::kMaximised || state == ShownState::kMaximisedFullScreen;
  }
  static bool IsFullScreen(ShownState state) {
    return state == ShownState::kFullScreen || state == ShownState::kMaximisedFullScreen;
  }
  // The compositor's own reckoning, kept apart from the code under test: the
  // window's reports go through ShownStateOf.
  static ShownState StateOf(bool maximised, bool fullScreen) {
    if (fullScreen) return maximised ? ShownState::kMaximisedFullScreen : ShownState::kFullScreen;
    return maximised ? ShownState::kMaximised : ShownState::kNormal;
  }

  // The state the compositor shows the window in once it has what it was sent.
  ShownState Theirs() const { return owed_.empty() ? applied_ : owed_.back(); }

  void SetMaximised(bool on) {
    const ShownState next = StateOf(on, IsFullScreen(Theirs()));
    if (!on && IsFullScreen(next)) NoWindowCanTake("a full screen 0x0");
    Owe(next);
  }

  void SetFullScreen(bool on) {
    const ShownState next = StateOf(IsMaximised(Theirs()), on);
    if (!on && IsMaximised(next) && !IsMaximised(applied_)) NoWindowCanTake("a maximised 0x0");
    Owe(next);
  }

  void NoWindowCanTake(const std::string& configure) {
    End("the compositor owes " + configure + ", which no window can take");
  }

  // A request for the state already on its way changes nothing.
  void Owe(ShownState state) {
    if (state != Theirs()) owed_.push_back(state);
  }

  void Apply(ShownState state, WindowSize size) {
    const auto owed = std::find(owed_.begin(), owed_.end(), state);
    if (owed != owed_.end()) {
      owed_.erase(owed_.begin(), owed + 1);
    } else if ((IsMaximised(state) && !IsMaximised(applied_)) || (IsFullScreen(state) && !IsFullScreen(applied_))) {
      faults_.push_back("shown in a state never asked for");
    } else if (state != applied_) {
      faults_.push_back("left a state, never asked back");
    }
    if (applied_ == ShownState::kNormal) normalSize_ = frame_.size;
    if (size.width > 0) {
      Resize(Within(size, frame_));
    } else if (state == ShownState::kNormal) {
      Resize(Within(normalSize_, frame_));
    }
    applied_ = state;
    configured_ = size;
    unreported_.push_back(state);
  }

  // The size a configure gave reaches the window after its states.
  void Report() {
    const ShownState state = unreported_.front();
    unreported_.pop_front();
    Do(decisions_.Shown(platform::ShownStateOf(IsMaximised(state), IsFullScreen(state)), frame_.size));
  }

  // Whatever the window shows is held against the last configure applied.
  void Commit() {
    if (!shown_ || ended_) return;
    const std::string size = std::to_string(frame_.size.width) + "x" + std::to_string(frame_.size.height);
    const std::string theirs = std::to_string(configured_.width) + "x" + std::to_string(configured_.height);
    if (IsMaximised(applied_)) {
      if (frame_.size != configured_)
        End("answered a maximised " + theirs + " with " + size);
    } else if (IsFullScreen(applied_) &&
               (frame_.size.width > configured_.width || frame_.size.height > configured_.height))
      End("answered a full screen " + theirs + " with " + size);
  }

  // A protocol error ends the display connection, and the program with it.
  void End(const std::string& why) {
    faults_.push_back(why + ": protocol error");
    ended_ = true;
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

  void Do(const MaximiseDecisions::Steps& steps) {
    for (const MaximiseStep step : steps) {
      if (!said_.empty()) said_ += "+";
      switch (step) {
        case MaximiseStep::kLiftLimits:
          frame_.minimum = {};
          frame_.maximum.reset();
          if (shown_) Tell();
          said_ += "lift";
          break;
        case MaximiseStep::kResize:
          Resize(decisions_.Wanted());
          Commit();
          said_ += "resize";
          break;
        case MaximiseStep::kRestoreFrame:
          frame_ = decisions_.Own();
          untold_.push_back(frame_.size);
          said_ += "restore";
          break;
      }
    }
  }

  MaximiseDecisions decisions_;
  const WindowFrame program_;  // the limits the program gave the window
  WindowFrame frame_;          // the platform window's size and limits
  WindowFrame told_;
  bool shown_ = false;
  WindowSize normalSize_;
  ShownState applied_ = ShownState::kNormal;  // the last configure applied
  WindowSize configured_;
  std::deque<ShownState> unreported_;
  std::vector<WindowSize> untold_;  // sizes taken, not yet reported to the window
  std::deque<ShownState> owed_;     // the states the compositor has to send
  std::vector<std::string> faults_;
  bool ended_ = false;
  std::string said_;
};

struct Order {
  const char* what;
  WindowFrame opened;
  std::vector<Event> events;
  std::vector<std::string> said;
  WindowSize settled;
};

// Every order ends with the window alive: maximised at exactly the size given
// until restored, then at its own size. The window asks for no state itself,
// the compositor never learns limits it could hold against a maximise, and
// never has to send what it was not asked for.
TEST(MaximiseDecisionsTest, AFixedWindowAnswersEveryConfigureAndStaysMaximisedUntilRestored) {
  const Order orders[] = {
      {"a plain click, then focus changes: the window stays maximised",
       kFixed,
       {Request(), Maximised(), Maximised()},
       {"", "", ""},
       kMaximised},
      {"a plain click, then the button again", kFixed, {Request(), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "", ""}, kOwn},
      {"the press's focus configure before the answer",
       kFixed,
       {Request(), Normal(kTheirs), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "", "", ""},
       kOwn},
      {"an earlier edge drag left a bigger size in the compositor",
       kFixed,
       {Request(), Normal(kRemembered), Maximised(), Request(), Normal(kRemembered)},
       {"", "resize", "", "", "resize"},
       kOwn},
      {"focus changes before the answer and while maximised",
       kFixed,
       {Request(), Normal(kRemembered), Normal(kTheirs), Maximised(), Maximised(), Request(), Normal(kRemembered)},
       {"", "resize", "", "", "", "", "resize"},
       kOwn},
      {"two clicks before the answer",
       kFixed,
       {Request(), Request(), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "", "", ""},
       kOwn},
      {"restored, then a focus change",
       kFixed,
       {Request(), Maximised(), Request(), Normal(kTheirs), Normal(kTheirs)},
       {"", "", "", "", ""},
       kOwn},
      {"a click after the normal configure was applied, before the window heard of it",
       kFixed,
       {Request(), Maximised(), Request(), Applied(ShownState::kNormal, kTheirs), Request(), Reported(), Maximised(),
        Request(), Normal(kTheirs)},
       {"", "", "", "", "", "", "", "", ""},
       kOwn},
      {"a click after the maximised configure was applied, before the window heard of it, restores",
       kFixed,
       {Request(), Applied(ShownState::kMaximised, kMaximised), Request(), Reported(), Normal(kTheirs)},
       {"", "", "", "", ""},
       kOwn},
      {"back at a remembered size, then a focus change",
       kFixed,
       {Request(), Maximised(), Request(), Normal(kRemembered), Normal(kRemembered)},
       {"", "", "", "resize", "resize"},
       kOwn},
      {"the desktop's key, then a focus change", kFixed, {Key(), Maximised(), Maximised()}, {"", "", ""},
       kMaximised},
      {"the desktop's key twice", kFixed, {Key(), Maximised(), Key(), Normal(kTheirs)}, {"", "", "", ""}, kOwn},
      {"the desktop's key, applied before the window heard of it",
       kFixed,
       {Key(), Applied(ShownState::kMaximised, kMaximised), Reported(), Key(), Normal(kTheirs)},
       {"", "", "", "", ""},
       kOwn},
      {"the desktop's key, then full screen before the window heard it was maximised",
       kFixed,
       {Key(), Applied(ShownState::kMaximised, kMaximised), FullKey(), Reported(), Both(kScreen), FullKey(),
        Maximised(), Key(), Normal(kTheirs)},
       {"", "", "", "", "", "", "", "", ""},
       kOwn},
      {"the desktop's key after the program set the window's limits again",
       kFixed,
       {SetLimits(), Key(), Applied(ShownState::kMaximised, kMaximised), Reported(), Key(), Normal(kTheirs)},
       {"", "", "lift", "", "", ""},
       kOwn},
      {"the program sets the limits again while maximised",
       kFixed,
       {Key(), Maximised(), SetLimits(), Maximised(), Key(), Normal(kTheirs)},
       {"", "", "", "lift", "", ""},
       kOwn},
      {"an edge drag answered with the window's own size",
       kFixed,
       {Drag({500, 400}), Drag({600, 450}), Drag({200, 100})},
       {"resize", "resize", "resize"},
       kOwn},
      {"an edge drag, then the desktop's key, and back at the drag's size",
       kFixed,
       {Drag({600, 450}), Key(), Maximised(), Key(), Normal({600, 450})},
       {"resize", "", "", "", "resize"},
       kOwn},
      {"minimised while maximised",
       kFixed,
       {Key(), Maximised(), Minimise(), Normal(kTheirs)},
       {"", "", "", ""},
       kOwn},
      {"the desktop's full-screen key, twice",
       kFixed,
       {FullKey(), FullScreen(), FullKey(), Normal(kTheirs)},
       {"", "resize", "", ""},
       kOwn},
      {"full screen, then maximised, then back",
       kFixed,
       {FullKey(), FullScreen(), FullKey(), Normal(kTheirs), Key(), Maximised(), Key(), Normal(kTheirs)},
       {"", "resize", "", "", "", "", "", ""},
       kOwn},
      {"full screen, then the desktop's key: maximised too, at exactly the work area",
       kFixed,
       {FullKey(), FullScreen(), Key(), Both(kMaximised)},
       {"", "resize", "", ""},
       kMaximised},
      {"full screen, the desktop's key, then a focus change",
       kFixed,
       {FullKey(), FullScreen(), Key(), Both(kMaximised), Both(kMaximised)},
       {"", "resize", "", "", ""},
       kMaximised},
      {"full screen, the desktop's key, then full screen left: maximised alone, until the key again",
       kFixed,
       {FullKey(), FullScreen(), Key(), Both(kMaximised), Both(kMaximised), FullKey(), Maximised(), Maximised(), Key(),
        Normal(kTheirs)},
       {"", "resize", "", "", "", "", "", "", "", ""},
       kOwn},
      {"the desktop's key, then full screen once the window is back",
       kFixed,
       {Key(), Maximised(), Key(), Normal(kTheirs), FullKey(), FullScreen(), FullScreen(), FullKey(), Normal(kTheirs)},
       {"", "", "", "", "", "resize", "resize", "", ""},
       kOwn},
      {"the desktop's key, then full screen before the window heard of it: both states at once",
       kFixed,
       {Key(), FullKey(), Both(kScreen), FullKey(), Maximised(), Key(), Normal(kTheirs)},
       {"", "", "", "", "", "", ""},
       kOwn},
      {"the title bar's maximise, then full screen at once, the window hearing both states together",
       kFixed,
       {Request(), FullKey(), Both(kScreen), Both(kScreen), FullKey(), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "", "", "", "", "", ""},
       kOwn},
      {"the title bar's maximise, then full screen once the window heard it was maximised",
       kFixed,
       {Request(), Maximised(), FullKey(), Both(kScreen), FullKey(), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "", "", "", "", "", ""},
       kOwn},
      {"the title bar's maximise, then full screen at once, the key reaching the compositor first",
       kFixed,
       {FullKey(), Request(), FullScreen(), Both(kMaximised), FullKey(), Maximised(), Request(), Normal(kTheirs)},
       {"", "", "resize", "", "", "", "", ""},
       kOwn},
      {"a window with room inside its limits keeps a size the compositor gives within them",
       kRoomy,
       {Request(), Normal({350, 250}), Maximised(), Request(), Normal({350, 250}), Drag({500, 100})},
       {"", "", "", "", "", "resize"},
       {400, 150}},
      {"a window with room inside its limits comes back from the desktop's key",
       kRoomy,
       {Key(), Maximised(), Key(), Normal({390, 290})},
       {"", "", "", "resize"},
       {300, 200}},
      {"a window whose largest size is past the screen comes back from the desktop's key",
       kLarge,
       {Key(), Maximised(), Key(), Normal(kTheirs)},
       {"", "", "", ""},
       {300, 200}},
      {"a window whose largest size is past the screen, maximised and full screen at once",
       kLarge,
       {Key(), FullKey(), Both(kScreen), FullKey(), Maximised(), Key(), Normal(kTheirs)},
       {"", "", "", "", "", "", ""},
       {300, 200}},
      {"a window that can grow stays maximised", kGrowing, {Request(), Maximised()}, {"", ""}, kMaximised},
  };
  for (const Order& order : orders) {
    Window window(order.opened);
    EXPECT_EQ(window.Play(order.events), order.said) << order.what;
    EXPECT_EQ(window.faults(), std::vector<std::string>{}) << order.what;
    EXPECT_EQ(window.frame().size, order.settled) << order.what;
    if (order.opened.maximum) {
      EXPECT_EQ(window.told().maximum, std::nullopt) << order.what;
      EXPECT_EQ(window.told().minimum, WindowSize{}) << order.what;
    } else {
      EXPECT_EQ(window.told().minimum, order.opened.minimum) << order.what;
    }
  }
}

// Hidden, the window has its own limits and size again, whatever state it was
// left in, and lifts them once more as it shows.
TEST(MaximiseDecisionsTest, AHiddenWindowHasItsOwnFrameAndLiftsItAgainWhenShown) {
  const Order orders[] = {
      {"a close, Esc or an answer while maximised",
       kFixed,
       {Request(), Maximised(), Close()},
       {"", "", "restore"},
       kOwn},
      {"closed before the answer", kFixed, {Request(), Close()}, {"", "restore"}, kOwn},
      {"closed full screen", kFixed, {FullKey(), FullScreen(), Close()}, {"", "resize", "restore"}, kOwn},
      {"closed full screen and maximised",
       kFixed,
       {FullKey(), FullScreen(), Key(), Both(kMaximised), Close()},
       {"", "resize", "", "", "restore"},
       kOwn},
      {"closed while maximised, a window with room inside its limits",
       kRoomy,
       {Drag({350, 250}), Key(), Maximised(), Close()},
       {"", "", "", "restore"},
       {350, 250}},
  };
  for (const Order& order : orders) {
    Window window(order.opened);
    EXPECT_EQ(window.Play(order.events), order.said) << order.what;
    EXPECT_EQ(window.faults(), std::vector<std::string>{}) << order.what;
    EXPECT_EQ(window.frame(), (WindowFrame{order.settled, order.opened.minimum, order.opened.maximum})) << order.what;
    EXPECT_EQ(window.Play({Open(), Request(), Maximised(), Request(), Normal(kTheirs)}),
              (std::vector<std::string>{"lift", "", "", "", ""}))
        << order.what;
    EXPECT_EQ(window.faults(), std::vector<std::string>{}) << order.what;
    EXPECT_EQ(window.frame().size, order.settled) << order.what;
    EXPECT_EQ(window.told().maximum, std::nullopt) << order.what;
  }
}

// The compositor's own answers that no window can take, a window that can grow
// (left to the toolkit) included: the model shows them as the desktop does.
TEST(MaximiseDecisionsTest, SomeOrdersOfTheDesktopsKeysEndAnyWindow) {
  struct Lethal {
    const char* what;
    std::vector<Event> events;
    const char* fault;
  };
  const Lethal orders[] = {
      {"maximised, full screen, then the maximise key",
       {Key(), Maximised(), FullKey(), Both(kScreen), Key()},
       "the compositor owes a full screen 0x0, which no window can take: protocol error"},
      {"full screen, the maximise key twice",
       {FullKey(), FullScreen(), Key(), Both(kMaximised), Key()},
       "the compositor owes a full screen 0x0, which no window can take: protocol error"},
      {"full screen, the maximise key, then full screen left before the window committed the maximised state",
       {FullKey(), FullScreen(), Key(), FullKey()},
       "the compositor owes a maximised 0x0, which no window can take: protocol error"},
  };
  for (const Lethal& order : orders) {
    Window window(kGrowing);
    window.Play(order.events);
    EXPECT_EQ(window.faults(), std::vector<std::string>{order.fault}) << order.what;
  }
}

}  // namespace
}  // namespace koratsu
