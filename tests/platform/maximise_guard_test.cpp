// A window's title-bar maximise, where the program draws the title bars.

#include "platform/maximise_guard.h"

#include <memory>

#include <QApplication>
#include <QDialog>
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

// What the maximise button of a title bar the program draws does: it asks the
// window itself. Then the desktop's answers are handled.
void ClickMaximise(QWidget& window, Qt::WindowStates settled) {
  window.windowHandle()->setWindowStates(Qt::WindowMaximized);
  for (int round = 0; round < 20 && window.windowHandle()->windowStates() != settled; ++round)
    testing::ProcessEvents();
  testing::ProcessEvents();
}

// A fixed-size dialog, and a window whose limits leave it room: each comes
// back to the size it had, not to its largest.
TEST_F(GuardedApplication, AWindowWithALargestSizeComesBackToItsSizeAndLimitsEveryTime) {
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
    dialog.show();
    testing::ProcessEvents();
    for (int click = 0; click < 2; ++click) {
      ClickMaximise(dialog, Qt::WindowNoState);
      EXPECT_EQ(dialog.windowHandle()->windowStates(), Qt::WindowNoState) << shape.what << click;
      EXPECT_EQ(dialog.windowState(), Qt::WindowNoState) << shape.what << click;
      EXPECT_EQ(dialog.size(), shape.size) << shape.what << click;
      EXPECT_EQ(dialog.windowHandle()->minimumSize(), shape.minimum) << shape.what << click;
      EXPECT_EQ(dialog.windowHandle()->maximumSize(), shape.maximum) << shape.what << click;
      EXPECT_TRUE(dialog.isVisible()) << shape.what << click;
    }
  }
}

TEST_F(GuardedApplication, AWindowThatCanGrowStaysMaximised) {
  QWidget window;
  window.setMinimumSize(200, 150);
  window.resize(300, 200);
  window.show();
  testing::ProcessEvents();
  ClickMaximise(window, Qt::WindowMaximized);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
  EXPECT_GT(window.width(), 300);
  EXPECT_EQ(window.windowHandle()->minimumSize(), QSize(200, 150));
}

}  // namespace
}  // namespace koratsu
