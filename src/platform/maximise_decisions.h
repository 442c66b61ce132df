#pragma once
// What a window with a largest size does about the maximised state where the
// program draws the title bars: the title bar's button asks the window
// itself, and the compositor answers with configures in its own order (one
// for a focus change, one with a size it remembers from a refused drag, the
// maximised one). A maximised configure must be answered with exactly its
// size, so the limits are off whenever one can arrive: from the request until
// the compositor has shown the window maximised and then normal again.
// Plain logic, fed the window's events in order; the guard carries it out.

#include <optional>
#include <vector>

namespace koratsu::platform {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// A window's size and limits; no maximum where it can grow to any size.
struct WindowFrame {
  WindowSize size;
  WindowSize minimum;
  std::optional<WindowSize> maximum;
  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
};

// What the window does, in the order given.
enum class MaximiseStep {
  kLiftLimits,       // no limits: the next configure's size is taken as it comes
  kAskToUnmaximise,  // ask the compositor for the normal state
  kAskToMaximise,    // ask once more for a maximise that may never have reached the compositor
  kRestoreFrame,     // the limits and the size of `Restored()` again
};

class MaximiseDecisions {
 public:
  using Steps = std::vector<MaximiseStep>;

  // The title bar asked for the maximised state; `now` is the window as it is.
  Steps Requested(const WindowFrame& now);
  // A configure was applied: the compositor shows the window maximised or not.
  Steps Shown(bool maximised, const WindowFrame& now);
  // The window was hidden or closed: its surface, and what was asked of it, are gone.
  Steps Closed();
  // The window took a size. While its limits are its own, that is its own
  // size; a platform may already have sized it for the request it reports.
  void Resized(WindowSize size);

  // The window's limits when they were lifted, and its own size.
  const WindowFrame& Restored() const { return restored_; }
  bool LimitsLifted() const { return phase_ != Phase::kSettled; }

 private:
  enum class Phase {
    kSettled,    // the window's own limits
    kAsked,      // limits off, waiting for the maximised configure
    kMaximised,  // shown maximised and asked back, waiting for the normal one
  };
  Steps Lift(const WindowFrame& now);

  Phase phase_ = Phase::kSettled;
  // A request while the window was shown maximised: whether it reached the
  // compositor depends on a configure the window may have applied but not yet
  // reported, so it is asked again once the normal state shows.
  bool requestedWhileMaximised_ = false;
  std::optional<WindowSize> own_;
  WindowFrame restored_;
};

}  // namespace koratsu::platform
