/*
 * Builds and runs the window that lists the works made so far. A list of titles sits on the left,
 * a sunken viewport holds three detail panels (serial, one-shot and own work) of which at most one
 * is shown, and a scrollbar moves the shown panel. Each panel is built once in the constructor
 * from label cells, plus lines that DetailPanel keeps and its Grid overlay paints. The serial
 * panel gains volume rows as they are needed, and the rows under them move down through
 * SetLowerOffset. The shown panel's index lives in FormSlot[kArchive].Param, which ShowOnly writes
 * and the scroll and resize handlers read.
 */
#include "production/windows/archive_window.h"

#include <QMdiSubWindow>
#include <QPainter>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/heading_bar.h"
#include "platform/placement.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "platform/window_conventions.h"
#include "production/archive.h"
#include "production/work_detail.h"
#include "production/work_record.h"
#include "state/game_state.h"
#include "ui/forms.h"

namespace koratsu {

namespace {

// The window's size when it opens, outer, in twips.
constexpr int kDesignWidth = 6420;
constexpr int kDesignHeight = 4500;

// Controls of the window, in pixels.
constexpr int kListLeft = 8;
constexpr int kListTop = 32;
constexpr int kListWidth = 97;
constexpr int kViewportLeft = 112;
constexpr int kViewportWidth = 281;
// The line width of the viewport's sunken frame; its contents rect is inset by it.
constexpr int kViewportBorder = 2;
constexpr int kScrollLeft = 394;
constexpr int kScrollWidth = 17;
constexpr int kPanelWidth = 273;
// How often Timer1 looks for refresh requests.
constexpr int kTimerInterval = 100;  // ms

// The panels' grid, in pixels from a panel's top-left corner. A row is 16
// pixels high, its text 3 pixels below its top line; a volume row is 14.
constexpr int kRowHeight = 16;
constexpr int kTextDrop = 3;
constexpr int kTextHeight = 13;
constexpr int kFrameLeft = 2;
// The right frame line is drawn from 269 to 271, so it ends just inside the 273-pixel panel.
constexpr int kFrameRight = 271;
// The frame's top line is the title row's top line.
constexpr int kFrameTop = 8;
constexpr int kFrameWidth = 2;
// kVolumeRows plus kTextDrop: 104 + 3.
constexpr int kFirstVolumeText = 107;
// Volume rows are made in blocks: a panel of thousands of sibling labels
// paints slowly.
constexpr int kRowsPerBlock = 25;
// The serial panel's rows, before the volume rows move the lower ones.
constexpr int kVolumeHeadings = 88;
// The top line of the first volume row; the totals row starts one 16-pixel row below it until the
// volume rows push it down.
constexpr int kVolumeRows = 104;
constexpr int kTotals = 120;
constexpr int kAnimeRating = 136;
constexpr int kMovieHeadings = 152;
constexpr int kMovieValues = 168;
constexpr int kSerialBottom = 184;
// Three 16-pixel rows below the frame's top: 8 + 48.
constexpr int kShortBottom = 56;
// Column edges: the top rows' heading, value and right-hand cells (the
// four-cell rows put a second heading in the value cell); the volume table;
// the movie rows.
constexpr int kHeadingEnd = 54;
constexpr int kSecondHeading = 140;
constexpr int kRightStart = 182;
constexpr int kVolumeEnd = 51;
constexpr int kPriceEnd = 87;
constexpr int kSoldEnd = 185;
constexpr int kAudienceEnd = 150;
// The panels' texts are a point smaller than the window's: the longest
// magazine name and a two-digit rank share one row.
constexpr int kPanelFontSize = 8;

// Right-aligned amounts stand this far from the line on their right.
constexpr int kPad = 2;  // between a right-aligned amount and its cell's edge

// MakeHeadingBar takes twips, so the panels' pixel grid is converted here.
int Tw(int pixels) { return pixels * platform::kTwipsPerPixel; }

using platform::Q;

void Set(QLabel* label, const std::string& text) { label->setText(Q(text)); }

enum class Align { Centre, Right };

// A value cell from x1 to x2 in the row whose top line is at `top`.
QLabel* Cell(QWidget* panel, int x1, int x2, int top, Align align = Align::Centre) {
  // The label belongs to `panel` (or to a volume block), and the caller keeps the pointer to fill
  // it.
  auto* label = new QLabel(panel);
  // Inside the lines on either side; the frame's are wider.
  const int left = x1 + (x1 == kFrameLeft ? kFrameWidth : 1);
  // A 1-pixel line at x2 is drawn from x2 onward, so x2 is already the edge; the right frame line
  // starts 2 pixels earlier, at 269.
  const int right = x2 == kFrameRight ? x2 - kFrameWidth : x2;
  if (align == Align::Right) {
    // For the sold cell from 87 to 185, left is 88 and the width is 185 - 88 - 2 = 95.
    label->setGeometry(left, top + kTextDrop, right - left - kPad, kTextHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  } else {
    label->setGeometry(left, top + kTextDrop, right - left, kTextHeight);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  // Transparent so the panel's white shows through behind the text.
  label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  return label;
}

}  // namespace

// ---------------------------------------------------------------- DetailPanel

class DetailPanel::Grid : public QWidget {
 public:
  // A child that covers the whole panel and paints its lines over the cells; mouse events pass
  // through it to what lies under.
  explicit Grid(DetailPanel* panel) : QWidget(panel), panel_(panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // A line with equal y ends is horizontal, filled `width` pixels tall from x1 to x2; any other
  // line is vertical, filled `width` pixels wide from y1 to y2.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int s = panel_->offset_;
    for (const Line& line : panel_->lines_) {
      // Each end moves on its own: with an offset of 28, a column line from 88 whose lower end
      // moves, ending at 136, is drawn from 88 to 164.
      const int y1 = line.y1 + (line.lowerStart ? s : 0);
      const int y2 = line.y2 + (line.lowerEnd ? s : 0);
      if (y1 == y2)
        painter.fillRect(line.x1, y1, line.x2 - line.x1, line.width, Qt::black);
      else
        painter.fillRect(line.x1, y1, line.width, y2 - y1, Qt::black);
    }
  }

 private:
  DetailPanel* panel_;
};

// The panel starts at the viewport's top-left corner; its height is changed later only by
// SetLowerOffset.
DetailPanel::DetailPanel(QWidget* parent, int height) : QWidget(parent), grid_(new Grid(this)) {
  platform::SetBackground(this, platform::kWhite);
  QFont small = font();
  small.setPointSize(kPanelFontSize);
  setFont(small);
  setGeometry(0, 0, kPanelWidth, height);
  grid_->setGeometry(rect());
}

void DetailPanel::AddLine(int x1, int y1, int x2, int y2, int width, bool lowerStart, bool lowerEnd) {
  lines_.push_back({x1, y1, x2, y2, width, lowerStart, lowerEnd});
  // Raised after every line, so the grid stays above the heading bars and cells made before it.
  grid_->raise();
}

// The control's y at this moment becomes its base, so it must already be placed; every later
// offset is added to that base.
void DetailPanel::MovesWithLowerRows(QWidget* control) { movers_.push_back({control, control->y()}); }

// Moving the controls and repainting happen only when the offset changes; the grid is resized with
// the panel, so lines below the old height can be painted.
void DetailPanel::SetLowerOffset(int offset, int height) {
  if (offset != offset_) {
    offset_ = offset;
    for (const Mover& mover : movers_) mover.control->move(mover.control->x(), mover.top + offset);
    grid_->update();
  }
  if (height != this->height()) {
    resize(width(), height);
    grid_->resize(size());
  }
}

// ---------------------------------------------------------------- Form11

Form11::Form11() : Form({.kind = platform::FormKind::Child, .trackOpen = true}) {
  setWindowTitle(QStringLiteral("今まで制作した漫画"));
  // The design size in twips, converted to pixels; Form_Load applies it again to the frame.
  resize(platform::Px(kDesignWidth), platform::Px(kDesignHeight));

  // The heading bar's shape and label go into the lists that Form_Load colours through
  // FillHeadingBars.
  auto band = platform::MakeHeadingBar(this, QStringLiteral("== 今まで制作した漫画の情報です  =="), Tw(8), Tw(8), Tw(385), Tw(17));
  Shape1.push_back(band.shape);
  Label[0] = band.label;

  List1 = new QListWidget(this);
  // List, viewport and scrollbar start 0 pixels tall; Form_Resize gives them the window's height.
  List1->setGeometry(kListLeft, kListTop, kListWidth, 0);
  // Clearing the list reports row -1, which must not refresh a panel.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) List1_Click();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

  Picture2 = new QFrame(this);
  Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Picture2->setLineWidth(kViewportBorder);
  platform::SetBackground(Picture2, platform::kWhite);
  Picture2->setGeometry(kViewportLeft, kListTop, kViewportWidth, 0);
  // Holds the panels; Form_Resize fits it to the viewport's contents rect, so a panel moved up by
  // the scrollbar is clipped inside the sunken border.
  viewportInside_ = new QWidget(Picture2);

  BuildSerialPanel();
  BuildOneShotPanel();
  BuildOwnWorkPanel();
  // No panel shows until a work is selected.
  for (DetailPanel* panel : Picture1) panel->hide();

  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setGeometry(kScrollLeft, kListTop, kScrollWidth, 0);
  // Nothing to scroll until a panel's height sets the range.
  VScroll1->setRange(0, 0);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { VScroll1_Change(value); });
  // A wheel line moves the panel as far as an arrow does: a volume row.
  platform::ScrollWithWheel(Picture2, VScroll1, kVolumeRowStep);

  // Made here but started only in Form_Load.
  Timer1 = platform::NewFormTimer(this, kTimerInterval, [this] { Timer1_Timer(); });
}

namespace {

// Builds a panel's cells and lines; `lower` marks what moves with the lower rows.
class PanelBuilder {
 public:
  // Holds only the panel and the form, so it can be returned from a function and used after.
  PanelBuilder(DetailPanel* panel, Form11& form) : panel_(panel), form_(form) {}

