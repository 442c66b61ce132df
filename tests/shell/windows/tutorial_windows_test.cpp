/*
 * Checks the tutorial guide (Form36) and the tutorial start and end window (Form38) inside the
 * main window. The guide reads TutorialStage from GameState and loads that stage's lines on its
 * first timer step after TutorialStageLoaded is cleared. It then types the current line over later
 * steps and blinks its next button while further lines remain. Tests stop the guide's timer and
 * step it by hand, or drive the tutorial menu with ModalScript answers to the start window and the
 * new-game window. They also check where the guide, the panel and the tool window stand, and that
 * the menus in kTutorialMenus are taken away during a tutorial game and given back at its end.
 */
#include "shell/windows/tutorial_windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScreen>
#include <gtest/gtest.h>

#include "qtsupport/window_testing.h"
#include "ui/forms.h"
#include "ui/talk.h"
#include "ui/tutorial_stages.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_window.h"
#include "support/fresh_state.h"

namespace koratsu {
namespace {

using platform::Form;
using testing::ModalScript;
using testing::ProcessEvents;

// The menus disabled while a tutorial game runs and enabled again when it ends.
const char* const kTutorialMenus[] = {"MNewGame", "MChuutoRiaru", "MSaveGame", "MLoadGame"};

class TutorialWindowsTest : public ::testing::Test {
 protected:
  TutorialWindowsTest() { main.show(); }
  ~TutorialWindowsTest() override { main.Timer1->stop(); }
  GameState& g() { return state.g(); }

  // The guide at a stage, its timer stopped: the test ticks it.
  Form36* Guide(int stage) {
    // Clearing the loaded flag makes the next step load the new stage's lines. With the timer
    // stopped, only the test's calls move the guide on, and a guide that failed to load comes back
    // as nullptr.
    g().TutorialStage = stage;
    g().TutorialStageLoaded = 0;
    ui::Show(form::kTutorialGuide, ui::Modeless);
    Form36* guide = platform::Forms().Find<Form36>(form::kTutorialGuide);
    if (guide) guide->Timer1->stop();
    return guide;
  }
  // Ticks until the current line has typed out whole.
  static void TypeOut(Form36* guide) {
    for (int tick = 0; tick < 80; ++tick) guide->Timer1_Timer();
  }
  // True only if all four are enabled. MenusDisabled is true only if none is, so a mixed state
  // fails both.
  bool MenusEnabled() const {
    bool all = true;
    for (const char* name : kTutorialMenus) all = all && main.Menu(name)->isEnabled();
    return all;
  }
  bool MenusDisabled() const {
    bool none = true;
    for (const char* name : kTutorialMenus) none = none && !main.Menu(name)->isEnabled();
    return none;
  }
  static void TypeName(Form3& form) {
    for (QChar ch : QStringLiteral("新人")) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(form.Text1, &key);
    }
    form.Command1->click();
  }

  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
};

TEST_F(TutorialWindowsTest, OnATwoLineStageTheButtonBlinksUntilTheLastLine) {
  Form36* guide = Guide(2);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->size(), QSize(216, 110));
  guide->Timer1_Timer();  // loads the stage
  EXPECT_EQ(g().TutorialLineCount, Value(2));
  EXPECT_EQ(g().TutorialStageLoaded, Value(1));
  EXPECT_EQ(guide->Command1->text(), QStringLiteral("次へ >>"));
  std::string first = g().TutorialLines[0].Str();
  // Runs LineLength + 1 steps, so a 30-character first line takes 31 steps to show whole.
  for (long long i = 0; i <= LineLength(first); ++i) guide->Timer1_Timer();
  EXPECT_EQ(testing::Said(guide->Label1[0]).toStdString(), first);
  EXPECT_EQ(guide->ShownFrame(), 1) << "the mouth rests closed";

  std::vector<bool> shown;
  // Twelve steps cover one 11-step blink cycle plus the first step of the next, which shows the
  // button again.
  for (int tick = 0; tick < 12; ++tick) {
    guide->Timer1_Timer();
    shown.push_back(!guide->Command1->text().isEmpty());
  }
  // Shown for ticks 1 to 5 of a cycle of 11, blank for 6 to 11.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false, false, false, false, false, false, true}));

  // Advances to the second line and blanks the button while that line types.
  guide->Command1->click();
  EXPECT_EQ(g().TutorialLineIndex, Value(1));
  EXPECT_TRUE(guide->Command1->text().isEmpty());
  guide->Timer1_Timer();
  guide->Command1->click();  // completes the line while it types
  guide->Timer1_Timer();
  EXPECT_EQ(testing::Said(guide->Label1[0]).toStdString(), g().TutorialLines[1].Str());
  TypeOut(guide);
  // On the last line nothing remains to advance to, so the button stays blank instead of blinking.
  EXPECT_TRUE(guide->Command1->text().isEmpty()) << "no blinking on the last line";
  guide->Command1->click();  // nothing follows: the guide stays on its line
  EXPECT_EQ(g().TutorialLineIndex, Value(1));
  EXPECT_TRUE(platform::Forms().IsLoaded(form::kTutorialGuide));
}

