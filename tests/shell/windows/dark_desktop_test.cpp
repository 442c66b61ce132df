// Every game window on a desktop with a dark theme. The theme hands the
// program its palette before any window loads; the set-up's classic palette
// must still give each text a ground it stands apart from, and leave every
// colour the windows' designs fix as the designs fix it.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "life/windows/knowledge_list_window.h"
#include "platform/app_setup.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "production/windows/schedule_window.h"
#include "production/windows/settings_editor_window.h"
#include "publishing/windows/comics_ranking_window.h"
#include "qtsupport/dark_desktop.h"
#include "qtsupport/window_testing.h"
#include "shell/game_flow.h"
#include "shell/windows/info_panel.h"
#include "shell/windows/main_window.h"
#include "support/fresh_state.h"
#include "ui/forms.h"
#include "ui/talk.h"

namespace koratsu {
namespace {

using platform::Form;
using platform::VbColor;

// Relative luminance and contrast ratio as the web's readability guidelines
// define them.
double Luminance(const QColor& colour) {
  auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text in the palette's colours must read as easily as the guidelines ask
// of body text. A colour a design chose is held to what the designs' own
// pairs reach: red on the panel's light grey is 3.0:1, white on the heading
// bars' blue 3.8:1.
constexpr double kPaletteTextContrast = 4.5;
constexpr double kDesignTextContrast = 3.0;

// A text as the player sees it: its colour, and the colour most of its place
// is painted in.
struct ShownText {
  const QWidget* control;
  QString text;
  QColor colour, ground;
  bool designColour;  // chosen by the window, not the palette's
};

// The text `control` shows on its window's ground, and the role of its
// colour; false when it shows none. Push buttons are left out: the style
// draws both their face and their text from the palette. So are disabled
// controls, greyed on purpose.
bool TextOf(const QWidget* control, QString& text, QPalette::ColorRole& role) {
  if (!control->isEnabled()) return false;
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    text = label->text();
    role = label->foregroundRole();
  } else if (qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control)) {
    text = static_cast<const QAbstractButton*>(control)->text();
    role = QPalette::WindowText;
  } else {
    return false;
  }
  return !text.trimmed().isEmpty();
}

QColor MostCommonColour(const QImage& picture, const QRect& place) {
  QHash<QRgb, int> counts;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x) ++counts[picture.pixel(x, y)];
  QRgb most = 0;
  int mostCount = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() <= mostCount) continue;
    most = it.key();
    mostCount = it.value();
  }
  return QColor::fromRgb(most);
}

// Every text `window` shows, as drawn: where a control is scrolled or cut
// off, only what shows of it counts.
std::vector<ShownText> ShownTexts(QWidget* window) {
  const QImage picture = window->grab().toImage();
  std::vector<ShownText> texts;
  for (const QWidget* control : window->findChildren<QWidget*>()) {
    QString text;
    QPalette::ColorRole role;
    if (!control->isVisibleTo(window) || !TextOf(control, text, role)) continue;
    QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget* outer = control->parentWidget(); outer && outer != window; outer = outer->parentWidget())
      place &= QRect(outer->mapTo(window, QPoint(0, 0)), outer->size());
    place &= picture.rect();
    if (place.isEmpty()) continue;
    const QColor colour = control->palette().color(role);
    texts.push_back({control, text, colour, MostCommonColour(picture, place),
                     colour != QApplication::palette(control).color(control->palette().currentColorGroup(), role)});
  }
  return texts;
}

std::string Hex(const QColor& colour) { return colour.name().toStdString(); }

void ExpectReadable(const std::vector<ShownText>& texts) {
  for (const ShownText& t : texts) {
    EXPECT_GE(Contrast(t.colour, t.ground), t.designColour ? kDesignTextContrast : kPaletteTextContrast)
        << t.control->metaObject()->className() << " \"" << t.text.toStdString() << "\" " << Hex(t.colour) << " on "
        << Hex(t.ground);
  }
}

// `control` shows its text in `colour` on `ground`.
void ExpectShown(const std::vector<ShownText>& texts, const QWidget* control, QColor colour, QColor ground) {
  for (const ShownText& t : texts) {
    if (t.control != control) continue;
    EXPECT_EQ(Hex(t.colour), Hex(colour)) << "the text of \"" << t.text.toStdString() << "\"";
    EXPECT_EQ(Hex(t.ground), Hex(ground)) << "the ground of \"" << t.text.toStdString() << "\"";
    return;
  }
  ADD_FAILURE() << "a text not shown: " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
}

