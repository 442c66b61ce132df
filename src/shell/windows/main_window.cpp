/*
 * Builds the program's main MDI window: a toolbar strip on top, an MDI area that centres a
 * background picture, and a status line. It also runs the game clock and keeps the menus and
 * toolbars in step with the game. The constructor builds widgets, menus and toolbar, registers the
 * window as the main one, and only then runs MDIForm_Load, which places it and resets the game.
 * One instance pointer serves Instance(). SetTutorialMenus and SetGameMenus share two flags that
 * decide together whether saving is offered.
 */
#include "shell/windows/main_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/colors.h"
#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/placement.h"
#include "platform/qt_strings.h"
#include "platform/twips.h"
#include "production/adaptation.h"
#include "publishing/novel_permission.h"
#include "shell/game_flow.h"
#include "shell/settings.h"
#include "state/game_state.h"
#include "ui/forms.h"
#include "ui/ui.h"

namespace koratsu {

namespace {

// Set by the constructor and cleared only by the destructor of that same window.
MDIForm1* instance = nullptr;

// The designed outer size, frame included, turned into pixels by PlaceOnScreen.
constexpr int kOuterWidth = 8640;   // twips
constexpr int kOuterHeight = 6900;  // twips
constexpr int kToolbarHeight = 405;
constexpr int kStatusBarHeight = 300;

// The docked toolbar strip: a grey line along its top edge and a white one below it.
class ToolbarStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(platform::VbColor(platform::kDarkGrey));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(platform::VbColor(platform::kWhite));
    painter.drawLine(0, 1, width(), 1);
  }
};

using platform::Q;

}  // namespace

// ---------------------------------------------------------------- MdiClient

MdiClient::MdiClient(QWidget* parent) : QMdiArea(parent), surround_(palette().color(QPalette::Dark)) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MdiClient::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // Around a picture smaller than the area, the colour of its edge.
  surround_ = picture.isNull() ? palette().color(QPalette::Dark) : picture.toImage().pixelColor(0, 0);
  // The picture is painted on the viewport, so the viewport is what must repaint.
  viewport()->update();
}

// Fills the whole viewport, then centres the picture. For an 800-pixel-wide area and a 640-pixel
// picture, x = 80. A picture larger than the area gets a negative offset and is cut evenly on both
// sides.
void MdiClient::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  QRect area = viewport()->rect();
  painter.fillRect(area, surround_);
  if (picture_.isNull()) return;
  QPoint at((area.width() - picture_.width()) / 2, (area.height() - picture_.height()) / 2);
  painter.drawPixmap(at, picture_);
}

// ---------------------------------------------------------------- MDIForm1

MDIForm1::MDIForm1() {
  instance = this;
  setWindowIcon(QIcon(platform::FormPicture(form::kMDIForm1, QStringLiteral("Icon"))));

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Picture1 = new ToolbarStrip(body);
  Picture1->setAutoFillBackground(true);
  Client = new MdiClient(body);
  Picture2 = new QWidget(body);
  Picture2->setAutoFillBackground(true);
  Picture2->setFixedHeight(platform::Px(kStatusBarHeight));
  Label1 = new QLabel(Picture2);
  // Placed in pixels, not twips.
  Label1->setGeometry(4, 0, 4000, platform::Px(kStatusBarHeight));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(Picture1);
  // The MDI area alone stretches, so it takes all height the strip and status line leave.
  layout->addWidget(Client, 1);
  layout->addWidget(Picture2);
  setCentralWidget(body);

  // Made but not started; SetClockRunning starts it and GameSpeedChange sets its interval.
  Timer1 = platform::NewFormTimer(this, shell::kDesignClockInterval, [this] { Timer1_Timer(); }, Qt::PreciseTimer);

  BuildMenus();
  BuildToolbar();
  platform::SetMainWindow(this);
  platform::Forms().SetMainWindow(this, Client);
  // Runs last, so the reset works on a window whose menus, toolbar and registration already exist.
  MDIForm_Load();
}

