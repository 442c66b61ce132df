#include "platform/maximise_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace koratsu::platform {

namespace {

constexpr char kWatched[] = "koratsuMaximiseWatched";
// The limits a window had before a maximise lifted them; set while it is undone.
constexpr char kMinimum[] = "koratsuMaximiseMinimum";
constexpr char kMaximum[] = "koratsuMaximiseMaximum";

class MaximiseGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window) return false;
    if (event->type() == QEvent::Show && !window->property(kWatched).toBool()) {
      window->setProperty(kWatched, true);
      // The title bar's button asks the window itself, before the compositor
      // answers: the only moment to let go of the limits in time.
      connect(window, &QWindow::windowStateChanged, this, [window](Qt::WindowState state) {
        if (state == Qt::WindowMaximized) LiftLimits(window);
      });
    } else if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
      // The desktop has applied a state: a maximised window goes back at once
      // (asked after this event, so the platform knows it is maximised), a
      // normal one takes its limits again.
      if (window->windowStates() & Qt::WindowMaximized) {
        if (LiftLimits(window)) {
          QMetaObject::invokeMethod(
              window, [window] { window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized); },
              Qt::QueuedConnection);
        }
      } else {
        RestoreLimits(window);
      }
    }
    return false;
  }

 private:
  // A window that can grow to any size takes the maximised one as it is.
  static bool IsLimited(const QWindow* window) {
    return window->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

  // Whether the window is, or now is, without its limits.
  static bool LiftLimits(QWindow* window) {
    if (window->property(kMaximum).isValid()) return true;
    if (!IsLimited(window)) return false;
    window->setProperty(kMinimum, window->minimumSize());
    window->setProperty(kMaximum, window->maximumSize());
    window->setMinimumSize(QSize(0, 0));
    window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return true;
  }

  static void RestoreLimits(QWindow* window) {
    const QVariant maximum = window->property(kMaximum);
    if (!maximum.isValid()) return;
    window->setMinimumSize(window->property(kMinimum).toSize());
    window->setMaximumSize(maximum.toSize());
    window->setProperty(kMinimum, QVariant());
    window->setProperty(kMaximum, QVariant());
  }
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
