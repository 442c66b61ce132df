/*
 * Form18 reports a finished delivery and closes on its one button. Form_Load reads the mode from
 * the delivery form slot. In serial mode, DeliverSerialEpisode supplies the caption, text, outcome
 * and layout. Otherwise DeliverRequestedOneShot supplies the text for the compact layout. The wide
 * layout shows a NextEpisodePanel, and this window's timer drives its held buttons while planning_
 * is set. 送る books the next episode when planning, unloads, reports DeliverySent and then runs the
 * milestone check.
 */
#include "production/windows/delivery_window.h"

#include <QFrame>

#include "platform/colors.h"
#include "platform/heading_bar.h"
#include "platform/panels.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "production/delivery.h"
#include "production/next_episode.h"
#include "production/serial_delivery.h"
#include "production/serial_milestones.h"
#include "state/game_state.h"
#include "ui/forms.h"

namespace koratsu {

namespace {

// The compact layout, twips: a window of 2985 by 2160 with its frame.
constexpr int kCompactWidth = 2895;
constexpr int kCompactHeight = 1785;
constexpr int kMargin = 120;
constexpr int kFrameWidth = 2655;  // the heading's frame and the text panel
constexpr int kTextLeft = 120;     // the text inside its panel, and the heading over its frame
constexpr int kTextWidth = 2415;
constexpr int kHeadingTop = 120;
constexpr int kHeadingHeight = 255;
constexpr int kPanelTop = 480;
constexpr int kPanelHeight = 720;
constexpr int kTextTop = 60;
constexpr int kTextHeight = 600;
constexpr int kButtonLeft = 780;
constexpr int kButtonTop = 1320;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;

// The wide layout, twips: a window of 4095 by 3390 with its frame, the
// points panel between the text and 送る.
constexpr int kWideWidth = 4005;
constexpr int kWideHeight = 3015;
// Worked: 4005 - 2 × 120 = 3765 for the frame, and 3765 - 2 × 120 = 3525 for the text inside it.
constexpr int kWideFrameWidth = kWideWidth - 2 * kMargin;
constexpr int kWideTextWidth = kWideFrameWidth - 2 * kTextLeft;
constexpr int kWidePanelTop = 450;
constexpr int kWidePanelHeight = 600;
constexpr int kWideTextHeight = 480;
constexpr int kPointsTop = 1125;
constexpr int kWideButtonTop = 2625;
constexpr int kWideButtonHeight = 330;

using platform::Q;

}  // namespace

// Every control is built once here, and the two layouts only move and resize them. The final
// compact layout gives the window a size before Form_Load runs.
Form18::Form18() : Form({.removeCloseItem = true, .pauseClock = true}) {
  setWindowTitle(QStringLiteral("読切漫画を送る"));

  auto heading = platform::MakeHeadingBar(this, QStringLiteral("== 完成した漫画を送ります  =="), kMargin, kHeadingTop,
                                          kFrameWidth, kHeadingHeight);
  // The shape is kept in Shape1 so that FillHeadingBars can paint it on load and UseWideLayout can
  // widen Shape1[0].
  Shape1.push_back(heading.shape);
  Label3 = heading.label;
  // The label is placed at 120 + 120 = 240 with width 2415, so it ends 120 twips inside the
  // 2655-wide frame that starts at 120.
  platform::Place(Label3, kMargin + kTextLeft, kHeadingTop, kTextWidth, kHeadingHeight);

  Picture1 = platform::SunkenPanel(this, kMargin, kPanelTop, kFrameWidth, kPanelHeight);
  platform::SetBackground(Picture1, platform::kWhite);
  // Only slot 1 of Label1 belongs to this window. Slots 0, 2 and 3 are the panel's labels, aliased
  // below.
  Label1[1] = new QLabel(Picture1);
  platform::Place(Label1[1], kTextLeft, kTextTop, kTextWidth, kTextHeight);
  Label1[1]->setWordWrap(true);
  Label1[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Command1 = new QPushButton(QStringLiteral("送る"), this);
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Picture3 = new NextEpisodePanel(this);
  // The panel's size is given in pixels, and Place takes twips, so each side is multiplied by
  // kTwipsPerPixel.
  platform::Place(Picture3, kMargin, kPointsTop, NextEpisodePanel::kWidth * platform::kTwipsPerPixel,
                  NextEpisodePanel::kHeight * platform::kTwipsPerPixel);
  Picture3->hide();
  // These Label1 entries point at labels owned by Picture3, so they share its visibility.
  for (size_t i : {0, 2, 3}) Label1[i] = Picture3->Label1[i];

  Timer1 = platform::NewFormTimer(this, kTimerInterval, [this] { Timer1_Timer(); });

  UseCompactLayout();
}

void Form18::UseCompactLayout() {
  platform::SetFixedClientSize(this, kCompactWidth, kCompactHeight);
  platform::Place(Command1, kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight);
  Picture3->hide();
}

void Form18::UseWideLayout() {
  platform::SetFixedClientSize(this, kWideWidth, kWideHeight);
  Shape1[0]->resize(platform::Px(kWideFrameWidth), Shape1[0]->height());
  platform::Place(Label3, kMargin + kTextLeft, kHeadingTop, kWideTextWidth, kHeadingHeight);
  platform::Place(Picture1, kMargin, kWidePanelTop, kWideFrameWidth, kWidePanelHeight);
  platform::Place(Label1[1], kTextLeft, kTextTop, kWideTextWidth, kWideTextHeight);
  // The button is centred: (4005 - 1335) / 2 = 1335.
  platform::Place(Command1, (kWideWidth - kButtonWidth) / 2, kWideButtonTop, kButtonWidth, kWideButtonHeight);
  Picture3->show();
}

void Form18::Form_Load() {
  platform::FillHeadingBars(Shape1);
  OpenDelivery();
  // mode_ is stored so that the timer and the button can branch later without rereading the slot.
  mode_ = static_cast<int>(State().FormSlot[form::kDelivery].Mode.Index());
  if (mode_ == delivery_mode::kSerial) {
    LoadSerial();
  } else {
    LoadOneShot();
  }
  Command1->setFocus();
  Timer1->start();
}

void Form18::LoadOneShot() {
  setWindowTitle(QStringLiteral("読切漫画を送る"));
  Label1[1]->setText(Q(DeliverRequestedOneShot()));
  UseCompactLayout();
}

void Form18::LoadSerial() {
  const SerialDeliveryView view = DeliverSerialEpisode();
  setWindowTitle(Q(view.caption));
  Label1[1]->setText(Q(view.text));
  // planning_ is true only for the NextEpisode outcome. It gates both the timer ticks and the
  // booking on 送る.
  planning_ = view.outcome == SerialDeliveryOutcome::NextEpisode;
  if (!view.wide) {
    UseCompactLayout();
    return;
  }
  UseWideLayout();
  // ShowRows runs after the resize, so the panel fills its rows in its final place.
  Picture3->ShowRows();
}

void Form18::Timer1_Timer() {
  // The points panel's held buttons, in the serial mode only.
  if (mode_ != delivery_mode::kSerial || !planning_) return;
  Picture3->Timer1_Timer();
}

void Form18::Command1_Click() {
  if (mode_ == delivery_mode::kSerial && planning_) BookNextEpisode();
  Unload();
  DeliverySent();
  // Once the window is gone, a serial's milestone is celebrated.
  CelebrateSerialMilestone();
}

// Stopping the timer keeps ticks from reaching the points panel after the window has gone.
void Form18::Form_Unload() { Timer1->stop(); }

namespace {
// The call runs during static initialisation and maps form::kDelivery to Form18. The bool exists
// only so the call can be made at namespace scope.
const bool registered = platform::RegisterForm<Form18>(form::kDelivery);
}  // namespace

}  // namespace koratsu
