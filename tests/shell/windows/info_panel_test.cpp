/*
 * Checks the information panel (Form4), a child window that reads the shared GameState and turns
 * it into labels, bars and colours. The fixture shows the main window and fills every value the
 * panel displays; Open() then shows the panel modeless through ui::Show. The panel rewrites its
 * contents only when its FormSlot Redraw flag is set and one of its timer steps runs, and that
 * step clears the flag. Tests therefore either tick the panel's own refresh timer or set the flag
 * by hand and call Timer1_Timer, then compare formatted text, widths in pixels and colours.
 */
#include "shell/windows/info_panel.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "platform/twips.h"
#include "qtsupport/screenshot.h"
#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "state/money.h"
#include "support/fresh_state.h"
#include "ui/forms.h"
#include "ui/game_ops.h"

namespace koratsu {
namespace {

using testing::ProcessEvents;

class InfoPanelTest : public ::testing::Test {
 protected:
  // The main window is shown first so the panel has an MDI area to open in. With PlayerMei empty,
  // the name label becomes the surname followed by a single space.
  InfoPanelTest() {
    main.show();
    GameState& s = g();
    s.PlayerSei = "漫画太郎";
    s.PlayerMei = "";
    // 12000 is written "1万2000円" in the default money style and "12,000円" once MSuiizi_Click has
    // switched the style.
    s.Kingaku = 12000;
    s.GameYear = 1970;
    s.GameMonth = 4;
    s.GameDay = 5;
    s.GameWeekday = 0;
    s.GameHour = 13;
    s.GameMinute = 5;
    s.Level = 3;
    s.Experience = 120;
    // A fractional stamina checks that the text keeps only the whole part: 48.5 over 100 is shown
    // as "48/100".
    s.Stamina = 48.5;
    s.StaminaMax = 100;
    s.SigotoPoint = 30;
    s.Kyouyou = 10;
    s.KyouyouMax = 100;
    s.Hassouryoku = 20;
    s.HassouryokuMax = 100;
    s.Tinou = 30;
    s.TinouMax = 100;
    s.Souzouryoku = 40;
    s.SouzouryokuMax = 100;
    s.Garyoku = 50;
    s.GaryokuMax = 100;
    s.StatusText = "指示待ち";
  }
  GameState& g() { return state.g(); }
  // Returns nullptr if the form did not load, which is why callers ASSERT on the result before
  // using it.
  Form4* Open() {
    ui::Show(form::kInfoPanel, ui::Modeless);
    return platform::Forms().Find<Form4>(form::kInfoPanel);
  }
  // The panel's own 100 ms timer comes round and serves the pending request.
  void TickRefresh(Form4* panel) { testing::Tick(panel->RefreshTimer()); }
  // One step of the panel's timer after a redraw request.
  void Redraw(Form4* panel) {
    // The flag has to be set before the step. A bare Timer1_Timer leaves every label as it was, as
    // the money test shows with Kingaku 5.
    g().FormSlot[form::kInfoPanel].Redraw = 1;
    panel->Timer1_Timer();
  }

