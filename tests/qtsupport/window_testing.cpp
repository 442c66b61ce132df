/*
 * Helpers for tests that drive the game's Qt windows. Global gtest environments point the program
 * folder at the build and install an application-wide filter, `hold`. That filter swallows the
 * form timers' ticks unless Tick sends them or a RealTicks is alive, so the filter must be
 * installed before either is used. ModalScript polls for modal windows and runs scripted actions
 * on them in order. The free functions inject mouse, key, wheel and close events, pump the event
 * loop, and read back what labels and tooltips show.
 */
#include "qtsupport/window_testing.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTimer>
#include <QTimerEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/placement.h"
#include "state/log.h"
#include "ui/forms.h"

// Qt's own entry for a key from the window system, the one its test library
// uses: the key goes the whole way a real one goes, shortcuts included.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

namespace koratsu::testing {

namespace {

// A poll every 5 ms means a give-up count of 3000 / 5 = 600 polls, about three seconds.
constexpr int kPollInterval = 5;
constexpr int kGiveUpTicks = 3000 / kPollInterval;

// Window tests read the pictures the build generated beside the programs.
class ProgramFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetProgramFolder(QStringLiteral(KORATSU_BUILD_DIR)); }
};

// Registered during static initialisation, so it runs before any test; gtest takes ownership of
// the environment.
[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new ProgramFolderEnvironment);

// Passes over the timer events of the game windows' timers, but for the
// ticks a test asks for and while real ticks are let through.
class FormTimerHold : public QObject {
 public:
  // Returning true drops the event. A timer event passes while any RealTicks lives, or when it is
  // one that Tick sends. Otherwise only a QTimer named kFormTimerName loses its tick, and every
  // other timer runs freely.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Timer || realTicks > 0) return false;
    if (std::find(asked.begin(), asked.end(), event) != asked.end()) return false;
    return watched->objectName() == QLatin1String(platform::kFormTimerName) && qobject_cast<QTimer*>(watched);
  }
  // The ticks being given, innermost last: a tick may open a window whose
  // own loop runs while it lasts.
  std::vector<const QEvent*> asked;
  int realTicks = 0;
};

// Stays null until the environment's SetUp, and Tick and RealTicks dereference it, so those only
// work inside a running test.
FormTimerHold* hold = nullptr;

class FormTimerHoldEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    hold = new FormTimerHold;
    QCoreApplication::instance()->installEventFilter(hold);
  }
  void TearDown() override {
    // QObject's destructor takes the filter off the application.
    delete hold;  // leaves the application's filters
    hold = nullptr;
  }
};

[[maybe_unused]] const auto* timerHold = ::testing::AddGlobalTestEnvironment(new FormTimerHoldEnvironment);

}  // namespace

// Polling starts at construction, so the script is already watching when the code under test
// enters a modal loop.
ModalScript::ModalScript() : poll_(std::make_unique<QTimer>()) {
  poll_->setInterval(kPollInterval);
  QObject::connect(poll_.get(), &QTimer::timeout, [this] { Poll(); });
  poll_->start();
}

ModalScript::~ModalScript() {
  poll_->stop();
  for (const Step& step : steps_)
    if (!step.ran) ADD_FAILURE() << step.name << " never came up as a modal window";
}

// The form is looked up again on every poll and may be null while it is not yet loaded; "Form<n>"
// is only the name used in failure messages.
ModalScript& ModalScript::When(int form, std::function<void(platform::Form&)> action) {
  return Add(
      "Form" + std::to_string(form), [form] { return static_cast<QWidget*>(platform::Forms().Find(form)); },
      [action = std::move(action)](QWidget& window) { action(static_cast<platform::Form&>(window)); });
}

ModalScript& ModalScript::Add(std::string name, std::function<QWidget*()> find, std::function<void(QWidget&)> action) {
  steps_.push_back({std::move(name), std::move(find), std::move(action)});
  return *this;
}

bool ModalScript::Done() const {
  for (const Step& step : steps_)
    if (!step.ran) return false;
  return true;
}

