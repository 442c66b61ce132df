#pragma once
// Helpers for window tests: the player's part in modal windows, the Qt ui
// installed for a test, and the log lines a test wants to see.

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QString>

#include "platform/form.h"
#include "shell/windows/qt_ui.h"

class QComboBox;
class QLabel;
class QTimer;

// Points and rectangles in a failed check read as places on the screen.
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << "," << point.y(); }
inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace koratsu::testing {

// What the player does in modal windows, in the order they come up. Each
// action runs once its window is the active modal window. A modal window
// nobody acts on is closed after a few seconds and fails the test; an action
// whose window never came fails it when the script ends.
class ModalScript {
 public:
  ModalScript();
  ~ModalScript();
  ModalScript& When(int form, std::function<void(platform::Form&)> action);
  // The same for one of the toolkit's own modal windows, by its class: the
  // file dialog, a message box it shows (When<QMessageBox>(...)).
  template <class Window>
  ModalScript& When(std::function<void(Window&)> action) {
    return Add(Window::staticMetaObject.className(),
               [] { return static_cast<QWidget*>(qobject_cast<Window*>(QApplication::activeModalWidget())); },
               [action = std::move(action)](QWidget& window) { action(static_cast<Window&>(window)); });
  }
  // True once every action ran.
  bool Done() const;

 private:
  struct Step {
    std::string name;
    std::function<QWidget*()> find;  // the step's window, or nullptr while it is not up
    std::function<void(QWidget&)> action;
    bool ran = false;
  };
  ModalScript& Add(std::string name, std::function<QWidget*()> find, std::function<void(QWidget&)> action);
  void Poll();
  std::vector<Step> steps_;
  std::unique_ptr<QTimer> poll_;
  int idleTicks_ = 0;
};

// The Qt ui, installed for the life of a test; unloads every window at its end.
class QtUiScope {
 public:
  QtUiScope();
  ~QtUiScope();
  QtUi& Ui() { return ui_; }

 private:
  QtUi ui_;
  ui::Ui* previous_;
};

// The Qt ui, writing down the sounds it is asked for instead of playing them.
class SoundRecordingUi : public QtUi {
 public:
  void PlaySound(int kind) override { sounds.push_back(kind); }
  int Count(int kind) const;
  std::vector<int> sounds;
};

// Collects log lines for the life of a test.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& Lines() const { return lines_; }
  int Count(const std::string& part) const;

 private:
  std::vector<std::string> lines_;
};

// Windows that only tests register are numbered from here on, past every
// window of the game, so that none stands in for a game window.
constexpr int kFirstTestForm = 100;

// Lets Qt handle what is pending (deferred deletions, paint, timers due).
void ProcessEvents(int milliseconds = 0);

// Waits until `window`, just shown, has been placed again with the frame the
// desktop gave it (or the placement gave up waiting for one); a frame that
// never comes within a few seconds fails the test.
void WaitUntilPlacedWithFrame(QWidget* window);

// In a window test the game windows' timers (the clocks, the refresh
// timers) start, stop and keep their intervals, but time alone never makes
// them tick: no tick runs the game's rules between a test's steps, however
// busy the machine. A test that wants a tick asks for it here: one tick of
// started timer `timer`, as its interval running out would give it.
void Tick(QTimer* timer);

// The game windows' timers tick by real time while this lives (a picture of
// a scene as it runs).
class RealTicks {
 public:
  RealTicks();
  ~RealTicks();
  RealTicks(const RealTicks&) = delete;
  RealTicks& operator=(const RealTicks&) = delete;
};

// Every registered window that stands on its own, loaded in turn, handed to
// `check` with its number, and unloaded; the main window's children are passed over.
void ForEachOwnWindow(const std::function<void(int number, platform::Form& window)>& check);

// The left mouse button pressed, moved or released at `at` over `target`
// (held but on release).
void LeftMouse(QWidget* target, QEvent::Type type, QPoint at = QPoint(4, 4));

// The player's mouse on a drop-down list: the focus comes to it from a click,
// as it does when the player clicks it (the list opens); then entry `row` of
// the open list is clicked.
void ClickIntoList(QComboBox* box);
void ClickListEntry(QComboBox* box, int row);
// Whether the list of `box` is open.
bool ListOpen(const QComboBox* box);

// Keys held down together and let go, as the keyboard gives them: pressed in
// order and released in the reverse order, each through the window system's
// way into the application (shortcuts first, then the focus and the
// application's filters), at the open menu or else the active window.
// Control, Shift and Alt count as held from their press to their release.
void PressKeys(std::initializer_list<int> keys);

// The desktop's close request, as the close box or Alt+F4 sends it.
void PressCloseBox(QWidget* window);

// The mouse wheel turned over `target` by `angle` eighths of a degree (a
// notch is 120; below 0 towards the player, down a list). True when it was
// taken there. A real wheel over a control that leaves it goes on to the
// control's parent: send it to the one that takes it.
bool TurnWheel(QWidget* target, int angle);

// What a speech balloon's text label says, without the line breaks it is
// laid out in.
QString Said(const QLabel* label);

// What a label shows, read as the player reads it: its text as it stands
// when the label shows plain text, the text its markup comes to when Qt
// reads it as markup. The label is polished first, as showing it does.
QString Shown(QLabel* label);

// What the tooltip of `widget` shows when the mouse rests on it (empty when
// it has none); the tooltip is hidden again.
QString ShownToolTip(QWidget* widget);

}  // namespace koratsu::testing