  // Members are built in the order declared and destroyed in reverse. The main window therefore
  // goes before the UI scope, and the fresh state outlives both.
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
};

TEST_F(InfoPanelTest, OpeningShowsEveryValueWithinOneTimerStep) {
  Form4* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(g().FormSlot[form::kInfoPanel].Open, Value(1));
  EXPECT_EQ(panel->size(), QSize(319, 127));
  ASSERT_NE(panel->SubWindow(), nullptr);
  EXPECT_TRUE(panel->SubWindow()->isVisible());
  // Opening raises the request itself, so a single refresh tick is enough to fill the labels, and
  // that tick clears the flag to 0.
  EXPECT_EQ(g().FormSlot[form::kInfoPanel].Redraw, Value(1)) << "the panel asks for its own first redraw";
  TickRefresh(panel);
  EXPECT_EQ(g().FormSlot[form::kInfoPanel].Redraw, Value(0));
  EXPECT_EQ(panel->SubWindow()->windowTitle(), QStringLiteral("情報 - 指示待ち"));
  EXPECT_EQ(panel->NameText->text(), QStringLiteral("漫画太郎 "));
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("1万2000円"));
  EXPECT_EQ(panel->YearText->text(), QStringLiteral("1970"));
  EXPECT_EQ(panel->MonthText->text(), QStringLiteral("4"));
  EXPECT_EQ(panel->DayText->text(), QStringLiteral("5"));
  EXPECT_EQ(panel->WeekdayText->text(), QStringLiteral("日曜日"));
  EXPECT_EQ(panel->HourText->text(), QStringLiteral("午後 1"));
  EXPECT_EQ(panel->MinuteText->text(), QStringLiteral("5"));
  EXPECT_EQ(panel->LevelText->text(), QStringLiteral("3"));
  EXPECT_EQ(panel->ExperienceText->text(), QStringLiteral("120"));
  EXPECT_EQ(panel->StaminaText->text(), QStringLiteral("48/100"));
  EXPECT_EQ(panel->SigotoPointText->text(), QStringLiteral("30ﾎﾟｲﾝﾄ"));
  EXPECT_EQ(panel->KyouyouText->text(), QStringLiteral("10/100"));
  EXPECT_EQ(panel->HassouryokuText->text(), QStringLiteral("20/100"));
  EXPECT_EQ(panel->TinouText->text(), QStringLiteral("30/100"));
  EXPECT_EQ(panel->SouzouryokuText->text(), QStringLiteral("40/100"));
  EXPECT_EQ(panel->GaryokuText->text(), QStringLiteral("50/100"));
  for (platform::Shape* caption : panel->Shape1) EXPECT_EQ(caption->FillColor(), 0xFF8000u);
}

// December 30 at 23:58 gives two-digit month, day and minute and the longest hour text, "午後 11".
// Each label's text advance must fit its contents width.
TEST_F(InfoPanelTest, TheWidestDateAndTimeFitTheirPlaces) {
  g().GameMonth = 12;
  g().GameDay = 30;
  g().GameHour = 23;
  g().GameMinute = 58;
  Form4* panel = Open();
  ASSERT_NE(panel, nullptr);
  Redraw(panel);
  for (QLabel* label : {panel->YearText, panel->MonthText, panel->DayText, panel->HourText, panel->MinuteText}) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString() << " is cut off";
  }
}

TEST_F(InfoPanelTest, MoneyFollowsAddKingakuInTheChosenStyle) {
  Form4* panel = Open();
  // This first step serves the request the panel raised on opening. The next step shows 12000 only
  // because AddKingaku raised a request of its own.
  panel->Timer1_Timer();
  g().Kingaku = 0;
  AddKingaku(12000);
  panel->Timer1_Timer();
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("1万2000円"));

  // A change without a request waits for the next one.
  g().Kingaku = 5;
  panel->Timer1_Timer();
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("1万2000円"));

  g().Kingaku = 12000;
  // Switching the money style raises no request, so the following plain step still shows the old
  // form.
  main.MSuiizi_Click();
  panel->Timer1_Timer();
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("1万2000円")) << "the style shows at the next redraw";
  Redraw(panel);
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("12,000円"));
}

TEST_F(InfoPanelTest, LowStaminaIsRedByItsValueWhileTheTextShowsTheWholePart) {
  struct Case {
    double stamina;
    const char* text;
    bool red;
  };
  // 5 and 5.5 both read "5/100", but only 5 is red: the colour follows the full value while the
  // text drops the fraction. 0.3 reads "0/100" and is red.
  const Case cases[] = {{5, "5/100", true}, {5.5, "5/100", false}, {0.3, "0/100", true}, {80, "80/100", false}};
  Form4* panel = Open();
  // The expected normal colour is the default palette's ButtonText, compared against the label's
  // WindowText.
  QColor normal = QPalette().color(QPalette::ButtonText);
  for (const Case& c : cases) {
    g().Stamina = c.stamina;
    Redraw(panel);
    EXPECT_EQ(panel->StaminaText->text(), QString::fromUtf8(c.text)) << c.stamina;
    EXPECT_EQ(panel->StaminaText->palette().color(QPalette::WindowText), c.red ? QColor(255, 0, 0) : normal)
        << c.stamina;
  }
}

