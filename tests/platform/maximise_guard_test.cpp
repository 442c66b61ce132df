// A window's maximised and full-screen states, on a desktop that maximises any window.

#include "platform/maximise_guard.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "qtsupport/window_testing.h"

namespace koratsu {
namespace {

// The guard, for the life of a test.
class GuardedApplication : public ::testing::Test {
 protected:
  GuardedApplication() : guard_(platform::GuardMaximise(*static_cast<QApplication*>(QCoreApplication::instance()))) {}

 private:
  std::unique_ptr<QObject> guard_;
};

// The window's states set as the title bar's button or the desktop's own key
// has them, then the desktop's answers handled. (The offscreen platform takes
// no size while the window is not in the normal state, so full screen is left
// to the decisions' own test.)
void ShowIn(QWidget& window, Qt::WindowStates states) {
  window.windowHandle()->setWindowStates(states);
  for (int round = 0; round < 20 && window.windowHandle()->windowStates() != states; ++round)
    testing::ProcessEvents();
  testing::ProcessEvents();
}

constexpr QSize kNoLargest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// A fixed-size dialog, and a window whose limits leave it room: maximised,
// each takes the size given and stays so; restored, it comes back to the size
// it had, not to its largest. Its limits stay its own, but the platform
// window holds none while shown, so the toolkit never clamps a configure to
// them; hidden, the platform window has them again.
TEST_F(GuardedApplication, AWindowWithALargestSizeStaysMaximisedUntilRestoredAndKeepsItsLimitsItself) {
  struct Window {
    const char* what;
    QSize size, minimum, maximum;
  };
  const Window windows[] = {
      {"a fixed-size dialog", {350, 193}, {350, 193}, {350, 193}},
      {"a window with room to grow", {300, 200}, {200, 150}, {400, 300}},
  };
  for (const Window& shape : windows) {
    QDialog dialog;
    dialog.setMinimumSize(shape.minimum);
    dialog.setMaximumSize(shape.maximum);
    dialog.resize(shape.size);
    for (int shown = 0; shown < 2; ++shown) {
      dialog.show();
      testing::ProcessEvents();
      const QSize workArea = dialog.screen()->availableSize();
      for (int click = 0; click < 2; ++click) {
        const int when = shown * 10 + click;
        ShowIn(dialog, Qt::WindowMaximized);
        testing::ProcessEvents(50);
        EXPECT_EQ(dialog.windowHandle()->windowStates(), Qt::WindowMaximized) << shape.what << when;
        EXPECT_GT(dialog.width(), shape.maximum.width()) << shape.what << when;
        EXPECT_LE(dialog.width(), workArea.width()) << shape.what << when;
        ShowIn(dialog, Qt::WindowNoState);
        EXPECT_EQ(dialog.size(), shape.size) << shape.what << when;
        EXPECT_EQ(dialog.minimumSize(), shape.minimum) << shape.what << when;
        EXPECT_EQ(dialog.maximumSize(), shape.maximum) << shape.what << when;
        EXPECT_EQ(dialog.windowHandle()->minimumSize(), QSize(0, 0)) << shape.what << when;
        EXPECT_EQ(dialog.windowHandle()->maximumSize(), kNoLargest) << shape.what << when;
        EXPECT_TRUE(dialog.isVisible()) << shape.what << when;
      }
      // Hidden while maximised: shown again, it asks for no state.
      ShowIn(dialog, Qt::WindowMaximized);
      dialog.hide();
      testing::ProcessEvents(50);
      EXPECT_EQ(dialog.windowHandle()->windowStates(), Qt::WindowNoState) << shape.what;
      EXPECT_EQ(dialog.size(), shape.size) << shape.what;
      EXPECT_EQ(dialog.windowHandle()->minimumSize(), shape.minimum) << shape.what;
      EXPECT_EQ(dialog.windowHandle()->maximumSize(), shape.maximum) << shape.what;
    }
  }
}

// A message box fits itself to its text again while shown: the new limits
// come off before the next event is handled, and its new size is the one it
// comes back to.
TEST_F(GuardedApplication, LimitsSetAgainWhileShownComeOffAtOnce) {
  QDialog dialog;
  dialog.setFixedSize(350, 193);
  dialog.show();
  testing::ProcessEvents();
  dialog.setFixedSize(380, 193);
  testing::ProcessEvents();
  EXPECT_EQ(dialog.windowHandle()->minimumSize(), QSize(0, 0));
  EXPECT_EQ(dialog.windowHandle()->maximumSize(), kNoLargest);
  ShowIn(dialog, Qt::WindowMaximized);
  ShowIn(dialog, Qt::WindowNoState);
  EXPECT_EQ(dialog.size(), QSize(380, 193));
  EXPECT_EQ(dialog.windowHandle()->maximumSize(), kNoLargest);
}

// The desktop may show a window maximised and full screen at once, and holds
// it to exactly the size it gives: the window takes it and asks for nothing,
// maximised alone once full screen is left, until it is restored.
TEST_F(GuardedApplication, AWindowMaximisedAndFullScreenTakesTheSizeGivenUntilRestored) {
  QDialog dialog;
  dialog.setFixedSize(350, 193);
  dialog.show();
  testing::ProcessEvents();
  QWindow* window = dialog.windowHandle();
  ShowIn(dialog, Qt::WindowMaximized | Qt::WindowFullScreen);
  testing::ProcessEvents(50);
  EXPECT_EQ(window->windowStates(), Qt::WindowMaximized | Qt::WindowFullScreen);
  EXPECT_EQ(dialog.size(), dialog.screen()->size());

  ShowIn(dialog, Qt::WindowMaximized);
  testing::ProcessEvents(50);
  EXPECT_EQ(window->windowStates(), Qt::WindowMaximized);
  EXPECT_GT(dialog.width(), 350);

  ShowIn(dialog, Qt::WindowNoState);
  EXPECT_EQ(dialog.size(), QSize(350, 193));
}

TEST_F(GuardedApplication, AWindowThatCanGrowStaysMaximisedAndKeepsItsLimits) {
  QWidget window;
  window.setMinimumSize(200, 150);
  window.resize(300, 200);
  window.show();
  testing::ProcessEvents();
  ShowIn(window, Qt::WindowMaximized);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
  EXPECT_GT(window.width(), 300);
  EXPECT_EQ(window.windowHandle()->minimumSize(), QSize(200, 150));
}

}  // namespace
}  // namespace koratsu
