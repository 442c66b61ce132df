// The job dialog (Form32) and the job-ended window (Form34), offscreen.

#include "life/windows/arubaito_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cmath>

#include "life/windows/activity_progress_window.h"
#include "life/windows/arubaito_end_window.h"
#include "qtsupport/screenshot.h"
#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_boxes.h"
#include "life/arubaito.h"
#include "state/catalogues.h"
#include "state/koudou_mode.h"
#include "support/fresh_state.h"
#include "ui/forms.h"

namespace koratsu {
namespace {

using platform::Form;
using testing::ModalScript;
using testing::ProcessEvents;

// Each test has the job catalogue filled, an active game and 5.5 of 25 stamina. Like the other
// fixture, it tears down the main window before the ui scope and the state.
class ArubaitoWindowTest : public ::testing::Test {
 protected:
  ArubaitoWindowTest() {
    main.show();
    AddArubaitoJobs();
    g().GameActive = 1;
    g().Stamina = 5.5;
    g().StaminaMax = 25;
  }
  ~ArubaitoWindowTest() override { main.Timer1->stop(); }
  GameState& g() { return state.g(); }

  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
};

TEST_F(ArubaitoWindowTest, OpensOnTheFirstJobBesideTheStaminaAndTakesNoTyping) {
  // ui::Show with Modal blocks, so the checks run inside the ModalScript callback while the dialog
  // is open.
  ModalScript script;
  script.When(form::kArubaito, [&](Form& form) {
    auto& dialog = static_cast<Form32&>(form);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ｱﾙﾊﾞｲﾄをします"));
    EXPECT_EQ(dialog.Label3[0]->text(), QStringLiteral("== どのｱﾙﾊﾞｲﾄをしますか？  =="));
    EXPECT_EQ(dialog.Combo1[0]->count(), 22);
    EXPECT_EQ(dialog.Combo1[0]->currentText(), QStringLiteral("ﾌｧｰｽﾄﾌｰﾄﾞ店"));
    EXPECT_EQ(dialog.Label1[3]->text(), QStringLiteral("5時間 0分"));
    EXPECT_EQ(dialog.Label1[5]->text(), QStringLiteral("3900円"));
    EXPECT_EQ(dialog.Label1[6]->text(), QStringLiteral("-4ﾎﾟｲﾝﾄ"));
    // 5.5 stamina shows as 5.
    EXPECT_EQ(dialog.Label10[0]->text(), QStringLiteral("5/25"));
    // The stamina bar is 5.5 / 25 = 0.22 of the track's width.
    EXPECT_EQ(dialog.Shape2[0]->width(), std::lround(0.22 * dialog.Shape12[0]->width()));
    EXPECT_EQ(dialog.Shape11[0]->width(), dialog.Shape12[0]->width());
    // The clock was started before the show, so its stop here comes from the dialog itself.
    EXPECT_FALSE(main.Timer1->isActive()) << "the dialog stops the clock";

    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_A}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("a"));
      QApplication::sendEvent(dialog.Combo1[0], &press);
    }
    // Down, End and a letter all leave the list on its first entry, because the list takes no
    // keys.
    EXPECT_EQ(dialog.Combo1[0]->currentIndex(), 0);

    dialog.Combo1[0]->setCurrentIndex(9);
    EXPECT_EQ(dialog.Label1[3]->text(), QStringLiteral("3時間 0分"));
    // Ten thousand yen shows in 万 units, with the remainder padded to four digits.
    EXPECT_EQ(dialog.Label1[5]->text(), QStringLiteral("1万0000円"));
    // The stored job kind is the list index plus one: index 9 gives kind 10.
    EXPECT_EQ(g().ArubaitoKind, 10);
    // The close box is its cancel button.
    QCloseEvent close;
    QApplication::sendEvent(&dialog, &close);
  });
  main.SetClockRunning(true);
  ui::Show(form::kArubaito, ui::Modal);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(ui::IsLoaded(form::kArubaito));
  // Cancelling takes no stamina, leaves no activity mode, sets ResumeRequest and starts the clock
  // again.
  EXPECT_EQ(g().Stamina, 5.5);
  EXPECT_EQ(g().KoudouMode, koudou_mode::kNone);
  EXPECT_EQ(g().ResumeRequest, 1);
  EXPECT_TRUE(main.Timer1->isActive());
}