  // `rows` lets one heading span several rows, as 映画 spans the movie headings and values; the bar
  // and its label also go into the form's lists so that they are coloured.
  void Heading(const char* text, int x1, int x2, int top, int rows = 1, bool lower = false) {
    auto bar =
        platform::MakeHeadingBar(panel_, QString::fromUtf8(text), Tw(x1), Tw(top), Tw(x2 - x1), Tw(kRowHeight * rows));
    form_.Shape1.push_back(bar.shape);
    form_.Label10.push_back(bar.label);
    if (lower) {
      panel_->MovesWithLowerRows(bar.shape);
      panel_->MovesWithLowerRows(bar.label);
    }
  }
  QLabel* Value(int x1, int x2, int top, Align align = Align::Centre, bool lower = false) {
    QLabel* label = Cell(panel_, x1, x2, top, align);
    if (lower) panel_->MovesWithLowerRows(label);
    return label;
  }
  // Full width by default, from frame to frame.
  void Across(int y, int x1 = kFrameLeft, int x2 = kFrameRight, bool lower = false) {
    panel_->AddLine(x1, y, x2, y, 1, lower, lower);
  }
  // Each end moves separately, so a column can start among fixed rows and end among the moved
  // ones.
  void Down(int x, int y1, int y2, bool lowerStart = false, bool lowerEnd = false) {
    panel_->AddLine(x, y1, x, y2, 1, lowerStart, lowerEnd);
  }
  // The outer frame, its bottom line at `bottom`.
  void Frame(int bottom, bool lower = false) {
    panel_->AddLine(kFrameLeft, kFrameTop, kFrameRight, kFrameTop, kFrameWidth);
    panel_->AddLine(kFrameLeft, bottom, kFrameRight, bottom, kFrameWidth, lower, lower);
    panel_->AddLine(kFrameLeft, kFrameTop, kFrameLeft, bottom + kFrameWidth, kFrameWidth, false, lower);
    panel_->AddLine(kFrameRight - kFrameWidth, kFrameTop, kFrameRight - kFrameWidth, bottom + kFrameWidth, kFrameWidth,
                    false, lower);
  }

