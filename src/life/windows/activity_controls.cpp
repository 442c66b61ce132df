/*
 * Builds and places the controls the activity windows share. PlaceActivityWindow and
 * ActivityWindowPlace work as a pair: the first shows a window at the remembered place, or centred
 * over the main window when none is remembered, and the second gives the place to remember as the
 * window closes. BuildDialogTop and StartAndCancelButtons make child widgets of the dialog and
 * hand them back through reference parameters. DateClock binds to a form's own label arrays: Build
 * makes the labels once, and Show refills them from the game state.
 */
#include "life/windows/activity_controls.h"

#include "life/activity_windows.h"
#include "platform/controls.h"
#include "platform/heading_bar.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "state/game_state.h"
#include "state/time_text.h"

namespace koratsu {

namespace {

// Places are kept in twips while Qt positions widgets in pixels, so each coordinate goes through
// Px.
QPoint InPixels(const WindowPlace& place) { return {platform::Px(place.left), platform::Px(place.top)}; }

}  // namespace

void PlaceActivityWindow(QWidget* window) {
  if (auto place = RememberedActivityPlace()) {
    platform::PlaceWhole(window, InPixels(*place));
  } else {
    platform::CentreOverMainWindow(window);
  }
}

WindowPlace ActivityWindowPlace(const QWidget* window) {
  // A window still where the remembered place showed it was left there: the
  // place stays as it was, even where the screens of the moment moved the
  // window to keep it whole.
  const auto remembered = RememberedActivityPlace();
  // The same whole-on-screen adjustment is worked out again from the remembered place, and it is
  // compared with where the window stands now.
  if (remembered && window->pos() == platform::WholeOnScreen(window, InPixels(*remembered))) return *remembered;
  // Otherwise the current pixel position is converted back to twips, with y filling the first
  // field and x the second.
  return {platform::Twips(window->pos().y()), platform::Twips(window->pos().x())};
}

DialogTop BuildDialogTop(QWidget* dialog, const char* heading, std::array<QLabel*, 2>& captions,
                         platform::Shape*& headingBand, platform::Shape*& promptBand, int pictureForm,
                         const char* pictureControl) {
  // Sizes are in twips. The heading spans 120 to 5280, and the prompt spans 120 to 1680, beside
  // the list that starts at 1800 on the same 600 line.
  const auto top = platform::MakeHeadingBar(dialog, QString::fromUtf8(heading), 120, 120, 5160, 360);
  const auto prompt = platform::MakeHeadingBar(dialog, QStringLiteral("何をしますか？"), 120, 600, 1560, 360);
  // The reference parameters fill the caller's own members: captions[0] is the heading's label and
  // captions[1] is the prompt's label.
  headingBand = top.shape;
  captions[0] = top.label;
  promptBand = prompt.shape;
  captions[1] = prompt.label;
  auto* list = new QComboBox(dialog);
  platform::Place(list, 1800, 600, 3480, 360);
  // The list shows at most 12 choices before it scrolls.
  list->setMaxVisibleItems(12);
  platform::MakeDropDown(list);
  auto* picture = new QLabel(dialog);
  platform::Place(picture, 120, 1080, 960, 960);
  picture->setPixmap(platform::FormPicture(pictureForm, QString::fromUtf8(pictureControl)));
  return {list, picture};
}

void StartAndCancelButtons(QWidget* dialog, const char* start, int top, QPushButton*& startButton,
                           QPushButton*& cancelButton) {
  startButton = new QPushButton(QString::fromUtf8(start), dialog);
  // The start button spans 2760 to 3960 and the cancel button spans 4080 to 5280, so the right
  // edge lines up with the heading bar's right edge.
  platform::Place(startButton, 2760, top, 1200, 390);
  cancelButton = new QPushButton(QStringLiteral("やめる"), dialog);
  platform::Place(cancelButton, 4080, top, 1200, 390);
  platform::DefaultButton(startButton, {cancelButton});
}

void DateClock::Build(QWidget* parent, int left, int top) {
  struct Part {
    QLabel** value;
    QLabel** unit;
    const char* word;
    int left, width;
  };
  // Each unit label is 180 wide and ends where the next value begins. For example, the year value
  // runs 0–420 and 年 runs 420–600, then the month value starts at 600. The minute ends at 2820.
  // Show must use the same Label2 indices as this table.
  const Part parts[] = {{&Label2[4], &Label1[4], "年", 0, 420},   {&Label2[5], &Label1[5], "月", 600, 270},
                        {&Label2[6], &Label1[6], "日", 1050, 270}, {&Label2[8], &Label1[7], "時", 1500, 690},
                        {&Label2[3], &Label1[2], "分", 2370, 270}};
  for (const Part& p : parts) {
    *p.value = new QLabel(parent);
    platform::Place(*p.value, left + p.left, top, p.width, 255);
    (*p.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    *p.unit = new QLabel(QString::fromUtf8(p.word), parent);
    platform::Place(*p.unit, left + p.left + p.width, top, 180, 255);
    (*p.unit)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void DateClock::Show() {
  const GameState& g = State();
  Label2[4]->setText(QString::fromStdString(g.GameYear.Str()));
  Label2[5]->setText(QString::fromStdString(g.GameMonth.Str()));
  Label2[6]->setText(QString::fromStdString(g.GameDay.Str()));
  // The hour goes through HalfDayHour rather than its own Str, which is why its value box is the
  // widest at 690.
  Label2[8]->setText(QString::fromStdString(HalfDayHour(g.GameHour)));
  Label2[3]->setText(QString::fromStdString(g.GameMinute.Str()));
}

}  // namespace koratsu
