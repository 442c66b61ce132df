/*
 * Shows the game-clear ending: a heading bar over a white viewport, where a read-only block of the
 * ending lines is moved by a timer, and a close button that stays disabled until the scroll is
 * done. The constructor builds the widgets and the timer, and Form_Load starts the timer. Each
 * tick lets ScrollEnding set the text's new top and say whether the button may be enabled. The
 * button ends the game through EndTheGame.
 */
#include "publishing/windows/ending_window.h"

#include <QFont>
#include <QScrollBar>

#include "platform/colors.h"
#include "platform/heading_bar.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "publishing/game_end.h"
#include "publishing/windows/game_over_window.h"
#include "ui/forms.h"

namespace koratsu {

namespace {

constexpr int kViewportWidth = 3135;  // twips
constexpr int kViewportHeight = 1575;

}  // namespace

Form17::Form17() : Form({.removeCloseItem = true, .pauseClock = true}) {
  setWindowTitle(QStringLiteral("エンディング"));
  // The client is the viewport plus 120 twips on each side.
  platform::SetFixedClientSize(this, kViewportWidth + 240, 2790);
  auto heading = platform::MakeHeadingBar(this, QStringLiteral("== ゲームクリアしました =="), 120, 120, kViewportWidth, 330);
  Shape1 = heading.shape;
  Label3 = heading.label;

  Picture1 = new QWidget(this);
  platform::Place(Picture1, 120, 570, kViewportWidth, kViewportHeight);
  platform::SetBackground(Picture1, platform::kWhite);

  Text1 = new QPlainTextEdit(Picture1);
  Text1->setGeometry(0, kEndingTextTop, Picture1->width(), kEndingTextHeight);
  Text1->setFrameStyle(QFrame::NoFrame);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setReadOnly(true);
  // With scroll bars, focus and interaction all off, the text moves only when the timer shifts the
  // widget itself.
  Text1->setFocusPolicy(Qt::NoFocus);
  Text1->setTextInteractionFlags(Qt::NoTextInteraction);
  // Small enough that the lines fit the narrow viewport.
  QFont font = Text1->font();
  font.setPointSize(8);
  Text1->setFont(font);
  platform::SetBackground(Text1->viewport(), platform::kWhite);
  QStringList lines;
  for (const char* line : EndingLines()) lines << platform::Q(line);
  Text1->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

  Command1 = new QPushButton(QStringLiteral("閉じる"), this);
  // Centred under the viewport: 120 + (3135 − 1200) / 2 = 1087 twips from the left.
  platform::Place(Command1, 120 + (kViewportWidth - 1200) / 2, 2265, 1200, 390);
  Command1->setEnabled(false);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  Timer1 = platform::NewFormTimer(this, kTimerInterval, [this] { Timer1_Timer(); });
}

void Form17::Form_Load() {
  platform::SetBackground(this, platform::BackgroundForColorCount(platform::ScreenColorCount(this)));
  platform::FillHeadingBars(std::span(&Shape1, 1));
  Timer1->start();
}

void Form17::Timer1_Timer() {
  int top = Text1->y();
  // top goes in as the text's current top, and the widget is moved to whatever it holds
  // afterwards. The timer is never stopped here, so ticks go on after the button is enabled.
  if (ScrollEnding(top, Text1->height())) Command1->setEnabled(true);
  Text1->move(Text1->x(), top);
}

void Form17::Command1_Click() { EndTheGame(*this); }

namespace {
const bool registered = platform::RegisterForm<Form17>(form::kEnding);
}  // namespace

}  // namespace koratsu
