// The progress windows of the timed activities (Form26, Form33, Form65), offscreen.

#include "life/windows/activity_progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/twips.h"
#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "support/fresh_state.h"
#include "ui/forms.h"

namespace koratsu {
namespace {

using testing::ProcessEvents;

// Each test gets a fresh game state, the Qt ui installed and a shown main window. It starts with
// an active game that has 180 of 180 minutes left on 5 April 1970. The members are built in the
// order state, ui, window and destroyed in reverse, so the window goes before the ui and the state
// it uses.
class ActivityProgressWindowTest : public ::testing::Test {
 protected:
  ActivityProgressWindowTest() {
    main.show();
    g().GameActive = 1;
    g().StatusText = "ラーメン屋でｱﾙﾊﾞｲﾄ中";
    g().StatusDetail = "ｱﾙﾊﾞｲﾄしています";
    g().KoudouMinutesLeft = 180;
    g().KoudouMinutesTotal = 180;
    g().GameYear = 1970;
    g().GameMonth = 4;
    g().GameDay = 5;
  }
  // Stopping the clock keeps its ticks from changing the game state while the members are torn
  // down.
  ~ActivityProgressWindowTest() override { main.Timer1->stop(); }
  GameState& g() { return state.g(); }

  // Window `form` shown as its dialog shows it, its timer left to the test.
  ActivityProgressWindow* Open(int form) {
    // The timer is stopped so each test drives Timer1_Timer by hand; nullptr comes back when the
    // form did not load.
    ui::Show(form, ui::Modeless);
    auto* window = platform::Forms().Find<ActivityProgressWindow>(form);
    if (window) window->Timer1->stop();
    return window;
  }

  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
};

TEST_F(ActivityProgressWindowTest, ShowsTheActivityTheTimeLeftAndTheClock) {
  ActivityProgressWindow* window = Open(form::kArubaitoProgress);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ｱﾙﾊﾞｲﾄしています"));
  EXPECT_EQ(window->Label1[0]->text(), QStringLiteral("ラーメン屋でｱﾙﾊﾞｲﾄ中"));
  // 180 minutes shows as 3 hours and 0 minutes, the minutes padded to two places with a space, as
  // "1時間30分" for 90 shows below.
  EXPECT_EQ(window->Label2[0]->text(), QStringLiteral("3時間 0分"));
  // Shape10 is the full track and Shape the bar; at 180 of 180 minutes they are the same width.
  const int full = window->Shape10[0]->width();
  EXPECT_EQ(window->Shape[0]->width(), full);
  EXPECT_EQ(g().KoudouShown, 1);

  // The bar follows the minutes left and never runs below empty, nor over a total of 0.
  const struct {
    double left, total;
    int width;
  } bars[] = {{90, 180, full / 2}, {0, 180, 0}, {-10, 180, 0}, {30, 0, 0}};
  for (const auto& b : bars) {
    g().KoudouMinutesLeft = b.left;
    g().KoudouMinutesTotal = b.total;
    window->Timer1_Timer();
    EXPECT_EQ(window->Shape[0]->width(), b.width) << b.left << " of " << b.total;
  }
  g().KoudouMinutesLeft = 90;
  window->Timer1_Timer();
  EXPECT_EQ(window->Label2[0]->text(), QStringLiteral("1時間30分"));

  const struct {
    int hour, minute;
    const char* hourShown;
  } clock[] = {{0, 5, "午前 0"}, {12, 30, "午後 0"}, {23, 0, "午後 11"}};
  for (const auto& c : clock) {
    g().GameHour = c.hour;
    g().GameMinute = c.minute;
    window->Timer1_Timer();
    EXPECT_EQ(window->Label2[8]->text(), QString::fromUtf8(c.hourShown));
    EXPECT_EQ(window->Label2[3]->text(), QString::number(c.minute));
  }
  EXPECT_EQ(window->Label2[4]->text(), QStringLiteral("1970"));
  EXPECT_EQ(window->Label2[5]->text(), QStringLiteral("4"));
  EXPECT_EQ(window->Label2[6]->text(), QStringLiteral("5"));
  // Only the game closes it.
  QCloseEvent close;
  QApplication::sendEvent(window, &close);
  // The close event is refused, so the window stays loaded.
  EXPECT_TRUE(ui::IsLoaded(form::kArubaitoProgress));
}

TEST_F(ActivityProgressWindowTest, TheNextActivityWindowOpensWhereTheLastOneClosed) {
  ActivityProgressWindow* outing = Open(form::kOutingProgress);
  ASSERT_NE(outing, nullptr);
  const QRect over = main.frameGeometry();
  // With nothing remembered yet, the window opens centred over the main window, within 2 pixels.
  EXPECT_NEAR(outing->frameGeometry().center().x(), over.center().x(), 2) << "none remembered: centred";
  outing->move(outing->pos() + QPoint(40, 24));
  const QPoint place = outing->pos();
  // The clock is stopped first so the test can see that closing the window starts it again.
  main.SetClockRunning(false);
  ui::Unload(form::kOutingProgress);
  ProcessEvents();
  EXPECT_EQ(g().KoudouShown, 0);
  EXPECT_TRUE(main.Timer1->isActive()) << "closing restarts the clock";
  // The place is stored in twips in the shared kWorking slot. That is why the training window, a
  // different form, opens where the outing window was left.
  EXPECT_EQ(g().FormSlot[form::kWorking].Top, platform::Twips(place.y()));
  EXPECT_EQ(g().FormSlot[form::kWorking].Left, platform::Twips(place.x()));

  ActivityProgressWindow* training = Open(form::kTrainingProgress);
  ASSERT_NE(training, nullptr);
  EXPECT_EQ(training->pos(), place);
}

// A place remembered on a larger screen or on a monitor since gone: the
// window opens whole on the screen, as near the place as that lets it, and
// the place stays remembered as the player left it until the player moves
// the window.
TEST_F(ActivityProgressWindowTest, ARememberedPlaceOffTheScreenOpensWholeOnItAndStaysRemembered) {
  const QRect screen = main.screen()->availableGeometry();
  const QRect before = main.frameGeometry();
  // The main window is put in the screen's lower right corner before the probe opens.
  main.move(screen.right() + 1 - before.width(), screen.bottom() + 1 - before.height());
  ProcessEvents();
  ActivityProgressWindow* probe = Open(form::kArubaitoProgress);
  ASSERT_NE(probe, nullptr);
  // The probe waits for the window frame so the measured outer size includes the decoration the
  // later cases are clamped with.
  testing::WaitUntilPlacedWithFrame(probe);
  const QSize outer = probe->frameGeometry().size();
  ui::Unload(form::kArubaitoProgress);
  ProcessEvents();

  const struct {
    const char* what;
    QPoint remembered;
    QPoint opens;
  } cases[] = {
      {"past the lower right corner", {screen.right() - 40, screen.bottom() - 30},
       {screen.right() + 1 - outer.width(), screen.bottom() + 1 - outer.height()}},
      {"past the upper left corner", {screen.x() - 100, screen.y() - 10}, screen.topLeft()},
      {"right of every screen", {screen.right() + 400, screen.y() + 50},
       {screen.right() + 1 - outer.width(), screen.y() + 50}},
  };
  for (const auto& c : cases) {
    g().FormSlot[form::kWorking].Top = platform::Twips(c.remembered.y());
    g().FormSlot[form::kWorking].Left = platform::Twips(c.remembered.x());
    ActivityProgressWindow* window = Open(form::kArubaitoProgress);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->frameGeometry().topLeft(), c.opens) << c.what << ", as it opens";
    testing::WaitUntilPlacedWithFrame(window);
    EXPECT_EQ(window->frameGeometry().topLeft(), c.opens) << c.what << ", once framed";
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << c.what;
    ui::Unload(form::kArubaitoProgress);
    ProcessEvents();
    // Moving the window onto the screen does not overwrite the remembered place; only a move by
    // the player does.
    EXPECT_EQ(g().FormSlot[form::kWorking].Top.Num(), platform::Twips(c.remembered.y())) << c.what << ": not moved";
    EXPECT_EQ(g().FormSlot[form::kWorking].Left.Num(), platform::Twips(c.remembered.x())) << c.what << ": not moved";
  }

