// A window's maximised and full-screen states, where the program draws the title bars.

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

// The window shown maximised, as the title bar's button or the desktop's own
// key has it, then the desktop's answers handled. (The offscreen platform
// takes no size while the window is not in the normal state, so full screen
// is left to the decisions' own test.)
void Maximise(QWidget& window, Qt::WindowStates settled) {
  window.windowHandle()->setWindowStates(Qt::WindowMaximized);
  for (int round = 0; round < 20 && window.windowHandle()->windowStates() != settled; ++round)
    testing::ProcessEvents();
  testing::ProcessEvents();
}

constexpr QSize kNoLargest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// A fixed-size dialog, and a window whose limits leave it room: each comes
// back to the size it had, not to its largest. Its limits stay its own, but
// the platform window holds none while shown, so the toolkit never clamps a
// configure to them; hidden, the platform window has them again.
TEST_F(GuardedApplication, AWindowWithALargestSizeComesBackToItsSizeAndKeepsItsLimitsItself) {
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
      for (int click = 0; click < 2; ++click) {
        const int when = shown * 10 + click;
        Maximise(dialog, Qt::WindowNoState);
        EXPECT_EQ(dialog.size(), shape.size) << shape.what << when;
        EXPECT_EQ(dialog.minimumSize(), shape.minimum) << shape.what << when;
        EXPECT_EQ(dialog.maximumSize(), shape.maximum) << shape.what << when;
        EXPECT_EQ(dialog.windowHandle()->minimumSize(), QSize(0, 0)) << shape.what << when;
        EXPECT_EQ(dialog.windowHandle()->maximumSize(), kNoLargest) << shape.what << when;
        EXPECT_TRUE(dialog.isVisible()) << shape.what << when;
      }
      dialog.hide();
      testing::ProcessEvents();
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
  Maximise(dialog, Qt::WindowNoState);
  EXPECT_EQ(dialog.size(), QSize(380, 193));
  EXPECT_EQ(dialog.windowHandle()->maximumSize(), kNoLargest);
}

// The desktop may show a window maximised and full screen at once, and holds
// it to exactly the size it gives; asked then to leave the maximised state, it
// answers with a full-screen size no window can take. Here that configure is
// applied just after the window heard it was maximised, before its question
// went out: the question stays unasked. Shown maximised alone once full
// screen is left, the window asks, and comes back to its own size.
TEST_F(GuardedApplication, AWindowMaximisedAndFullScreenAsksNothingUntilFullScreenIsLeft) {
  QDialog dialog;
  dialog.setFixedSize(350, 193);
  dialog.show();
  testing::ProcessEvents();
  QWindow* window = dialog.windowHandle();

  class FullScreenAsItHearsOfTheMaximise : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      auto* shown = static_cast<QWindow*>(watched);
      if (event->type() == QEvent::WindowStateChange && shown->windowStates() == Qt::WindowMaximized)
        shown->setWindowStates(Qt::WindowMaximized | Qt::WindowFullScreen);
      return false;
    }
  } fullScreen;
  window->installEventFilter(&fullScreen);
  window->setWindowStates(Qt::WindowMaximized);
  testing::ProcessEvents(50);
  window->removeEventFilter(&fullScreen);
  EXPECT_EQ(window->windowStates(), Qt::WindowMaximized | Qt::WindowFullScreen);
  EXPECT_EQ(dialog.size(), dialog.screen()->size());

  Maximise(dialog, Qt::WindowNoState);
  EXPECT_EQ(window->windowStates(), Qt::WindowNoState);
  EXPECT_EQ(dialog.size(), QSize(350, 193));
}

TEST_F(GuardedApplication, AWindowThatCanGrowStaysMaximisedAndKeepsItsLimits) {
  QWidget window;
  window.setMinimumSize(200, 150);
  window.resize(300, 200);
  window.show();
  testing::ProcessEvents();
  Maximise(window, Qt::WindowMaximized);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
  EXPECT_GT(window.width(), 300);
  EXPECT_EQ(window.windowHandle()->minimumSize(), QSize(200, 150));
}

}  // namespace
}  // namespace koratsu
