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

TEST_F(GuardedApplication, AFixedSizeWindowComesBackToItsSizeAndLimitsEveryTime) {
  QDialog dialog;
  dialog.setFixedSize(350, 193);
  dialog.show();
  testing::ProcessEvents();
  for (int click = 0; click < 2; ++click) {
    ClickMaximise(dialog, Qt::WindowNoState);
    EXPECT_EQ(dialog.windowHandle()->windowStates(), Qt::WindowNoState) << click;
    EXPECT_EQ(dialog.windowState(), Qt::WindowNoState) << click;
    EXPECT_EQ(dialog.size(), QSize(350, 193)) << click;
    EXPECT_EQ(dialog.windowHandle()->minimumSize(), QSize(350, 193)) << click;
    EXPECT_EQ(dialog.windowHandle()->maximumSize(), QSize(350, 193)) << click;
    EXPECT_TRUE(dialog.isVisible()) << click;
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
