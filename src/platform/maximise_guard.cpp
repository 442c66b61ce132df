#include "platform/maximise_guard.h"

#include <unordered_map>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

#include "platform/compositor_globals.h"
#include "platform/maximise_decisions.h"

namespace koratsu::platform {

namespace {

WindowSize ToWindowSize(const QSize& size) { return {size.width(), size.height()}; }
QSize ToQSize(const WindowSize& size) { return {size.width, size.height}; }

WindowFrame FrameOf(const QWindow& window) {
  WindowFrame frame{ToWindowSize(window.size()), ToWindowSize(window.minimumSize()), std::nullopt};
  if (window.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) frame.maximum = ToWindowSize(window.maximumSize());
  return frame;
}

ShownState StateOf(const QWindow& window) {
  const Qt::WindowStates states = window.windowStates();
  return ShownStateOf(states.testFlag(Qt::WindowMaximized), states.testFlag(Qt::WindowFullScreen));
}

class MaximiseGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (busy_) return false;
    busy_ = true;
    // A widget that sets its limits again hands them straight to the toolkit,
    // which would clamp the next configure to them: before anything else is
    // handled, and so before a configure can be applied, they come off again.
    for (auto& [window, decisions] : decisions_) {
      if (window->isVisible()) Do(window, decisions, decisions.Limits(FrameOf(*window)));
    }
    if (auto* window = qobject_cast<QWindow*>(watched)) Handle(window, event);
    busy_ = false;
    return false;
  }

 private:
  void Handle(QWindow* window, QEvent* event) {
    const auto found = decisions_.find(window);
    switch (event->type()) {
      case QEvent::Show:
        // Sent before the window reaches the compositor: it never sees the
        // limits. A window shown again had them lifted as this event came.
        if (found == decisions_.end()) Watch(window);
        break;
      case QEvent::WindowStateChange:
        // The toolkit tells the window of a configure as it applies it, before
        // the next one can be: the size is the one the configure gave.
        if (found != decisions_.end() && event->spontaneous())
          Do(window, found->second, found->second.Shown(StateOf(*window), ToWindowSize(window->size())));
        break;
      case QEvent::Resize:
        if (found != decisions_.end())
          found->second.Resized(ToWindowSize(static_cast<QResizeEvent*>(event)->size()));
        break;
      case QEvent::Hide:
        // Once the hide is through, the surface is gone with every state the
        // compositor gave it.
        QMetaObject::invokeMethod(
            window,
            [this, guard = QPointer<MaximiseGuard>(this), window] {
              if (!guard) return;
              const auto hidden = decisions_.find(window);
              if (hidden == decisions_.end() || window->isVisible()) return;
              // Shown again, the window would ask for the state it was left in.
              window->setWindowStates(window->windowStates() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
              Do(window, hidden->second, hidden->second.Closed());
            },
            Qt::QueuedConnection);
        break;
      default:
        break;
    }
  }

  void Watch(QWindow* window) {
    auto& decisions = decisions_.emplace(window, MaximiseDecisions()).first->second;
    connect(window, &QObject::destroyed, this, [this, window] { decisions_.erase(window); });
    Do(window, decisions, decisions.Limits(FrameOf(*window)));
  }

  static void Do(QWindow* window, const MaximiseDecisions& decisions, const MaximiseDecisions::Steps& steps) {
    for (const MaximiseStep step : steps) {
      switch (step) {
        case MaximiseStep::kLiftLimits:
          window->setMinimumSize(QSize(0, 0));
          window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
          break;
        case MaximiseStep::kResize:
          window->resize(ToQSize(decisions.Wanted()));
          break;
        case MaximiseStep::kRestoreFrame: {
          const WindowFrame& frame = decisions.Own();
          window->setMinimumSize(ToQSize(frame.minimum));
          window->setMaximumSize(frame.maximum ? ToQSize(*frame.maximum) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
          // Through its widget where it has one: a hidden window's widget
          // hears nothing of a size its window takes, and would show again at
          // the size it was hidden at.
          if (QWidget* widget = QWidget::find(window->winId())) {
            widget->resize(ToQSize(frame.size));
          } else {
            window->resize(ToQSize(frame.size));
          }
          break;
        }
      }
    }
  }

  std::unordered_map<QWindow*, MaximiseDecisions> decisions_;
  bool busy_ = false;
};

}  // namespace

QObject* GuardMaximise(QApplication& app) {
  auto* guard = new MaximiseGuard(&app);
  app.installEventFilter(guard);
  return guard;
}

void GuardMaximiseWhereTheDesktopMaximisesFixedSizeWindows(QApplication& app) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
      MaximisesFixedSizeWindows(CompositorGlobals()))
    GuardMaximise(app);
}

}  // namespace koratsu::platform