MDIForm1::~MDIForm1() {
  // The windows it owns go with it, without their unload steps: the program ends.
  if (instance == this) instance = nullptr;
  Timer1->stop();
  // Unregisters in the reverse order of the constructor's registration.
  platform::Forms().SetMainWindow(nullptr, nullptr);
  platform::SetMainWindow(nullptr);
}

MDIForm1* MDIForm1::Instance() { return instance; }

void MDIForm1::MDIForm_Load() {
  PlaceOnScreen();
  Picture1->setFixedHeight(platform::Px(kToolbarHeight));
  shell::SetProgramValues();
  ResetGame();
}

void MDIForm1::PlaceOnScreen() {
  platform::SetOuterSize(this, {platform::Px(kOuterWidth), platform::Px(kOuterHeight)});
  platform::CentreOnScreen(this);
}

void MDIForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the program's own first show places the window: a restore from
  // minimised leaves it where the player put it.
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  // The designed size is the outer one. Most desktops tell the frame's size
  // only once the window is on screen; where it is known already, the
  // window takes its place at once, before anything opens over it.
  if (frameGeometry().size() != size()) {
    PlaceOnScreen();
  } else {
    platform::OnceFramed(this, [this] { PlaceOnScreen(); });
  }
}

// Ends the application's event loop, and with it the program.
void MDIForm1::MDIForm_Unload() { QCoreApplication::quit(); }

void MDIForm1::closeEvent(QCloseEvent* event) {
  if (shell::ConfirmQuit()) {
    event->accept();
    MDIForm_Unload();
  } else {
    // An ignored close leaves the window open and the game running.
    event->ignore();
  }
}

// ---------------------------------------------------------------- public methods

void MDIForm1::ResetGame() { shell::ResetGame(*this); }

void MDIForm1::GameOn() { shell::GameOn(*this); }

void MDIForm1::GameSpeedChange() {
  const GameState& g = State();
  // An unknown speed gives no interval and leaves the menus and clock unchanged. GameSpeed 1, 2
  // and 3 check MSFast, MSMedi and MSSlow.
  std::optional<int> interval = shell::ClockInterval(g.GameSpeed);
  if (!interval) return;
  SetChecked("MSFast", g.GameSpeed == 1);
  SetChecked("MSMedi", g.GameSpeed == 2);
  SetChecked("MSSlow", g.GameSpeed == 3);
  // A running QTimer given a new interval is restarted with it.
  Timer1->setInterval(*interval);
}

void MDIForm1::ChangeKoukaon() {
  int choice = shell::KoukaonChoice();
  // Zero means no change; 1 checks MNyes and 2 checks MSno.
  if (choice == 0) return;
  SetChecked("MNyes", choice == 1);
  SetChecked("MSno", choice == 2);
}

void MDIForm1::ChangeKingaku() {
  int style = shell::ApplyKingakuHyouzi();
  // Zero means no change; 1 checks MJapanGold and 2 checks MSuiizi.
  if (style == 0) return;
  SetChecked("MJapanGold", style == 1);
  SetChecked("MSuiizi", style == 2);
}

void MDIForm1::ChangeToolStyle() {
  // Exactly one of the two toolbars shows during a game; the title screen
  // shows none, and the style waits there for the next game.
  bool docked = shell::ToolStyleDocked();
  bool game = State().GameActive == 1;
  // Docked: the tool window goes, and the strip shows only in a game. Otherwise the strip hides,
  // and the tool window opens modeless only in a game.
  if (docked) {
    ui::Unload(form::kToolWindow);
    Picture1->setVisible(game);
  } else {
    Picture1->hide();
    if (game) ui::Show(form::kToolWindow, ui::Modeless);
  }
  SetChecked("MToolBox", docked);
  SetChecked("MToolWindow", !docked);
}

