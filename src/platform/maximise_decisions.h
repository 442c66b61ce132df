#pragma once
// What a window with a largest size does about the compositor's states on a
// desktop that may maximise any window, from the title bar's button or by its
// own key without a word to the window, and requires a maximised window to
// take exactly the size it hands out; the toolkit applies a configure within
// the window's limits, before the window hears of it. So such a window never
// holds its limits where the compositor and the toolkit see them: it keeps
// them itself, answering each configure once it hears of it. Maximised, it
// takes the size given until the desktop or the player restores it.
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

// The state a configure shows the window in. A desktop may keep a window
// maximised and full screen at once; the maximised size then holds exactly.
enum class ShownState { kNormal, kMaximised, kFullScreen, kMaximisedFullScreen };

// The state of a window the toolkit reports maximised, full screen, both or neither.
ShownState ShownStateOf(bool maximised, bool fullScreen);

// What the window does, in the order given.
enum class MaximiseStep {
  kLiftLimits,    // no limits where the compositor and the toolkit see them
  kResize,        // take `Wanted()`; the limits stay lifted
  kRestoreFrame,  // hidden: the limits and the size of `Own()` again
};

class MaximiseDecisions {
 public:
  using Steps = std::vector<MaximiseStep>;

  // The limits the window holds now, seen as it shows and before each event
  // it handles: its own, set (again) by the program, or none where they are
  // lifted. A window without a largest size is left alone: it takes every
  // state as it comes.
  Steps Limits(const WindowFrame& now);
  // The window heard of a configure it applied: the state, and the size it took.
  Steps Shown(ShownState state, WindowSize size);
  // The window was hidden or closed: its surface, and its states, are gone.
  Steps Closed();
  // The window took a size. Within its own limits, in the normal state, that
  // size is its own from now on.
  void Resized(WindowSize size);

  // The size a normal or full-screen configure is answered with.
  WindowSize Wanted() const { return wanted_; }
  // The window's own limits, and the size it comes back to.
  const WindowFrame& Own() const { return *own_; }

 private:
  WindowSize Within(WindowSize size) const;

  std::optional<WindowFrame> own_;  // from the first largest size seen
  bool lifted_ = false;
  // Shown maximised or full screen since the window last heard of the normal
  // state, at the size it then took.
  std::optional<WindowSize> away_;
  WindowSize wanted_;
};

}  // namespace koratsu::platform