class DarkDesktopTest : public ::testing::Test {
 protected:
  DarkDesktopTest() {
    platform::UseClassicPalette();
    main = std::make_unique<MDIForm1>();
    main->show();
    EXPECT_TRUE(shell::ConfirmNewGame("漫画太郎", *main));
    main->Timer1->stop();
  }
  GameState& g() { return state.g(); }

  // First, and last to go: the theme's palette is there before the set-up's
  // and before any window, and the application's comes back after the test.
  testing::DarkDesktop desktop;
  testing::FreshState state;
  testing::QtUiScope qt;
  std::unique_ptr<MDIForm1> main;
};

const QColor kBlack = VbColor(0x000000);
const QColor kWhite = VbColor(platform::kWhite);
const QColor kHeadingBlue = VbColor(platform::kHeadingBarFill);

// What the designs fix in the windows looked at most, checked while each is open.
const std::map<int, std::function<void(Form&, const std::vector<ShownText>&)>> kFixedColours = {
    {form::kInfoPanel,
     [](Form& window, const std::vector<ShownText>& texts) {
       auto& panel = static_cast<Form4&>(window);
       // The system's button text on the panel's own light grey.
       ExpectShown(texts, panel.StaminaText, kBlack, VbColor(platform::kLightGrey));
       ExpectShown(texts, panel.WeekdayText, kBlack, VbColor(platform::kLightGrey));
       ExpectShown(texts, panel.Captions[0], kWhite, kHeadingBlue);
     }},
    {form::kSettingsEditor,
     [](Form& window, const std::vector<ShownText>& texts) {
       auto& editor = static_cast<Form5&>(window);
       for (const QLabel* setting : editor.Label1) ExpectShown(texts, setting, kBlack, kWhite);
     }},
    {form::kKnowledgeList,
     [](Form& window, const std::vector<ShownText>& texts) {
       auto& list = static_cast<Form29&>(window);
       ExpectShown(texts, list.Label1[0], kBlack, kWhite);
       ExpectShown(texts, list.Label2[0], kBlack, kWhite);
     }},
    {form::kComicsRanking,
     [](Form& window, const std::vector<ShownText>& texts) {
       auto& ranking = static_cast<Form60&>(window);
       for (const std::vector<QLabel*>* column : {&ranking.Label1, &ranking.Label4, &ranking.Label5, &ranking.Label6,
                                                  &ranking.Label7})
         ExpectShown(texts, column->front(), kBlack, kWhite);
       ExpectShown(texts, ranking.Label3, kWhite, kHeadingBlue);
     }},
    {form::kSchedule,
     [](Form& window, const std::vector<ShownText>& texts) {
       auto& schedule = static_cast<Form15&>(window);
       ASSERT_EQ(schedule.Label4[0]->text(), QStringLiteral("〆切なし"));
       // Black on the ground the system's colours give a window.
       ExpectShown(texts, schedule.Label4[0], kBlack, platform::ClassicPalette().color(QPalette::Window));
     }},
};

TEST_F(DarkDesktopTest, EveryWindowsTextsStandApartFromTheirGroundInTheDesignsColours) {
  // A work in production, without a deadline, for a row of the schedule.
  g().SlotKanseido[0] = 30;
  g().SlotLabel[0] = "新しい漫画";
  g().ProductionSlot[0].Target = 150;
  g().ProductionSlot[0].DaysLeft = -1;
  g().SlotsInUse = 1;
  {
    SCOPED_TRACE(form::Name(form::kMDIForm1));
    ExpectReadable(ShownTexts(main.get()));
  }
  int checked = 0;
  for (int number : form::kAll) {
    if (!platform::Forms().Registered(number)) continue;
    SCOPED_TRACE(form::Name(number));
    if (number == form::kConversation) AddTalkLine("こんにちは。");
    platform::Forms().Show(number, ui::Modeless);
    Form* window = platform::Forms().Find(number);
    ASSERT_NE(window, nullptr) << "it closed itself while loading";
    window->ServeRefreshRequests();
    testing::ProcessEvents();
    const std::vector<ShownText> texts = ShownTexts(window);
    ExpectReadable(texts);
    if (const auto fixed = kFixedColours.find(number); fixed != kFixedColours.end()) {
      fixed->second(*window, texts);
      ++checked;
    }
    platform::Forms().Unload(number);
    testing::ProcessEvents();
  }
  EXPECT_EQ(checked, static_cast<int>(kFixedColours.size()));
}

}  // namespace
}  // namespace koratsu