void MDIForm1::SetTutorialMenus(bool tutorialRunning) {
  tutorialLocked_ = tutorialRunning;
  for (const char* name : {"MNewGame", "MChuutoRiaru", "MLoadGame"}) Menu(name)->setEnabled(!tutorialRunning);
  // MSaveGame needs both flags: a running game and no tutorial. SetGameMenus applies the same
  // rule, so whichever call comes last gives the same answer.
  Menu("MSaveGame")->setEnabled(!tutorialRunning && gameMenus_);
  // The save and load buttons are locked both on the strip and in the tool window, whose images
  // are matched by index.
  for (int index : {kSaveButton, kLoadButton}) {
    BSave[static_cast<size_t>(index)]->setEnabled(!tutorialRunning);
    if (auto* tools = platform::Forms().Find(form::kToolWindow)) {
      for (auto* image : tools->findChildren<ToolImage*>())
        if (image->Index() == index) image->setEnabled(!tutorialRunning);
    }
  }
}

// The names by which other windows call into this one.
platform::FormMethods MDIForm1::Methods() {
  return {
      {"ResetGame", [this] { ResetGame(); }},
      {"GameOn", [this] { GameOn(); }},
      {"Show", [this] { BringToFront(); }},
      {kNovelPermissionTalkCall, [] { ChosenNovelPermissionTalk(); }},
  };
}

// ---------------------------------------------------------------- the clock

void MDIForm1::Timer1_Timer() { clock_.Event(*this); }

// ---------------------------------------------------------------- shell::MainScreen

void MDIForm1::SetCaption(const std::string& text) { setWindowTitle(Q(text)); }

void MDIForm1::SetStatusLine(const std::string& text) { Label1->setText(Q(text)); }

void MDIForm1::BringToFront() {
  // Not while a modal window is open: the main window stays behind it.
  if (QApplication::activeModalWidget()) return;
  show();
  raise();
  activateWindow();
}

void MDIForm1::ShowBackground(shell::Background background) {
  Client->SetPicture(platform::LoadPicture(background == shell::Background::Title ? QStringLiteral("Graphic/Title.bmp")
                                                                                  : QStringLiteral("Graphic/kabe.bmp")));
}

// start() on an active timer would restart its countdown, so a running clock is left alone.
void MDIForm1::SetClockRunning(bool running) {
  if (!running) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    Timer1->start();
  }
}

void MDIForm1::PrepareToolbar() {
  for (const ToolButton& button : ToolButtons()) {
    auto k = static_cast<size_t>(button.index);
    // Each button takes the picture held by the entry just after it, so BSave must have an entry
    // past every button's index.
    BSave[k]->SetPicture(BSave[k + 1]->Picture());
  }
}

void MDIForm1::HideToolbar() { Picture1->hide(); }

void MDIForm1::SetGameMenus(bool gameRunning) {
  gameMenus_ = gameRunning;
  Menu("MSaveGame")->setEnabled(gameRunning && !tutorialLocked_);
  Menu("MKoudou")->setEnabled(gameRunning);
  Menu("MInfo")->setEnabled(gameRunning);
  Menu("MWindow")->setVisible(gameRunning);
}

shell::ChildView MDIForm1::ChildWindow(int form) {
  platform::Form* window = platform::Forms().Find(form);
  // A form that is not loaded gives the default view.
  if (!window) return {};
  QWidget* frame = window->Frame();
  // Inside the MDI area, active means the current subwindow; a top-level window asks for itself.
  bool active = window->SubWindow() ? Client->currentSubWindow() == window->SubWindow() : window->isActiveWindow();
  return {.loaded = true, .active = active, .minimised = frame->isMinimized(), .maximised = frame->isMaximized()};
}

void MDIForm1::ArrangeChild(int form, shell::ToggleAction action) {
  platform::Form* window = platform::Forms().Find(form);
  // Nothing happens for a form that is not loaded.
  if (!window) return;
  QWidget* frame = window->Frame();
  switch (action) {
    case shell::ToggleAction::Restore: frame->showNormal(); break;
    case shell::ToggleAction::Minimise: frame->showMinimized(); break;
    case shell::ToggleAction::Focus:
      if (QMdiSubWindow* sub = window->SubWindow()) {
        Client->setActiveSubWindow(sub);
      } else {
        frame->raise();
        frame->activateWindow();
      }
      break;
    case shell::ToggleAction::Show:
    // Show and Nothing make no change here.
    case shell::ToggleAction::Nothing: break;
  }
}

}  // namespace koratsu
