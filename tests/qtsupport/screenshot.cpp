/*
 * Takes the documentation's pictures of scenes, one at a time. A Screenshot matches the
 * KORATSU_SCREENSHOT variable against its scene's names. On a match it pins the computer's clock
 * and lets the windows' timers tick by real time. Take and TakeOverModal then settle the desktop,
 * grab the screen under the visible windows and save it as a PNG through Save and Path.
 * StartSceneGame and SceneGame give each scene the same freshly started game.
 */
#include "qtsupport/screenshot.h"

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "state/game_state.h"
#include "ui/ui.h"

namespace koratsu::testing {

namespace {

// Long enough for a window manager to map, frame and place a window, and for
// the main window's resize once its frame is known.
constexpr int kSettleMilliseconds = 800;

// An unset or empty KORATSU_SCREENSHOT_DIR falls back to the current folder, so a name "x" becomes
// "<folder>/x.png".
std::string Path(const std::string& name) {
  const char* folder = std::getenv("KORATSU_SCREENSHOT_DIR");
  const QDir dir(folder && *folder ? QString::fromLocal8Bit(folder) : QDir::currentPath());
  return dir.filePath(QString::fromStdString(name + ".png")).toStdString();
}

}  // namespace

// Only an exact match of the variable against one of `names` sets asked_, while the hint lists
// every name. Without a match the constructor returns before touching the clock, so a skipped
// scene changes nothing.
Screenshot::Screenshot(std::initializer_list<std::string> names) {
  const char* asked = std::getenv("KORATSU_SCREENSHOT");
  hint_ = "set KORATSU_SCREENSHOT to";
  for (const std::string& name : names) {
    hint_ += " " + name;
    if (asked && name == asked) asked_ = name;
  }
  hint_ += " (and KORATSU_SCREENSHOT_DIR to a folder) for this scene's picture";
  if (!Asked()) return;
  // The RealTicks are taken before settling so that the form timers run while the desktop frames
  // the windows.
  realTicks_.emplace();
  SetComputerClock(&clock_);
  Settle();
}

// The clock is undone only when the constructor set it, so an unasked Screenshot leaves another
// one's clock alone.
Screenshot::~Screenshot() {
  if (Asked()) SetComputerClock(nullptr);
}

void Screenshot::Settle() { ProcessEvents(kSettleMilliseconds); }

// Each visible top-level frame is joined to the window's own frame, so a dialog reaching past the
// main window stays in the picture. The union is then cut to the window's screen so the grab never
// asks for pixels off that screen.
void Screenshot::Take(const QWidget& window) const {
  if (!Asked()) return;
  Settle();
  QRect area = window.frameGeometry();
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other->isVisible()) area |= other->frameGeometry();
  QScreen* screen = window.screen();
  area &= screen->geometry();
  Save(screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage());
}

void Screenshot::Save(const QImage& picture) const {
  if (!Asked()) return;
  const std::string path = Path(asked_);
  EXPECT_TRUE(picture.save(QString::fromStdString(path))) << path;
}

// The script exists before the form opens, because its poll timer must run inside the modal loop.
// Unloading the form inside the action ends that loop, so `open` or Show returns.
void Screenshot::TakeOverModal(int form, const QWidget& window, const std::function<void(platform::Form&)>& prepare,
                               const std::function<void()>& open) const {
  ModalScript script;
  script.When(form, [&](platform::Form& shown) {
    if (prepare) prepare(shown);
    Take(window);
    ui::Unload(form);
  });
  if (open) {
    open();
  } else {
    ui::Show(form, ui::Modal);
  }
}

// The first clock event is run by hand so the caption shows the date; stopping Timer1 right after
// keeps the scene from moving on.
void StartSceneGame(MDIForm1& main, const std::string& name) {
  ClearGameState();
  main.GameOn();
  State().PlayerSei = name;
  State().CaptionRefresh = 1;
  main.Timer1_Timer();
  main.Timer1->stop();
}

// The main window is shown and settled before the game starts, so the game is drawn at the
// window's designed size within its frame.
SceneGame::SceneGame(const std::string& name) {
  main.show();
  Screenshot::Settle();
  StartSceneGame(main, name);
}

}  // namespace koratsu::testing