TEST_F(InfoPanelTest, TheHourIsWrittenOnATwelveHourClock) {
  // Hour 0 and hour 12 both read 0 with their two prefixes, and 23 reads 11. The fixture's hour 13
  // likewise gave "午後 1".
  const std::pair<int, const char*> hours[] = {{0, "午前 0"}, {11, "午前 11"}, {12, "午後 0"}, {23, "午後 11"}};
  Form4* panel = Open();
  for (const auto& [hour, text] : hours) {
    g().GameHour = hour;
    Redraw(panel);
    EXPECT_EQ(panel->HourText->text(), QString::fromUtf8(text)) << hour;
  }
  // A weekday outside the week leaves the one shown.
  g().GameWeekday = 9;
  Redraw(panel);
  EXPECT_EQ(panel->WeekdayText->text(), QStringLiteral("日曜日"));
}

TEST_F(InfoPanelTest, BarsAreNeverNegativeEmptyWithoutACapAndLongerAboveTheirCap) {
  struct Case {
    double value, cap;
    int pixels;
  };
  // Widths scale 855 by value over cap, and a full bar comes to 57 pixels. Zero and negative
  // values give 0, a cap of 0 or below gives 0 whatever the value, and 150 over 100 gives a bar
  // one and a half times full.
  const Case cases[] = {{50, 100, platform::Px(855 * 0.5)}, {100, 100, 57}, {0, 100, 0}, {-5, 100, 0},
                        {5, 0, 0},  {5, -3, 0},  {150, 100, platform::Px(855 * 1.5)}};
  Form4* panel = Open();
  for (const Case& c : cases) {
    g().Kyouyou = c.value;
    g().KyouyouMax = c.cap;
    g().Stamina = c.value;
    g().StaminaMax = c.cap;
    Redraw(panel);
    EXPECT_EQ(panel->Shape2[1]->width(), c.pixels) << c.value << "/" << c.cap;
    EXPECT_EQ(panel->Shape2[0]->width(), c.pixels) << c.value << "/" << c.cap;
    // Shape11[1] keeps 57 pixels in every case, so changing Kyouyou and Stamina leaves it alone.
    EXPECT_EQ(panel->Shape11[1]->width(), 57);
  }
  // After the last case, the 150 percent bar is wider than Shape12[1].
  EXPECT_GT(platform::Px(855 * 1.5), panel->Shape12[1]->width());
  // A value far above its cap still ends at the panel's edge.
  EXPECT_EQ(Form4::BarWidth(1e12, 1), 4785);
}

TEST_F(InfoPanelTest, ClosingItLetsTheWindowMenuOpenItAgain) {
  Form4* panel = Open();
  // Closing through the MDI frame unloads the form and sets its Open flag back to 0. That is what
  // lets Open() load a fresh panel, which shows Kingaku 3 as "3円" after its first refresh.
  panel->SubWindow()->close();
  ProcessEvents();
  EXPECT_FALSE(platform::Forms().IsLoaded(form::kInfoPanel));
  EXPECT_EQ(g().FormSlot[form::kInfoPanel].Open, Value(0));
  g().Kingaku = 3;
  panel = Open();
  TickRefresh(panel);
  EXPECT_EQ(panel->MoneyText->text(), QStringLiteral("3円"));
}

// Not a test: the panel beside the room of a game some way in, for the
// documentation (panel).
TEST_F(InfoPanelTest, TakesAPictureOnRequest) {
  const testing::Screenshot shot({"panel"});
  // Without a request for the "panel" picture the test is skipped, and the hint tells how to ask
  // for it.
  if (!shot.Asked()) GTEST_SKIP() << shot.Hint();
  testing::StartSceneGame(main, "漫画太郎");
  g().Kingaku = 268000;
  g().Level = 3;
  g().Experience = 120;
  g().Stamina = 19.5;
  // Raises a redraw request so the panel shows the values set just above before the picture is
  // taken.
  g().FormSlot[form::kInfoPanel].Redraw = 1;
  shot.Take(main);
}

}  // namespace
}  // namespace koratsu