// Only the first step not yet run is checked, so a modal window that is not that step's window
// counts toward giving up. After 600 idle polls it reports the window and closes it, unloading a
// game form and hiding anything else, so a test fails instead of hanging. Having no modal window
// at all resets the count.
void ModalScript::Poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) {
    idleTicks_ = 0;
    return;
  }
  for (Step& step : steps_) {
    if (step.ran) continue;
    QWidget* window = step.find();
    if (window && window == modal) {
      step.ran = true;
      idleTicks_ = 0;
      // Not from inside this timer: Qt does not run a timer again while its
      // handler runs, and the action may open a modal window of its own.
      QTimer::singleShot(0, [find = step.find, action = step.action] {
        // The window is looked up again, because by the time the single shot runs it may already
        // have been unloaded.
        if (QWidget* window = find()) action(*window);
      });
      return;
    }
    break;  // actions run in order
  }
  if (++idleTicks_ < kGiveUpTicks) return;
  idleTicks_ = 0;
  auto* form = dynamic_cast<platform::Form*>(modal);
  ADD_FAILURE() << "a modal window (" << (form ? form::Name(form->Number()) : "not a game window")
                << ") stayed open with nothing to do";
  if (form) {
    platform::Forms().Unload(form->Number());
  } else {
    modal->hide();
  }
}

int SoundRecordingUi::Count(int kind) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), kind));
}

// The previous ui is kept, so nested scopes restore each other in turn.
QtUiScope::QtUiScope() : previous_(ui::Installed()) { ui::Install(&ui_); }

// All forms are unloaded and their deletions processed while this scope's ui is still installed;
// only then is the previous ui put back.
QtUiScope::~QtUiScope() {
  platform::Forms().UnloadAll();
  ProcessEvents();
  ui::Install(previous_);
}

LogCapture::LogCapture() {
  SetLogSink([this](const std::string& line) { lines_.push_back(line); });
}

// Clearing the sink stops capture before lines_ is destroyed.
LogCapture::~LogCapture() { SetLogSink({}); }

int LogCapture::Count(const std::string& part) const {
  int n = 0;
  for (const std::string& line : lines_)
    if (line.find(part) != std::string::npos) ++n;
  return n;
}

// A do-while runs at least one pass, even for zero milliseconds. Posting DeferredDelete explicitly
// makes objects passed to deleteLater go too.
void ProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (clock.elapsed() < milliseconds);
}

// The window counts as placed once no child timer named kFramePollName is active; after 5000 ms
// the wait gives up with a failure.
void WaitUntilPlacedWithFrame(QWidget* window) {
  constexpr int kGiveUp = 5000;
  auto waiting = [window] {
    const QList<QTimer*> polls = window->findChildren<QTimer*>(QLatin1String(platform::kFramePollName));
    return std::any_of(polls.begin(), polls.end(), [](const QTimer* poll) { return poll->isActive(); });
  };
  QElapsedTimer clock;
  clock.start();
  while (waiting()) {
    if (clock.elapsed() > kGiveUp) {
      ADD_FAILURE() << "the window was never placed with its frame";
      return;
    }
    ProcessEvents(5);
  }
}

// The synthetic event's address is pushed so the filter lets this tick through. sendEvent is
// synchronous, so it is popped once the tick is handled. A tick that opens a nested loop can push
// its own tick on top.
void Tick(QTimer* timer) {
  if (!timer->isActive()) {
    ADD_FAILURE() << "a stopped timer does not tick";
    return;
  }
  QTimerEvent event(timer->timerId());
  hold->asked.push_back(&event);
  QCoreApplication::sendEvent(timer, &event);
  hold->asked.pop_back();
}

// The count lets nested RealTicks scopes overlap, and ticks stay free until the last one ends.
RealTicks::RealTicks() { ++hold->realTicks; }
RealTicks::~RealTicks() { --hold->realTicks; }