TEST_F(ArubaitoWindowTest, ARefusalKeepsTheDialogAndAStartOpensTheJobsWindow) {
  // With exactly 4 points, the 4-point job is refused.
  g().Stamina = 4;
  ModalScript script;
  script
      .When(form::kArubaito,
            [](Form& form) {
              auto& dialog = static_cast<Form32&>(form);
              dialog.Command3->click();  // the fast food costs all 4 points
            })
      .When(form::kMessage,
            [&](Form& form) {
              auto& box = static_cast<Form42&>(form);
              EXPECT_EQ(box.Label1->text(), QStringLiteral("体力のﾎﾟｲﾝﾄが足りません。"));
              // OK closes the box and returns to the still-open dialog, which this step finds
              // again to make a second choice.
              box.Command1[0]->click();
              ProcessEvents();
              auto* dialog = platform::Forms().Find<Form32>(form::kArubaito);
              ASSERT_NE(dialog, nullptr) << "the dialog stays for another choice";
              dialog->Combo1[0]->setCurrentIndex(6);  // the employment office costs 2
              dialog->Command3->click();
            });
  ui::Show(form::kArubaito, ui::Modal);
  ProcessEvents();
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(ui::IsLoaded(form::kArubaito));
  // 4 − 2 = 2 points are left after the employment office's cost.
  EXPECT_EQ(g().Stamina, 2);
  EXPECT_EQ(g().KoudouMode, koudou_mode::kArubaito);
  auto* progress = platform::Forms().Find<ActivityProgressWindow>(form::kArubaitoProgress);
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->isVisible());
  // The job's progress window is modeless, so the game goes on while it is shown.
  EXPECT_FALSE(progress->isModal());
  EXPECT_EQ(progress->windowTitle(), QStringLiteral("ｱﾙﾊﾞｲﾄしています"));
  EXPECT_EQ(progress->Label1[0]->text(), QStringLiteral("職業安定場でｱﾙﾊﾞｲﾄ中"));
  EXPECT_EQ(progress->Shape[0]->width(), progress->Shape10[0]->width()) << "a full bar at the start";
}

TEST_F(ArubaitoWindowTest, AJobPickedInTheListIsTheOneStarted) {
  g().Stamina = 20;
  ModalScript script;
  script.When(form::kArubaito, [&](Form& form) {
    auto& dialog = static_cast<Form32&>(form);
    QComboBox* list = dialog.Combo1[0];
    // The entry is picked with the mouse through the open popup, not with setCurrentIndex.
    testing::ClickIntoList(list);
    ASSERT_TRUE(testing::ListOpen(list));
    testing::ClickListEntry(list, 6);  // the employment office
    ProcessEvents();
    EXPECT_FALSE(testing::ListOpen(list)) << "the list lets go of the picked entry";
    EXPECT_EQ(dialog.Label1[6]->text(), QStringLiteral("-2ﾎﾟｲﾝﾄ"));
    dialog.Command3->click();
  });
  ui::Show(form::kArubaito, ui::Modal);
  ProcessEvents();
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(ui::IsLoaded(form::kArubaito));
  EXPECT_EQ(g().KoudouMode, 3);
  // Index 6 gives kind 7, with the same offset of one as above; the stamina falls from 20 to 18.
  EXPECT_EQ(g().ArubaitoKind, 7);
  EXPECT_EQ(g().Stamina, 18);
}

TEST_F(ArubaitoWindowTest, TheJobEndedWindowPaysOnceAsItOpens) {
  g().Kingaku = 100;
  // The window pays ArubaitoPayChosen on top of Kingaku: 100 + 50000 = 50100.
  g().ArubaitoPayChosen = 50000;
  g().KoudouMinutesTotal = 240;
  ModalScript script;
  script.When(form::kArubaitoEnd, [&](Form& form) {
    auto& window = static_cast<Form34&>(form);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ｱﾙﾊﾞｲﾄ終了"));
    EXPECT_EQ(window.LabelC[0]->text(), QStringLiteral("== ｱﾙﾊﾞｲﾄが終了しました  =="));
    EXPECT_EQ(window.Label1[1]->text(), QStringLiteral("5万0000円"));
    // The 240 minutes of KoudouMinutesTotal show as 4 hours 0 minutes.
    EXPECT_EQ(window.Label1[3]->text(), QStringLiteral("4時間 0分"));
    // Already paid while the window is open, and still 50100 after it closes, so closing does not
    // pay again.
    EXPECT_EQ(g().Kingaku, 50100);
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);  // no close item
    // The close event is ignored, so only the button closes this window.
    EXPECT_TRUE(window.isVisible());
    window.Command1->click();
  });
  ui::Show(form::kArubaitoEnd, ui::Modal);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(g().Kingaku, 50100);
  EXPECT_TRUE(main.Timer1->isActive());
}

// Not a test: a started game with the job dialog (arubaito) or a job under
// way (arubaito-progress), for the documentation.
TEST_F(ArubaitoWindowTest, TakesAPictureOnRequest) {
  const testing::Screenshot shot({"arubaito", "arubaito-progress"});
  // It is skipped unless a picture was asked for, so a normal test run passes over it.
  if (!shot.Asked()) GTEST_SKIP() << shot.Hint();
  testing::StartSceneGame(main, "新人");
  g().Stamina = 18.5;
  if (shot.Is("arubaito")) {
    // The dialog picture is taken while the modal dialog is open, and the function ends there.
    shot.TakeOverModal(form::kArubaito, main);
    return;
  }
  ui::Show(form::kArubaito, ui::Modeless);
  auto* dialog = platform::Forms().Find<Form32>(form::kArubaito);
  ASSERT_NE(dialog, nullptr);
  dialog->Combo1[0]->setCurrentIndex(9);  // the ramen shop
  dialog->Command3->click();
  // An hour and a half of work, then the clock stops short of the job's end.
  for (int slice = 0; slice < 500 && g().KoudouMinutesLeft > 90; ++slice) ProcessEvents(10);
  main.Timer1->stop();
  shot.Take(main);
}

}  // namespace
}  // namespace koratsu