TEST_F(TutorialWindowsTest, ANewStageReplacesTheLinesAndASingleLineDoesNotBlink) {
  Form36* guide = Guide(2);
  guide->Timer1_Timer();
  TypeOut(guide);
  // Moves to a one-line stage; the next step replaces the two lines with it.
  AdvanceTutorial(tutorial_stage::kJobDialog);
  guide->Timer1_Timer();
  EXPECT_EQ(g().TutorialLineCount, Value(1));
  EXPECT_EQ(g().TutorialLines[0], Value("  自分のしたいアルバイトを選んで決定してください。"));
  for (int tick = 0; tick < 60; ++tick) {
    guide->Timer1_Timer();
    EXPECT_TRUE(guide->Command1->text().isEmpty()) << "tick " << tick;
  }
  EXPECT_EQ(testing::Said(guide->Label1[0]), QStringLiteral("  自分のしたいアルバイトを選んで決定してください。"));
}

TEST_F(TutorialWindowsTest, TheGuideStandsAtTheMainWindowsBottomRightAndTypesWithItsOwnValues) {
  // Talk values set beforehand, to show that the guide types with its own values and leaves these
  // as they were.
  g().TalkText = "会話の行";
  g().TalkShownChars = 2;
  g().TalkMouth = 1;
  Form36* guide = Guide(1);
  QRect frame = main.frameGeometry();
  // With the main frame at (100, 50) and sized 576x460, the guide's top left would come to (476,
  // 410).
  EXPECT_EQ(guide->frameGeometry().topLeft(), QPoint(frame.x() + frame.width() - 200, frame.y() + frame.height() - 100));
  for (int tick = 0; tick < 5; ++tick) guide->Timer1_Timer();
  EXPECT_EQ(g().TalkText, Value("会話の行"));
  EXPECT_EQ(g().TalkShownChars, Value(2));
  EXPECT_EQ(g().TalkMouth, Value(1));
  EXPECT_TRUE(guide->Label1[0]->text().startsWith(QStringLiteral("  新")));
}

// With the main window in the screen's lower right corner the guide's corner
// would hang past both edges: it stands against them instead, whole, and
// stays there once the desktop has framed it.
TEST_F(TutorialWindowsTest, TheGuideStandsWholeOnTheScreenWithTheMainWindowInItsLowerRightCorner) {
  const QRect screen = main.screen()->availableGeometry();
  const QRect before = main.frameGeometry();
  // Puts the main frame's bottom right on the available screen's bottom right.
  main.move(screen.right() + 1 - before.width(), screen.bottom() + 1 - before.height());
  ProcessEvents();
  ASSERT_EQ(main.frameGeometry().bottomRight(), screen.bottomRight());
  Form36* guide = Guide(1);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->frameGeometry().bottomRight(), screen.bottomRight()) << "as it opens";
  // The desktop may move a window as it adds the frame, so the position is checked again once it
  // is placed.
  testing::WaitUntilPlacedWithFrame(guide);
  EXPECT_EQ(guide->frameGeometry().bottomRight(), screen.bottomRight()) << "once framed";
}

// Where a window stands on the screen, frame included; a child window by its
// frame inside the main window's area.
QRect OnScreen(Form& window) {
  // A top-level frame already has screen coordinates. An MDI child is mapped from its own origin
  // to global coordinates and keeps its size.
  QWidget* frame = window.Frame();
  if (frame->isWindow()) return frame->frameGeometry();
  return {frame->mapToGlobal(QPoint(0, 0)), frame->size()};
}

TEST_F(TutorialWindowsTest, TheGuideLeavesTheInformationPanelInSight) {
  ModalScript start;
  start.When(form::kTutorialStartEnd, [](Form& form) { static_cast<Form38&>(form).Command1->click(); })
      .When(form::kNewGame, [](Form& form) { TypeName(static_cast<Form3&>(form)); });
  // The tutorial starts from the menu action itself, as the player would trigger it.
  main.Menu("MChuutoRiaru")->trigger();
  ASSERT_TRUE(start.Done());
  Form* guide = platform::Forms().Find(form::kTutorialGuide);
  Form* panel = platform::Forms().Find(form::kInfoPanel);
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(panel, nullptr);
  // After the start the panel and the guide must not overlap on screen.
  EXPECT_FALSE(OnScreen(*panel).intersects(OnScreen(*guide)))
      << "the stamina, work points and abilities stay in sight for the whole tutorial";
  // The panel's frame lies wholly inside the MDI viewport.
  EXPECT_TRUE(main.Client->viewport()->rect().contains(panel->SubWindow()->geometry())) << "none of it cut off";

  // The floating tool window, chosen meanwhile, stands clear of it too.
  main.MToolWindow_Click();
  Form* tools = platform::Forms().Find(form::kToolWindow);
  ASSERT_NE(tools, nullptr);
  EXPECT_FALSE(OnScreen(*panel).intersects(OnScreen(*tools)));
}

