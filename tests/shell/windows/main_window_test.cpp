/*
 * Checks the MDI main window MDIForm1: its title screen, the new-game window, how child windows
 * take the front and the keyboard, the clock timer that writes the date caption and status line,
 * the speed menu, and quitting. Modal windows block the call that opens them, so each test
 * registers ModalScript answers before that call and the answers run while the window is up. Typed
 * input goes to the name box as one key event per character, and window keys go through the test
 * helpers. Each fixture owns a fresh GameState and a Qt UI scope and stops Timer1 on teardown.
 */
#include "shell/windows/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "life/moving.h"
#include "qtsupport/screenshot.h"
#include "qtsupport/window_testing.h"
#include "shell/game_flow.h"
#include "shell/windows/message_boxes.h"
#include "shell/windows/new_game_window.h"
#include "ui/forms.h"
#include "support/fresh_state.h"

namespace koratsu {
namespace {

using platform::Form;
using testing::ModalScript;
using testing::ProcessEvents;
using testing::Tick;

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { main->show(); }
  // Stops the clock so that no tick can reach the state while the window and the fixture are torn
  // down.
  ~MainWindowTest() override { main->Timer1->stop(); }
  GameState& g() { return state.g(); }

  // The player opens the new-game window and does `action` there.
  void NewGameWindow(std::function<void(Form3&)> action) {
    // The script has to exist before MNewGame_Click, because that call returns only after the
    // new-game window has closed.
    ModalScript script;
    script.When(form::kNewGame, [action](Form& form) { action(static_cast<Form3&>(form)); });
    main->MNewGame_Click();
  }
  static void Type(QLineEdit* box, const QString& text) {
    for (QChar ch : text) {
      // Key code 0 with the character as text sends each character through the box's own input
      // handling, which the nine-character and quote rules depend on.
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(box, &key);
    }
  }
  void StartGame(const QString& name) {
    NewGameWindow([name](Form3& form) {
      Type(form.Text1, name);
      form.Command1->click();
    });
  }

