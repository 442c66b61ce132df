#pragma once
// Where windows go: the main window's outer size, dialogs centred over it,
// and every place the program picks for a window kept whole on a screen.

#include <functional>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace koratsu::platform {

// The program's main window, over which dialogs centre themselves.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// The size of a window with its frame (title bar and borders), as far as the
// desktop has told it. Before a window is first shown its frame is taken to
// be the main window's; before the main window is shown, none.
QSize OuterSize(const QWidget* window);

// Gives a top-level window an outer size in pixels, frame included, as far as
// the frame is known (before the first show it is not: call it again after).
void SetOuterSize(QWidget* window, QSize outer);

// The desktop's screens as a window's place is fitted to them: the area of
// each that windows may take (its panels left out), and which of them holds
// the main window and which is the primary one (-1: none).
struct ScreenAreas {
  std::vector<QRect> available;
  int main = -1;
  int primary = -1;
};

// Where a window whose frame would stand at `outer` goes to stand whole on
// one screen: the one `outer` mostly lies on, else the main window's, else
// the primary. A place that fits is kept; one that does not moves the least
// distance that makes it fit; a window larger than the screen has its
// top-left corner, and so its title bar, at the screen's top or left edge.
// With no screen at all the place is kept.
QPoint FitOnScreen(const QRect& outer, const ScreenAreas& screens);

// The screens as they stand now.
ScreenAreas CurrentScreens();

// Where PlaceWhole puts a top-level window's frame when asked for `place`,
// with the window's outer size as far as it is known.
QPoint WholeOnScreen(const QWidget* window, QPoint place);

// Puts a top-level window's frame at `place`, or as near it as keeps the
// whole window on a screen. Every place the program picks for a window of
// its own goes through here.
void PlaceWhole(QWidget* window, QPoint place);

// Centres a window on its screen, or over the main window; over the screen
// when the main window is minimised or there is none.
void CentreOnScreen(QWidget* window);
void CentreOverMainWindow(QWidget* window);

// The timer that waits for a shown window's frame, by its name.
inline constexpr char kFramePollName[] = "placement: waiting for the frame";

// For a window just shown: runs `then` once the desktop has framed it, which
// it does shortly after the window appears. Nothing runs for a window it
// gives no frame within a second, or one hidden by then.
void OnceFramed(QWidget* window, std::function<void()> then);

// For a window just shown: once the desktop has framed it, centres it again
// over the main window if the frame it was centred with proved different.
void CentreAgainOnceFramed(QWidget* window);
// The same for a window placed anywhere else: once framed, it goes again to
// the place it was asked for, now fitted with its real frame.
void PlaceAgainOnceFramed(QWidget* window);

// Opens a child window inside the visible client of its main window's area:
// `frame` (its width fixed) gets `height` pixels, title bar and borders
// included, or the area's height if that is lower (never less than its
// minimum height), and moves left and up only as far as it must to lie inside.
void PlaceInsideArea(QMdiSubWindow* frame, int height);

}  // namespace koratsu::platform