TEST_F(TutorialWindowsTest, TheMenuStartsATutorialGameAndItsLastStageEndsIt) {
  ModalScript start;
  start
      .When(form::kTutorialStartEnd,
            [](Form& form) {
              auto& window = static_cast<Form38&>(form);
              EXPECT_EQ(window.windowTitle(), QStringLiteral("ﾁｭｰﾄﾘｱﾙﾓｰﾄﾞ起動"));
              EXPECT_EQ(window.Label3[6]->text(), QStringLiteral("== ﾁｭｰﾄﾘｱﾙﾓｰﾄﾞを起動します  =="));
              EXPECT_EQ(window.Command1->text(), QStringLiteral("始める"));
              EXPECT_EQ(window.size(), QSize(200, 143));
              window.Command1->click();
            })
      .When(form::kNewGame, [this](Form& form) {
        EXPECT_TRUE(platform::Forms().IsLoaded(form::kTutorialGuide)) << "the guide opens first";
        EXPECT_TRUE(main.Menu("MNewGame")->isEnabled()) << "taken away only once the game runs";
        TypeName(static_cast<Form3&>(form));
      });
  main.Menu("MChuutoRiaru")->trigger();
  EXPECT_TRUE(start.Done());
  EXPECT_EQ(g().GameActive, Value(1));
  EXPECT_EQ(g().TutorialStage, Value(tutorial_stage::kJobDialog));
  EXPECT_TRUE(platform::Forms().IsLoaded(form::kTutorialGuide)) << "the guide survives the new game's closing of windows";
  EXPECT_TRUE(MenusDisabled());
  EXPECT_TRUE(main.Menu("MKoudou")->isEnabled());

  // Setting the last stage makes the next main clock step end the tutorial with the end window.
  g().TutorialStage = tutorial_stage::kLast;
  ModalScript end;
  end.When(form::kTutorialStartEnd, [this](Form& form) {
    auto& window = static_cast<Form38&>(form);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ﾁｭｰﾄﾘｱﾙﾓｰﾄﾞ終了"));
    EXPECT_EQ(window.Label3[6]->text(), QStringLiteral("== ﾁｭｰﾄﾘｱﾙﾓｰﾄﾞを終了します  =="));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("終わる"));
    // By the time the end window shows, the guide is unloaded, the menus are back and the clock is
    // stopped.
    EXPECT_FALSE(platform::Forms().IsLoaded(form::kTutorialGuide));
    EXPECT_TRUE(MenusEnabled());
    EXPECT_FALSE(main.Timer1->isActive());
    window.Command1->click();
  });
  main.Timer1_Timer();
  EXPECT_TRUE(end.Done());
  // After the end window, the game is over and the title screen returns with the information panel
  // unloaded.
  EXPECT_EQ(g().GameActive, Value(0));
  EXPECT_EQ(g().TutorialMode, Value(0));
  EXPECT_EQ(g().TutorialStage, Value(tutorial_stage::kNone));
  EXPECT_FALSE(main.Timer1->isActive());
  EXPECT_FALSE(main.Menu("MSaveGame")->isEnabled()) << "the title screen";
  EXPECT_FALSE(main.Menu("MKoudou")->isEnabled());
  EXPECT_TRUE(main.Menu("MNewGame")->isEnabled());
  EXPECT_FALSE(platform::Forms().IsLoaded(form::kInfoPanel));
}

TEST_F(TutorialWindowsTest, CancellingTheNameWindowAtTheStartRestoresTheMenus) {
  ModalScript script;
  script.When(form::kTutorialStartEnd, [](Form& form) { static_cast<Form38&>(form).Command1->click(); })
      .When(form::kNewGame, [](Form& form) { static_cast<Form3&>(form).Command2->click(); });
  // Calls the menu's handler directly rather than triggering its action.
  main.MChuutoRiaru_Click();
  EXPECT_TRUE(script.Done());
  // The start and load menus come back, but Save stays disabled with no game running.
  for (const char* name : {"MNewGame", "MChuutoRiaru", "MLoadGame"}) EXPECT_TRUE(main.Menu(name)->isEnabled()) << name;
  EXPECT_FALSE(main.Menu("MSaveGame")->isEnabled()) << "no game to save on the title screen";
  EXPECT_FALSE(platform::Forms().IsLoaded(form::kTutorialGuide));
  EXPECT_EQ(g().TutorialMode, Value(0));
  EXPECT_EQ(g().TutorialStage, Value(tutorial_stage::kNone));
}

}  // namespace
}  // namespace koratsu
