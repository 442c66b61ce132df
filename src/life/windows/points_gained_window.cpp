/*
 * Shows the points gained as a scrolling list of rows, each holding a name, the gain, value/cap
 * and a bar, animated by a timer. The constructor builds kRows hidden rows inside Picture1, which
 * slides inside Picture2 (clipping it) as the scroll bar moves. Form_Load shows as many rows as
 * PointsGainedRowCount reports and sets the scroll range from their height. Each tick advances the
 * animation with PointsGainedStep and redraws those rows, until Form_Unload stops the timer and
 * calls ClosePointsGained.
 */
#include "life/windows/points_gained_window.h"

#include "life/points_gained.h"
#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/heading_bar.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "ui/forms.h"

namespace koratsu {

namespace {

constexpr int kTimerInterval = 200;
constexpr int kBarWidth = 90;  // pixels
constexpr int kArrowStep = 7;  // pixels the scroll bar's arrows move the list
constexpr unsigned kListBackground = 0xFFFFFF;
constexpr unsigned kBarFrame = 0xC0C0C0;
constexpr unsigned kBarFill = 0xE08020;
constexpr unsigned kGainColor = 0x0000C0;

using platform::Q;

// Row parts are placed in pixels inside the list, not in twips. Each is one kRowPitch high and
// stays hidden until Form_Load shows its row.
QLabel* RowText(QWidget* list, int left, int width, int top, Qt::Alignment align) {
  auto* label = new QLabel(list);
  label->setGeometry(left, top, width, Form27::kRowPitch);
  label->setAlignment(align | Qt::AlignVCenter);
  label->hide();
  return label;
}

}  // namespace

Form27::Form27() : Form({.removeCloseItem = true, .pauseClock = true, .resumeRequestOnUnload = true}) {
  platform::SetFixedClientSize(this, 4800, 3030);

  const auto heading = platform::MakeHeadingBar(this, QString(), 120, 120, 4560, 360);
  Shape1[0] = heading.shape;
  LabelC[0] = heading.label;

  Picture2 = new QWidget(this);
  platform::Place(Picture2, 120, 600, 4320, 1800);
  platform::SetBackground(Picture2, kListBackground);
  Picture1 = new QWidget(Picture2);
  // The list starts 8 pixels high, and Form_Load sets its real height from the row count.
  Picture1->setGeometry(0, 0, Picture2->width(), 8);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  platform::Place(VScroll1, 4440, 600, 240, 1800);
  // With a range of 0 to 0 nothing scrolls until Form_Load widens it.
  VScroll1->setRange(0, 0);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  // A wheel line moves the list as far as an arrow does.
  platform::ScrollWithWheel(Picture2, VScroll1, kArrowStep);

  for (int r = 0; r < kRows; ++r) {
    // Row r sits at r × kRowPitch + kRowTop pixels down the list.
    const int top = r * kRowPitch + kRowTop;
    // The columns are in pixels: name 4–102, gain 102–134, value/cap 136–186, and the bar from
    // 192, kBarWidth wide.
    Label1[r] = RowText(Picture1, 4, 98, top, Qt::AlignLeft);
    Label2[r] = RowText(Picture1, 102, 32, top, Qt::AlignRight);
    QPalette gain = Label2[r]->palette();
    gain.setColor(QPalette::WindowText, platform::VbColor(kGainColor));
    Label2[r]->setPalette(gain);
    Label3[r] = RowText(Picture1, 136, 50, top, Qt::AlignRight);
    Shape10[r] = new platform::Shape(Picture1, kBarFrame);
    // The frame and the fill share a 9-pixel strip 3 pixels below the row top. The fill starts at
    // width 0 and ShowRow widens it.
    Shape10[r]->setGeometry(192, top + 3, kBarWidth, 9);
    Shape10[r]->hide();
    Shape[r] = new platform::Shape(Picture1, kBarFill);
    Shape[r]->setGeometry(192, top + 3, 0, 9);
    Shape[r]->hide();
  }

  Command1 = new QPushButton(QStringLiteral("閉じる"), this);
  platform::Place(Command1, 3480, 2520, 1200, 390);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Timer1 = platform::NewFormTimer(this, kTimerInterval, [this] { Timer1_Timer(); });
}

void Form27::Form_Load() {
  platform::FillHeadingBars(Shape1);
  LoadPointsGained();
  setWindowTitle(Q(PointsGainedCaption()));
  LabelC[0]->setText(Q(PointsGainedHeadline()));

  const int rows = PointsGainedRowCount();
  for (int r = 0; r < rows; ++r) {
    // The casts give the initializer list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(Label1[r]), static_cast<QWidget*>(Label2[r]),
                             static_cast<QWidget*>(Label3[r]), static_cast<QWidget*>(Shape10[r]),
                             static_cast<QWidget*>(Shape[r])})
      control->show();
    ShowRow(r);
  }
  // The 8 matches the constructor's starting height. For example, if the list is 100 pixels taller
  // than Picture2, the maximum is 100; if it is no taller, the maximum stays 0 and nothing
  // scrolls.
  const int listHeight = rows * kRowPitch + 8;
  Picture1->setFixedHeight(listHeight);
  if (listHeight > Picture2->height()) VScroll1->setMaximum(listHeight - Picture2->height());
  VScroll1->setPageStep(kRowPitch);
  VScroll1->setSingleStep(kArrowStep);
  Command1->setFocus();
  Timer1->start();
}

void Form27::ShowRow(int row) {
  // Rows outside the built kRows are ignored.
  if (row < 0 || row >= kRows) return;
  const PointsGainedRow shown = DescribePointsGainedRow(row);
  Label1[row]->setText(Q(shown.name));
  Label2[row]->setText(Q(shown.gain));
  Label3[row]->setText(Q(Join(shown.value, "/", shown.cap)));
  // The fill's width comes from value against cap, out of kBarWidth pixels.
  Shape[row]->setFixedWidth(static_cast<int>(platform::BarWidth(shown.value.Num(), shown.cap.Num(), kBarWidth)));
}

void Form27::Timer1_Timer() {
  PointsGainedStep();
  const int rows = PointsGainedRowCount();
  for (int r = 0; r < rows; ++r) ShowRow(r);
}

void Form27::Command1_Click() { Unload(); }

// Scrolling moves the inner list up by the scroll value: at 14, the first row's top sits 14 pixels
// above the visible area.
void Form27::VScroll1_Change() { Picture1->move(0, -VScroll1->value()); }

void Form27::Form_Unload() {
  Timer1->stop();
  ClosePointsGained();
}

namespace {
// The registration runs during static initialisation.
const bool registered = platform::RegisterForm<Form27>(form::kPointsGained);
}  // namespace

}  // namespace koratsu