  // Moved by the player, it is remembered where it was left.
  ActivityProgressWindow* window = Open(form::kTrainingProgress);
  ASSERT_NE(window, nullptr);
  testing::WaitUntilPlacedWithFrame(window);
  // The player's move: 30 pixels left and 20 up from where it opened.
  const QPoint left = window->pos() - QPoint(30, 20);
  window->move(left);
  ProcessEvents();
  ui::Unload(form::kTrainingProgress);
  ProcessEvents();
  EXPECT_EQ(g().FormSlot[form::kWorking].Top.Num(), platform::Twips(left.y()));
  EXPECT_EQ(g().FormSlot[form::kWorking].Left.Num(), platform::Twips(left.x()));
}

// Each progress window shows the image taken from its own dialog's control. The outing dialog's
// picture is Image1(14), the other two use Image1(0).
TEST_F(ActivityProgressWindowTest, EachActivityShowsThePictureOfItsDialog) {
  const struct {
    int form;
    int pictureForm;
    const char* control;
  } windows[] = {{form::kOutingProgress, form::kOuting, "Image1(14)"},
                 {form::kArubaitoProgress, form::kArubaito, "Image1(0)"},
                 {form::kTrainingProgress, form::kTraining, "Image1(0)"}};
  for (const auto& w : windows) {
    ActivityProgressWindow* window = Open(w.form);
    ASSERT_NE(window, nullptr) << w.form;
    const QImage shown = window->Image1->pixmap().toImage();
    const QImage picture = platform::FormPicture(w.pictureForm, w.control).toImage();
    // Checked first, so two empty images cannot pass as equal.
    ASSERT_FALSE(picture.isNull()) << w.pictureForm;
    EXPECT_EQ(shown, picture) << w.form;
    ui::Unload(w.form);
  }
}

}  // namespace
}  // namespace koratsu