 private:
  DetailPanel* panel_;
  Form11& form_;
};

}  // namespace

// The five top rows and the volume headings stay put. One volume row is made at once, and
// everything from the totals row down is marked to move with the volume rows.
void Form11::BuildSerialPanel() {
  auto* panel = new DetailPanel(viewportInside_, kSerialPanelHeight);
  Picture1[kSerialPanel] = panel;
  PanelBuilder b(panel, *this);
  constexpr bool kLower = true;

  b.Heading("題名", kFrameLeft, kHeadingEnd, 8);
  Label1[0] = b.Value(kHeadingEnd, kRightStart, 8);
  Label4[0] = b.Value(kRightStart, kFrameRight, 8);
  b.Heading("連載期間", kFrameLeft, kHeadingEnd, 24);
  Label2[0] = b.Value(kHeadingEnd, kRightStart, 24);
  b.Heading("読者人気", kRightStart, kFrameRight, 24);
  b.Heading("掲載雑誌", kFrameLeft, kHeadingEnd, 40);
  Label3[0] = b.Value(kHeadingEnd, kRightStart, 40);
  Label3[8] = b.Value(kRightStart, kFrameRight, 40);
  b.Heading("原稿料", kFrameLeft, kHeadingEnd, 56);
  Label3[12] = b.Value(kHeadingEnd, kSecondHeading, 56, Align::Right);
  b.Heading("ｱﾆﾒ収入", kSecondHeading, kRightStart, 56);
  Label3[13] = b.Value(kRightStart, kFrameRight, 56, Align::Right);
  b.Heading("アニメ化", kFrameLeft, kHeadingEnd, 72);
  Label3[5] = b.Value(kHeadingEnd, kSecondHeading, 72);
  b.Heading("映画化", kSecondHeading, kRightStart, 72);
  Label3[6] = b.Value(kRightStart, kFrameRight, 72);

  b.Heading("巻数", kFrameLeft, kVolumeEnd, kVolumeHeadings);
  b.Heading("価格", kVolumeEnd, kPriceEnd, kVolumeHeadings);
  b.Heading("売上", kPriceEnd, kSoldEnd, kVolumeHeadings);
  b.Heading("在庫数", kSoldEnd, kFrameRight, kVolumeHeadings);
  // Needs Picture1[kSerialPanel], which was set just above, as the parent of its block.
  AddVolumeRow();

  b.Heading("合計売り上げ", kFrameLeft, kPriceEnd, kTotals, 1, kLower);
  Label3[9] = b.Value(kPriceEnd, kSoldEnd, kTotals, Align::Right, kLower);
  Label3[10] = b.Value(kSoldEnd, kFrameRight, kTotals, Align::Right, kLower);
  b.Heading("ｱﾆﾒ最終視聴率", kFrameLeft, kPriceEnd, kAnimeRating, 1, kLower);
  Label3[7] = b.Value(kPriceEnd, kFrameRight, kAnimeRating, Align::Centre, kLower);
  // The anime rating is the one bold value.
  QFont bold = Label3[7]->font();
  bold.setBold(true);
  Label3[7]->setFont(bold);
  b.Heading("映画", kFrameLeft, kHeadingEnd, kMovieHeadings, 2, kLower);
  b.Heading("観客動員数", kHeadingEnd, kAudienceEnd, kMovieHeadings, 1, kLower);
  b.Heading("合計興行収入", kAudienceEnd, kFrameRight, kMovieHeadings, 1, kLower);
  Label3[2] = b.Value(kHeadingEnd, kAudienceEnd, kMovieValues, Align::Right, kLower);
  Label3[11] = b.Value(kAudienceEnd, kFrameRight, kMovieValues, Align::Right, kLower);

  b.Frame(kSerialBottom, kLower);
  // kVolumeRows is the top line of the first volume row; the rows after it bring no lines of their
  // own.
  for (int y : {24, 40, 56, 72, kVolumeHeadings, kVolumeRows}) b.Across(y);
  for (int y : {kTotals, kAnimeRating, kMovieHeadings}) b.Across(y, kFrameLeft, kFrameRight, kLower);
  // Starts at kHeadingEnd because 映画 spans both movie rows.
  b.Across(kMovieValues, kHeadingEnd, kFrameRight, kLower);
  b.Down(kHeadingEnd, kFrameTop, kVolumeHeadings);
  // Only the 原稿料 and アニメ化 rows have a second heading at 140.
  b.Down(kSecondHeading, 56, kVolumeHeadings);
  b.Down(kRightStart, kFrameTop, kVolumeHeadings);
  // Under the volume headings: the sold column runs through the totals row, the volume column
  // stops where the totals heading begins, and the price column runs down to the movie rows.
  b.Down(kSoldEnd, kVolumeHeadings, kAnimeRating, false, kLower);
  b.Down(kVolumeEnd, kVolumeHeadings, kTotals, false, kLower);
  b.Down(kPriceEnd, kVolumeHeadings, kMovieHeadings, false, kLower);
  // Lie wholly among the lower rows, so both ends move.
  b.Down(kHeadingEnd, kMovieHeadings, kSerialBottom, kLower, kLower);
  b.Down(kAudienceEnd, kMovieHeadings, kSerialBottom, kLower, kLower);
}

namespace {

// The one-shot and own-work panels: a title row with the date, then two
// rows; the frame and the lines they share.
PanelBuilder StartShortPanel(Form11& form, QWidget* inside, int index) {
  // The panel's index in Picture1 and in the Label1 and Label4 slots is the same one.
  auto* panel = new DetailPanel(inside, kShortPanelHeight);
  form.Picture1[static_cast<size_t>(index)] = panel;
  PanelBuilder b(panel, form);
  b.Heading("題名", kFrameLeft, kHeadingEnd, 8);
  form.Label1[static_cast<size_t>(index)] = b.Value(kHeadingEnd, kRightStart, 8);
  form.Label4[static_cast<size_t>(index)] = b.Value(kRightStart, kFrameRight, 8);
  b.Frame(kShortBottom);
  b.Across(24);
  b.Across(40);
  b.Down(kHeadingEnd, kFrameTop, kShortBottom);
  // This column line covers only the title row; each panel adds its own below it.
  b.Down(kRightStart, kFrameTop, 24);
  return b;
}

// The row of the adoption and the money it brought: 採用 and 原稿料 with their values.
struct AdoptionRow {
  QLabel* adoption;
  QLabel* money;
};
// The row's two inner column lines are added here, one row tall; the lines across and the
// kHeadingEnd column come from StartShortPanel.
AdoptionRow MakeAdoptionRow(PanelBuilder& b, int top) {
  b.Heading("採用", kFrameLeft, kHeadingEnd, top);
  QLabel* adoption = b.Value(kHeadingEnd, kSecondHeading, top);
  b.Heading("原稿料", kSecondHeading, kRightStart, top);
  QLabel* money = b.Value(kRightStart, kFrameRight, top, Align::Right);
  b.Down(kSecondHeading, top, top + kRowHeight);
  b.Down(kRightStart, top, top + kRowHeight);
  return {adoption, money};
}

}  // namespace

void Form11::BuildOneShotPanel() {
  PanelBuilder b = StartShortPanel(*this, viewportInside_, kOneShotPanel);
  const AdoptionRow row = MakeAdoptionRow(b, 24);
  Label2[3] = row.adoption;
  Label2[1] = row.money;
  b.Heading("掲載雑誌", kFrameLeft, kHeadingEnd, 40);
  Label3[1] = b.Value(kHeadingEnd, kRightStart, 40);
  // Fixed text: the label is not kept.
  b.Value(kRightStart, kFrameRight, 40)->setText(QStringLiteral("読切漫画です"));
  b.Down(kRightStart, 40, kShortBottom);
}

void Form11::BuildOwnWorkPanel() {
  PanelBuilder b = StartShortPanel(*this, viewportInside_, kOwnWorkPanel);
  b.Heading("投稿雑誌", kFrameLeft, kHeadingEnd, 24);
  // No right-hand cell in this row: the magazine runs to the frame.
  Label3[3] = b.Value(kHeadingEnd, kFrameRight, 24);
  const AdoptionRow row = MakeAdoptionRow(b, 40);
  Label3[4] = row.adoption;
  Label2[2] = row.money;
}

// The row's index is the number of rows made so far; rows are only ever added.
void Form11::AddVolumeRow() {
  const int row = static_cast<int>(Label6.size());
  // Row 30 lies in block 1 (30 / 25), whose top is kVolumeRows plus 25 row steps.
  const int blockTop = kVolumeRows + kVolumeRowStep * kRowsPerBlock * (row / kRowsPerBlock);
  // A new block every 25 rows, 25 row steps tall, transparent to the mouse like the grid.
  if (row % kRowsPerBlock == 0) {
    auto* block = new QWidget(Picture1[kSerialPanel]);
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    block->setGeometry(0, blockTop, kPanelWidth, kVolumeRowStep * kRowsPerBlock);
    // Shown by hand, since a child added to a panel already on screen stays hidden otherwise; the
    // same goes for the cells below.
    block->show();
    volumeBlocks_.push_back(block);
  }
  QWidget* block = volumeBlocks_.back();
  // The row's text stands at 107 + 14 × row in the panel.
  const int top = kFirstVolumeText + kVolumeRowStep * row - kTextDrop - blockTop;
  Label6.push_back(Cell(block, kFrameLeft, kVolumeEnd, top));
  Label7.push_back(Cell(block, kVolumeEnd, kPriceEnd, top, Align::Right));
  Label8.push_back(Cell(block, kPriceEnd, kSoldEnd, top, Align::Right));
  Label9.push_back(Cell(block, kSoldEnd, kFrameRight, top, Align::Right));
  for (QLabel* cell : {Label6.back(), Label7.back(), Label8.back(), Label9.back()}) cell->show();
}

void Form11::Form_Load() {
  GameState& g = State();
  QWidget* frame = Frame();
  // The frame gets the design size, then is narrowed if it opens at kArchiveWideAtLoad twips or
  // wider.
  frame->resize(platform::Px(kDesignWidth), platform::Px(kDesignHeight));
  // Narrowed first if it opens too wide; the fixed width then holds it at 428.
  if (platform::Twips(frame->width()) >= kArchiveWideAtLoad)
    frame->resize(platform::Px(kArchiveLoadWidth), frame->height());
  platform::FixWidth(frame, kArchiveWidth, kArchiveMinTrackHeight);
  platform::PlaceInsideArea(SubWindow(), frame->height());
  platform::SetBackground(this, platform::BackgroundForColorCount(platform::ScreenColorCount(this)));
  // No panel is marked shown until a row is selected.
  g.FormSlot[form::kArchive].Param = kNoPanel;
  platform::FillHeadingBars(Shape1);
  FillList();
  // Selecting row 0 reports the row change, and that runs List1_Click, which shows and fills the
  // first work's panel.
  if (g.MangaCount >= 1) List1->setCurrentRow(0);
  Form_Resize();
  Timer1->start();
}

void Form11::Form_Unload() {
  // Requests raised from now on wait for the next time the window opens.
  Timer1->stop();
}

void Form11::FillList() {
  const GameState& g = State();
  // At most the capacity of the work table, whatever the count says.
  const long long count = std::min(g.MangaCount.Index(), kMangaWorkCapacity);
  List1->clear();
  QStringList titles;
  for (long long w = 0; w < count; ++w) titles.push_back(Q(g.MangaWork[w].Title.Str()));
  // Added all at once rather than one item at a time.
  List1->addItems(titles);
}

void Form11::List1_Click() {
  GameState& g = State();
  const int row = List1->currentRow();
  if (row < 0) return;
  // Works whose state maps to no panel leave the panel and scroll as they were.
  const int panel = PanelForState(g.MangaWork[row].State);
  if (panel != kNoPanel) {
    ShowOnly(panel);
    // Moved by hand too: when the scrollbar is already at 0, setValue reports nothing and the
    // panel would stay moved.
    Picture1[panel]->move(0, 0);
    VScroll1->setValue(0);
  }
  FormReDisplay11();
  // Sets the scroll range for the panel just chosen.
  Form_Resize();
}

void Form11::List1_DblClick() { OpenWorkCard(List1->currentRow()); }

void Form11::Timer1_Timer() {
  // With no works the requests wait for the first one.
  if (State().MangaCount <= 0) return;
  // Needs a current work, so it runs only once the count is positive.
  ServeRefreshRequests();
}

void Form11::Rebuild() {
  const int row = List1->currentRow();
  // The scroll is kept before the list is refilled, since selecting a row resets it to 0.
  RememberArchiveScroll(VScroll1->value());
  FillList();
  // The row to select in the refilled list, from the old row and the new count; a negative one
  // selects nothing.
  const int next = RowAfterRefill(row, List1->count());
  if (next >= 0) List1->setCurrentRow(next);
  // Restored after the selection, which would otherwise leave it at 0.
  VScroll1->setValue(RememberedArchiveScroll());
  Form_Resize();
}

void Form11::Redraw() { FormReDisplay11(); }

// Moves the shown panel up by `value` pixels; nothing moves with no works or no valid panel index.
void Form11::VScroll1_Change(int value) {
  const GameState& g = State();
  const long long panel = g.FormSlot[form::kArchive].Param.Index();
  if (g.MangaCount < 1 || panel < 0 || panel >= static_cast<long long>(Picture1.size())) return;
  Picture1[static_cast<size_t>(panel)]->move(0, -value);
}

void Form11::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  Form_Resize();
}

// In a sub-window the frame's state is the one that counts.
bool Form11::Minimised() {
  QMdiSubWindow* frame = SubWindow();
  return frame ? frame->isMinimized() : isMinimized();
}

void Form11::Form_Resize() {
  // Sizes taken while minimised would shrink the controls to nothing.
  if (Minimised()) return;
  QWidget* frame = Frame();
  // The frame is grown to the least height that FitArchiveHeight allows for its current height,
  // never shrunk.
  const int least = platform::Px(FitArchiveHeight(platform::Twips(frame->height())));
  if (frame->height() < least) frame->resize(frame->width(), least);
  // The list's height comes from the form's height; the viewport and scrollbar match it.
  const int list = ArchiveListHeight(height());
  List1->resize(kListWidth, list);
  Picture2->resize(kViewportWidth, List1->height());
  VScroll1->resize(kScrollWidth, List1->height());
  viewportInside_->setGeometry(Picture2->contentsRect());
  const long long panel = State().FormSlot[form::kArchive].Param.Index();
  if (panel < 0 || panel >= static_cast<long long>(Picture1.size())) return;
  // The scroll range needs the shown panel's height, so it is left alone while no panel is shown.
  SetScrollRange(Picture1[static_cast<size_t>(panel)]->height());
}

void Form11::SetScrollRange(int panelHeight) {
  // The maximum is always set; the steps only when the range says so.
  const ArchiveScrollRange range = ScrollRangeFor(panelHeight, Picture2->height());
  VScroll1->setMaximum(range.maximum);
  if (!range.setsSteps) return;
  VScroll1->setPageStep(range.largeChange);
  VScroll1->setSingleStep(range.smallChange);
}

void Form11::ShowOnly(int panel) {
  // The visible panel and Param change together; the scroll and resize handlers trust Param to
  // name the panel on screen.
  for (size_t i = 0; i < Picture1.size(); ++i) Picture1[i]->setVisible(static_cast<int>(i) == panel);
  State().FormSlot[form::kArchive].Param = panel;
}

void Form11::FormReDisplay11() {
  const GameState& g = State();
  if (g.MangaCount <= 0) return;
  // A work exists but nothing is selected, so the list is filled and row 0 selected first.
  if (List1->currentRow() < 0) {
    // Filling the list selects row 0, which shows it; it is then shown again here.
    FillList();
    List1->setCurrentRow(0);
  }
  const int work = List1->currentRow();
  if (work < 0) return;
  // Each Describe result is applied to its own panel, which Apply then shows.
  switch (PanelForState(g.MangaWork[work].State)) {
    case kSerialPanel:
      Apply(DescribeSerial(work));
      break;
    case kOneShotPanel:
      Apply(DescribeOneShot(work));
      break;
    case kOwnWorkPanel:
      Apply(DescribeOwnWork(work));
      break;
    default:
      break;
  }
}

void Form11::Apply(const SerialDetail& d) {
  ShowOnly(kSerialPanel);
  Set(Label1[0], d.title);
  Set(Label3[8], d.rank);
  Set(Label3[12], d.fee);
  Set(Label2[0], d.period);
  Set(Label3[0], d.magazine);
  Set(Label4[0], d.episodes);
  Set(Label3[5], d.anime);
  Set(Label3[7], d.animeRating);
  Set(Label3[13], d.animeIncome);
  Set(Label3[6], d.movie);
  Set(Label3[2], d.audience);
  Set(Label3[11], d.boxOffice);

  // Rows are never removed, so the rows past this work's volumes are blanked: a 3-volume work
  // shown after a 30-volume one clears 27 rows.
  static const VolumeRowText kEmptyRow;
  while (Label6.size() < d.volumes.size()) AddVolumeRow();
  for (size_t i = 0; i < Label6.size(); ++i) {
    const VolumeRowText& row = i < d.volumes.size() ? d.volumes[i] : kEmptyRow;
    Set(Label6[i], row.volume);
    Set(Label7[i], row.price);
    Set(Label8[i], row.sold);
    Set(Label9[i], row.stock);
  }
  Set(Label3[9], d.totalSold);
  Set(Label3[10], d.stock);
  // The lower rows move below the last volume row, and the panel takes its new height.
  Picture1[kSerialPanel]->SetLowerOffset(d.lowerOffset, d.height);
  // Set again here because Form_Resize may have read the panel's old height.
  SetScrollRange(d.height);
}

// Only the values change; the panel's height and rows are fixed.
void Form11::Apply(const OneShotDetail& d) {
  ShowOnly(kOneShotPanel);
  Set(Label1[1], d.title);
  Set(Label4[1], d.date);
  Set(Label2[3], d.adoption);
  Set(Label2[1], d.fee);
  Set(Label3[1], d.magazine);
}

void Form11::Apply(const OwnWorkDetail& d) {
  ShowOnly(kOwnWorkPanel);
  Set(Label1[2], d.title);
  Set(Label4[2], d.date);
  Set(Label3[3], d.magazine);
  Set(Label3[4], d.adoption);
  Set(Label2[2], d.prize);
}

namespace {
// Registers the window with RegisterForm under form::kArchive when the program starts.
const bool registered = platform::RegisterForm<Form11>(form::kArchive);
}

}  // namespace koratsu