  testing::FreshState state;
  testing::QtUiScope qt;
  std::unique_ptr<MDIForm1> main = std::make_unique<MDIForm1>();
};

TEST_F(MainWindowTest, StartsCentredOnTheTitleScreen) {
  EXPECT_EQ(main->frameGeometry().size(), QSize(576, 460));
  QRect screen = main->screen()->geometry();
  // On a 1920x1080 screen the frame's top left comes to ((1920 - 576) / 2, (1080 - 460) / 2) =
  // (672, 310).
  EXPECT_EQ(main->frameGeometry().topLeft(), QPoint((screen.width() - 576) / 2, (screen.height() - 460) / 2));
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Koratsu Version1.20"));
  EXPECT_EQ(main->Label1->text().toStdString(), shell::kTitleHint);
  EXPECT_FALSE(main->Timer1->isActive());
  EXPECT_FALSE(main->Picture1->isVisible());
  // The client picture is 568x394 on the title screen and becomes 640x480 once a game starts.
  EXPECT_EQ(main->Client->Picture().size(), QSize(568, 394));
  for (const char* disabled : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_FALSE(main->Menu(disabled)->isEnabled());
  EXPECT_FALSE(main->Menu("MWindow")->isVisible());
  EXPECT_TRUE(main->Menu("MNewGame")->isEnabled());
  EXPECT_TRUE(main->Menu("MSMedi")->isChecked());
}

TEST_F(MainWindowTest, TheNameBoxTakesNineCharactersAndNoQuote) {
  auto* form = platform::Forms().Load<Form3>(form::kNewGame);
  ASSERT_NE(form, nullptr);
  // Ten characters go in: the two quotes are dropped and the nine that remain fill the box.
  Type(form->Text1, QStringLiteral("\"漫画家になる男だ\"！"));
  EXPECT_EQ(form->Text1->text(), QStringLiteral("漫画家になる男だ！"));
  // A tenth character is refused, so the text stays nine long and unchanged.
  Type(form->Text1, QStringLiteral("あ"));
  EXPECT_EQ(form->Text1->text().size(), 9);
  EXPECT_EQ(form->Text1->text(), QStringLiteral("漫画家になる男だ！"));
  platform::Forms().Unload(form::kNewGame);
}

TEST_F(MainWindowTest, AnEmptyNameAsksForOneAndTheWindowStays) {
  ModalScript script;
  // The answers follow the order in which the windows appear: OK on an empty name, then OK on the
  // message, then Cancel on the new-game window that comes back.
  script.When(form::kNewGame, [](Form& form) { static_cast<Form3&>(form).Command1->click(); })
      .When(form::kMessage,
            [](Form& form) {
              EXPECT_EQ(static_cast<Form42&>(form).Label1->text(), QStringLiteral("名前を入力してください。"));
              static_cast<Form42&>(form).Command1[0]->click();
            })
      .When(form::kNewGame, [](Form& form) { static_cast<Form3&>(form).Command2->click(); });
  main->MNewGame_Click();
  EXPECT_TRUE(script.Done());
  // GameActive stays empty rather than 0, since no game was ever started.
  EXPECT_TRUE(g().GameActive.IsEmpty());
  EXPECT_FALSE(main->Timer1->isActive());
}

TEST_F(MainWindowTest, ANewGameStartsTheClockAndNamesThePlayer) {
  main->MToolWindow_Click();  // a floating toolbar chosen earlier
  StartGame(QStringLiteral("漫画太郎"));
  EXPECT_FALSE(platform::Forms().IsLoaded(form::kNewGame));
  EXPECT_EQ(g().GameActive, Value(1));
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Koratsu Version1.20"));
  EXPECT_TRUE(main->Timer1->isActive());
  // The world set-up sets GameSpeed 2 and applies it; until then the designed interval stays.
  EXPECT_EQ(main->Timer1->interval(), g().GameSpeed == 2 ? 30 : shell::kDesignClockInterval);
  EXPECT_EQ(main->Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_EQ(g().PlayerSei, Value("漫画太郎"));
  // The asset ranking's first entry takes the surname plus a trailing space, as the information
  // panel's name label does.
  EXPECT_EQ(g().AssetRankEntry[0].Name, Value("漫画太郎 "));
  EXPECT_EQ(main->Client->Picture().size(), QSize(640, 480));
  for (const char* enabled : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_TRUE(main->Menu(enabled)->isEnabled());
  EXPECT_TRUE(main->Menu("MWindow")->isVisible());
  EXPECT_TRUE(main->Picture1->isVisible());
  // The floating toolbar clicked before the start does not survive: the new game brings back the
  // docked toolbox, checked in the menu.
  EXPECT_TRUE(main->Menu("MToolBox")->isChecked());
  EXPECT_FALSE(main->Menu("MToolWindow")->isChecked());
}

TEST_F(MainWindowTest, CancellingANewGameLeavesTheRunningGameAsItWas) {
  StartGame(QStringLiteral("漫画太郎"));
  g().Kingaku = 777;
  // Cancelling from a running game puts the clock back on and leaves Kingaku 777 and the player's
  // name untouched.
  NewGameWindow([this](Form3& form) {
    EXPECT_FALSE(main->Timer1->isActive());  // the window pauses the clock
    form.Command2->click();
  });
  EXPECT_EQ(g().Kingaku, Value(777));
  EXPECT_EQ(g().PlayerSei, Value("漫画太郎"));
  EXPECT_TRUE(main->Timer1->isActive());
}

TEST_F(MainWindowTest, AChildWindowClosedByItsCloseBoxGivesTheFrontBackToTheOneActiveBeforeIt) {
  testing::StartSceneGame(*main, "漫画家");
  auto frame = [](int form) {
    Form* window = platform::Forms().Find(form);
    return window ? window->SubWindow() : nullptr;
  };
  QMdiSubWindow* room = frame(form::kRoomView);
  QMdiSubWindow* panel = frame(form::kInfoPanel);
  ASSERT_NE(room, nullptr);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(room->geometry().intersects(panel->geometry())) << "nothing to hide otherwise";
  // Which of the two stands in front, and which is active.
  auto front = [&] {
    // In stacking order, a later index stands nearer the front.
    const QList<QMdiSubWindow*> stack = main->Client->subWindowList(QMdiArea::StackingOrder);
    return stack.indexOf(panel) > stack.indexOf(room) ? "panel" : "room view";
  };
  auto active = [&] { return main->Client->activeSubWindow() == panel ? "panel" : "room view"; };
  // An ASSERT inside this lambda returns only from the lambda, so a failure there is reported and
  // the loop goes on with the next form.
  auto openAndClose = [&](int form) {
    ui::Show(form, ui::Modeless);
    ProcessEvents();
    QMdiSubWindow* child = frame(form);
    ASSERT_NE(child, nullptr) << form;
    ASSERT_EQ(main->Client->activeSubWindow(), child) << form;
    child->close();
    ProcessEvents();
    ASSERT_FALSE(platform::Forms().IsLoaded(form)) << form;
  };
  const int children[] = {form::kComicsRanking, form::kAssetRanking, form::kKnowledgeList, form::kArchive,
                          form::kCompletion, form::kFriendship};
  ASSERT_STREQ(front(), "panel");
  // Two rounds run: first with the windows as the game placed them, then after MoveRoomIntoHouse
  // with HouseKind 1 has enlarged the room view.
  for (bool moved : {false, true}) {
    if (moved) {
      g().HouseKind = 1;
      MoveRoomIntoHouse();
      ProcessEvents();
      ASSERT_STREQ(front(), "panel") << "the larger room stays behind the panel";
    }
    for (int form : children) {
      openAndClose(form);
      EXPECT_STREQ(front(), "panel") << form << (moved ? " in the house" : "");
      EXPECT_STREQ(active(), "panel") << form << (moved ? " in the house" : "");
    }
  }

  // The room view brought forward by the player comes back in front instead.
  main->Client->setActiveSubWindow(room);
  openAndClose(form::kComicsRanking);
  EXPECT_STREQ(front(), "room view");
  EXPECT_STREQ(active(), "room view");
}

// The room view has no control that takes the focus. Made active from the
// keyboard, it still passes the desktop's window keys on to the main window's
// children, as the information panel does.
TEST_F(MainWindowTest, TheRoomViewActivatedFromTheKeyboardPassesOnTheWindowKeys) {
  // Started from the new-game window, as a player starts it: the children
  // appear while that window has the keyboard.
  StartGame(QStringLiteral("漫画太郎"));
  main->activateWindow();  // the desktop gives the keyboard back as that window closes
  ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), main.get());
  auto active = [&]() -> std::string {
    QMdiSubWindow* child = main->Client->activeSubWindow();
    if (!child) return "none";
    for (int form : {form::kRoomView, form::kInfoPanel}) {
      Form* window = platform::Forms().Find(form);
      if (window && window->SubWindow() == child) return form == form::kRoomView ? "room view" : "panel";
    }
    return "other";
  };
  // After the start the panel holds the focus. With only two children open, each Ctrl+Tab or
  // Ctrl+Shift+Tab flips between them.
  ASSERT_EQ(active(), "panel");
  const struct {
    const char* keys;
    std::initializer_list<int> press;
    const char* then;
  } steps[] = {
      {"Ctrl+Tab", {Qt::Key_Control, Qt::Key_Tab}, "room view"},
      {"Ctrl+Tab", {Qt::Key_Control, Qt::Key_Tab}, "panel"},
      {"Ctrl+Shift+Tab", {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Backtab}, "room view"},
      {"Ctrl+Shift+Tab", {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Backtab}, "panel"},
  };
  for (const auto& step : steps) {
    testing::PressKeys(step.press);
    EXPECT_EQ(active(), step.then) << "after " << step.keys;
  }

  // From the window menu's list of open windows, by the keyboard.
  testing::PressKeys({Qt::Key_Alt, Qt::Key_W});
  ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the window menu is open";
  testing::PressKeys({Qt::Key_1});
  ASSERT_EQ(active(), "room view");
  testing::PressKeys({Qt::Key_Control, Qt::Key_W});
  EXPECT_FALSE(platform::Forms().IsLoaded(form::kRoomView)) << "closed by Ctrl+W";
  EXPECT_EQ(active(), "panel");

  // The menu's own entry opens it again, and the keys go on working there.
  testing::PressKeys({Qt::Key_Alt, Qt::Key_W});
  // V picks the window menu's own room view entry, which loads the form again and makes it active.
  testing::PressKeys({Qt::Key_V});
  ASSERT_TRUE(platform::Forms().IsLoaded(form::kRoomView));
  EXPECT_EQ(active(), "room view");
  testing::PressKeys({Qt::Key_Control, Qt::Key_Tab});
  EXPECT_EQ(active(), "panel");
}

TEST_F(MainWindowTest, TheTimerEventWritesTheDateCaptionAndTheStatusLine) {
  g().GameActive = 1;
  g().GameYear = 1970;
  g().GameMonth = 4;
  g().GameDay = 5;
  g().GameWeekday = 0;
  g().GameHour = 13;
  g().GameMinute = 0;
  // CaptionRefresh makes this tick rewrite the title from the date and time. Hour 13 is written
  // "午後 1", as in the information panel.
  g().CaptionRefresh = 1;
  g().StatusBarText = "ゲームの保存を行います。";  // a toolbar hover
  g().StatusBarTick = 0;
  // StatusBarTick starts at 0, so the hover text stays through this step and the next 19. The step
  // after that, the 21st, brings back the default status text.
  main->Timer1_Timer();
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Koratsu 1970年4月5日日曜日午後 1時0分"));
  EXPECT_EQ(main->Label1->text(), QStringLiteral("ゲームの保存を行います。"));
  for (int i = 0; i < 19; ++i) main->Timer1_Timer();
  EXPECT_EQ(main->Label1->text(), QStringLiteral("ゲームの保存を行います。"));
  main->Timer1_Timer();
  EXPECT_EQ(main->Label1->text(), QStringLiteral("指示待ち"));
}

TEST_F(MainWindowTest, TheSpeedMenuSetsIntervalAndCheckMark) {
  // Slow, medium and fast set intervals of 60, 30 and 10 ms and move the check mark with them.
  main->MSSlow_Click();
  EXPECT_EQ(main->Timer1->interval(), 60);
  EXPECT_TRUE(main->Menu("MSSlow")->isChecked());
  EXPECT_FALSE(main->Menu("MSMedi")->isChecked());
  main->MSMedi_Click();
  EXPECT_EQ(main->Timer1->interval(), 30);
  main->MSFast_Click();
  EXPECT_EQ(main->Timer1->interval(), 10);
  // An empty GameSpeed leaves the interval at 10 with Fast still checked.
  g().GameSpeed = Value();
  main->GameSpeedChange();
  EXPECT_EQ(main->Timer1->interval(), 10);
  EXPECT_TRUE(main->Menu("MSFast")->isChecked());
  EXPECT_FALSE(main->Timer1->isActive());  // on the title screen the clock stays off
}

TEST_F(MainWindowTest, QuitAsksAndNoKeepsTheGameRunning) {
  StartGame(QStringLiteral("漫画太郎"));
  ModalScript script;
  script.When(form::kYesNo, [this](Form& form) {
    auto& box = static_cast<Form40&>(form);
    EXPECT_EQ(box.Label1->text(), QStringLiteral("ゲームを終了しますか。"));
    EXPECT_FALSE(main->Timer1->isActive());
    // Command1[1] answers No. The box is up while the clock is paused, and the close is refused.
    box.Command1[1]->click();
  });
  // close() returns false because the close event was ignored, and the clock is running again
  // afterwards.
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->Timer1->isActive());
  EXPECT_EQ(g().GameActive, Value(1));
  EXPECT_EQ(g().PlayerSei, Value("漫画太郎"));
}

TEST_F(MainWindowTest, QuitAnsweredNoOnTheTitleScreenKeepsTheClockOffAndYesCloses) {
  ModalScript script;
  // The first Yes/No box comes from MEndGame_Click and is answered No. The second comes from
  // close() and is answered Yes, so that close succeeds.
  script.When(form::kYesNo, [](Form& form) { static_cast<Form40&>(form).Command1[1]->click(); })
      .When(form::kYesNo, [](Form& form) { static_cast<Form40&>(form).Command1[0]->click(); });
  main->MEndGame_Click();
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(main->Timer1->isActive());
  EXPECT_TRUE(main->close());
  EXPECT_FALSE(main->isVisible());
}

// Stands in for the clock tick: its first run opens a window and waits for it.
int ticks = 0;
void TickWithAMessage() {
  if (++ticks == 1) ui::ShowMessage("漫画が完成しました。");
}

TEST_F(MainWindowTest, TimerEventsDuringARunningTickDoNothing) {
  ticks = 0;
  // The clock runs this function in place of the game's tick.
  main->Clock().SetTick(&TickWithAMessage);
  g().GameActive = 1;
  g().StatusBarTick = 0;
  // Fast speed gives the 10 ms interval that Tick steps through.
  main->MSFast_Click();
  ModalScript script;
  script.When(form::kMessage, [this](Form& form) {
    // A dialog opened from this one and closed again: its unload switches
    // the clock on (a flag, not a count) while the tick still waits here.
    ui::PauseClock();
    ui::ResumeClock();
    // Twenty intervals pass while the first tick still waits in its message. Both ticks and
    // StatusBarTick stay at 1, so nothing of the tick ran again even though the timer is active.
    for (int interval = 0; interval < 20; ++interval) Tick(main->Timer1);
    EXPECT_TRUE(main->Timer1->isActive());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(g().StatusBarTick, Value(1));
    static_cast<Form42&>(form).Command1[0]->click();
  });
  // This first tick opens the message, and the script runs inside it before Tick returns.
  main->SetClockRunning(true);
  Tick(main->Timer1);
  EXPECT_TRUE(script.Done());
  // With the message closed, the next interval runs the tick again, taking ticks to 2.
  Tick(main->Timer1);
  main->Timer1->stop();
  EXPECT_EQ(ticks, 2);  // and the clock goes on after it
}

// Not a test: the title screen, for the documentation (title).
TEST_F(MainWindowTest, TakesAPictureOnRequest) {
  const testing::Screenshot shot({"title"});
  // Without a request for the "title" picture the test is skipped, and the hint tells how to ask
  // for it.
  if (!shot.Asked()) GTEST_SKIP() << shot.Hint();
  shot.Take(*main);
}

}  // namespace
}  // namespace koratsu