// A press or move reports the left button held, while a release reports no button held.
void LeftMouse(QWidget* target, QEvent::Type type, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Each registered form is loaded, child windows are skipped, and each form is unloaded with its
// events processed, so every check starts from an unloaded form. Load may return null, which is
// skipped.
void ForEachOwnWindow(const std::function<void(int number, platform::Form& window)>& check) {
  for (int number : form::kAll) {
    if (!platform::Forms().Registered(number)) continue;
    platform::Form* window = platform::Forms().Load(number);
    if (window && window->Traits().kind != platform::FormKind::Child) check(number, *window);
    platform::Forms().Unload(number);
    ProcessEvents();
  }
}

// No mouse event is sent: the box's window is activated and the box takes focus as a click would
// give it.
void ClickIntoList(QComboBox* box) {
  box->window()->activateWindow();
  box->setFocus(Qt::MouseFocusReason);
  ProcessEvents();
}

// The click lands at the viewport's horizontal middle and the row's vertical centre, with a move
// first, then the press and the release.
void ClickListEntry(QComboBox* box, int row) {
  QAbstractItemView* view = box->view();
  QWidget* target = view->viewport();
  const QRect entry = view->visualRect(view->model()->index(row, box->modelColumn()));
  const QPointF at(target->width() / 2, entry.center().y());
  const QPointF global = target->mapToGlobal(at);
  QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  ProcessEvents();
}

bool ListOpen(const QComboBox* box) { return box->view()->isVisible(); }

// Keys are pressed in order and released in reverse, with the modifiers accumulating. For example,
// {Key_Control, Key_S} presses Control with Control held, then S with Control held and no text,
// then releases S and finally Control with nothing held. Text goes only with printable ASCII keys
// pressed without Control, lowercased, so Key_A sends "a". A popup gets the keys first, as it
// holds the keyboard.
void PressKeys(std::initializer_list<int> keys) {
  auto modifier = [](int key) -> Qt::KeyboardModifiers {
    switch (key) {
      case Qt::Key_Control: return Qt::ControlModifier;
      case Qt::Key_Shift: return Qt::ShiftModifier;
      case Qt::Key_Alt: return Qt::AltModifier;
      default: return Qt::NoModifier;
    }
  };
  auto send = [](QEvent::Type type, int key, Qt::KeyboardModifiers held) {
    QWidget* at = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr) << "no window has the keyboard";
    const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && !(held & Qt::ControlModifier)
                             ? QString(QChar(key)).toLower()
                             : QString();
    qt_handleKeyEvent(at->windowHandle(), type, key, held, text);
  };
  Qt::KeyboardModifiers held;
  for (int key : keys) {
    held |= modifier(key);
    send(QEvent::KeyPress, key, held);
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    held &= ~modifier(*key);
    send(QEvent::KeyRelease, *key, held);
  }
  ProcessEvents();
}

// The close event is sent straight to the window, as the close box does; the window may ignore it
// and stay open.
void PressCloseBox(QWidget* window) {
  QCloseEvent close;
  QApplication::sendEvent(window, &close);
}

// The event is marked ignored first, so the result tells whether the target accepted it. In Qt an
// angle of 120 is one wheel notch.
bool TurnWheel(QWidget* target, int angle) {
  const QPointF at(2, 2);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  wheel.ignore();
  QApplication::sendEvent(target, &wheel);
  return wheel.isAccepted();
}

// Line breaks are removed, so a label's wrapped text compares as one line.
QString Said(const QLabel* label) { return QString(label->text()).remove(u'\n'); }

// Plain text, or auto text that does not look rich, comes back as is; otherwise the HTML is
// rendered to plain text.
QString Shown(QLabel* label) {
  label->ensurePolished();
  const Qt::TextFormat format = label->textFormat();
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text()))) return label->text();
  QTextDocument document;
  document.setHtml(label->text());
  return document.toPlainText();
}

// Sends a tooltip help event at (2, 2) and reads whichever visible tooltip label appears, checking
// that it is at least as wide as its size hint. It returns empty when no tooltip shows, and hides
// the tooltip so the next call starts clean.
QString ShownToolTip(QWidget* widget) {
  const QPoint at(2, 2);
  QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &rest);
  QString shown;
  if (QToolTip::isVisible()) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* tip = qobject_cast<QLabel*>(window);
      if (!tip || tip->windowType() != Qt::ToolTip || !tip->isVisible()) continue;
      shown = Shown(tip);
      EXPECT_GE(tip->width(), tip->sizeHint().width()) << "the tooltip is too narrow for what it shows";
    }
  }
  QToolTip::hideText();
  return shown;
}

}  // namespace koratsu::testing
