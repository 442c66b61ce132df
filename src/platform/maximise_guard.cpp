#include "platform/maximise_guard.h"

#include <unordered_map>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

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

class MaximiseGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window) return false;
    if (event->type() == QEvent::Show && !decisions_.contains(window)) {
      Watch(window);
    } else if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
      // A configure was applied: its size is the window's already.
      if (auto found = decisions_.find(window); found != decisions_.end()) {
        echoing_ = window;
        const bool maximised = window->windowStates().testFlag(Qt::WindowMaximized);
        Do(window, found->second, found->second.Shown(maximised, FrameOf(*window)));
      }
    } else if (event->type() == QEvent::Resize) {
      if (auto found = decisions_.find(window); found != decisions_.end())
        found->second.Resized(ToWindowSize(static_cast<QResizeEvent*>(event)->size()));
    } else if (event->type() == QEvent::Hide) {
      echoing_ = nullptr;
      // Once the hide is through, the surface is gone and nothing the
      // compositor was asked can reach the window any more.
      QMetaObject::invokeMethod(
          window,
          [this, guard = QPointer<MaximiseGuard>(this), window] {
            if (!guard) return;
            const auto found = decisions_.find(window);
            if (found == decisions_.end() || window->isVisible()) return;
            const MaximiseDecisions::Steps steps = found->second.Closed();
            if (steps.empty()) return;
            // Shown again, the window would ask for the maximised state at once.
            window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
            Do(window, found->second, steps);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Watch(QWindow* window) {
    decisions_.emplace(window, MaximiseDecisions());
    connect(window, &QObject::destroyed, this, [this, window] {
      decisions_.erase(window);
      if (echoing_ == window) echoing_ = nullptr;
    });
    // The title bar's button asks the window itself, before the compositor
    // answers: the only moment to let go of the limits in time. The window
    // repeats every state the compositor applied with the same signal, as it
    // takes the event: that is no request.
    connect(window, &QWindow::windowStateChanged, this, [this, window](Qt::WindowState state) {
      if (echoing_ == window) {
        echoing_ = nullptr;
        return;
      }
      if (state != Qt::WindowMaximized) return;
      if (auto found = decisions_.find(window); found != decisions_.end())
        Do(window, found->second, found->second.Requested(FrameOf(*window)));
    });
  }

  static void Do(QWindow* window, const MaximiseDecisions& decisions, const MaximiseDecisions::Steps& steps) {
    for (const MaximiseStep step : steps) {
      switch (step) {
        case MaximiseStep::kLiftLimits:
          window->setMinimumSize(QSize(0, 0));
          window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
          break;
        case MaximiseStep::kAskToUnmaximise:
          // Asked after this event, so the platform knows the window is maximised.
          QMetaObject::invokeMethod(
              window, [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); },
              Qt::QueuedConnection);
          break;
        case MaximiseStep::kAskToMaximise:
          QMetaObject::invokeMethod(
              window,
              [window] {
                if (window->isVisible()) window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
              },
              Qt::QueuedConnection);
          break;
        case MaximiseStep::kRestoreFrame: {
          const WindowFrame& frame = decisions.Restored();
          window->setMinimumSize(ToQSize(frame.minimum));
          window->setMaximumSize(frame.maximum ? ToQSize(*frame.maximum) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
          window->resize(ToQSize(frame.size));
          break;
        }
      }
    }
  }

  std::unordered_map<QWindow*, MaximiseDecisions> decisions_;
  // The window whose applied state is being delivered, until it repeats it.
  QWindow* echoing_ = nullptr;
};

}  // namespace

QObject* GuardMaximise(QApplication& app) {
  auto* guard = new MaximiseGuard(&app);
  app.installEventFilter(guard);
  return guard;
}

void GuardMaximiseWhereTheProgramDrawsTitleBars(QApplication& app) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) GuardMaximise(app);
}

}  // namespace koratsu::platform
