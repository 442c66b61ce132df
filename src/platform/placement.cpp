#include "platform/placement.h"

#include <algorithm>
#include <functional>

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace koratsu::platform {

namespace {

// Where the program last asked a window to go, before the fit: the place it
// goes again once the desktop has told its frame.
constexpr char kAskedPlace[] = "koratsuAskedPlace";

QPointer<QWidget>& Main() {
  static QPointer<QWidget> main;
  return main;
}

// The screen a place is fitted to: the one it mostly lies on, else the main
// window's, else the primary; -1 when there is none of them.
int ScreenFor(const QRect& outer, const ScreenAreas& screens) {
  const int count = static_cast<int>(screens.available.size());
  int chosen = -1;
  long long most = 0;
  for (int i = 0; i < count; ++i) {
    const QRect common = outer & screens.available[static_cast<size_t>(i)];
    const long long area = static_cast<long long>(common.width()) * common.height();
    if (area > most) {
      most = area;
      chosen = i;
    }
  }
  if (chosen >= 0) return chosen;
  if (screens.main >= 0 && screens.main < count) return screens.main;
  if (screens.primary >= 0 && screens.primary < count) return screens.primary;
  return -1;
}

// Along one axis: `at` moved the least that puts `length` inside the room
// from `from`, or, when it is longer than the room, its start at the room's.
int Fit(int at, int length, int from, int room) { return std::max(from, std::min(at, from + room - length)); }

QRect ScreenArea(const QWidget* window) {
  QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// What the desktop's frame adds to a window's size, as far as it has told.
QSize KnownFrameExtra(const QWidget* window) {
  QSize frame = window->frameGeometry().size();
  QSize client = window->geometry().size();
  return {std::max(0, frame.width() - client.width()), std::max(0, frame.height() - client.height())};
}

bool FrameKnown(const QWidget* window) { return KnownFrameExtra(window) != QSize(0, 0); }

// A window not yet on screen has no frame to measure: it will get the one the
// desktop gave the main window, which is framed the same way.
QSize FrameExtra(const QWidget* window) {
  if (!window->isWindow()) return {};
  if (FrameKnown(window) || window->isVisible()) return KnownFrameExtra(window);
  const QWidget* main = Main();
  if (main && main != window && main->isVisible()) return KnownFrameExtra(main);
  return {};
}

QSize ClientSize(const QWidget* window) {
  // A window that was never sized takes the size its layout asks for.
  return window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
}

// Where a window's frame goes to stand centred in `area`.
QPoint CentredIn(const QRect& area, const QWidget* window) {
  const QSize own = OuterSize(window);
  return {area.x() + (area.width() - own.width()) / 2, area.y() + (area.height() - own.height()) / 2};
}

QPoint CentredOverMainWindow(const QWidget* window) {
  const QWidget* main = Main();
  if (!main || main == window || main->isMinimized() || !main->isVisible()) {
    return CentredIn(ScreenArea(window), window);
  }
  return CentredIn(main->frameGeometry(), window);
}

}  // namespace

void OnceFramed(QWidget* window, std::function<void()> then) {
  constexpr int kInterval = 20;
  constexpr int kTries = 50;
  auto* poll = new QTimer(window);
  poll->setObjectName(QLatin1String(kFramePollName));
  poll->setInterval(kInterval);
  QObject::connect(poll, &QTimer::timeout, window, [window, poll, then = std::move(then), tries = 0]() mutable {
    if (!FrameKnown(window) && ++tries < kTries) return;
    poll->stop();
    poll->deleteLater();
    if (!FrameKnown(window) || !window->isVisible()) return;
    then();
  });
  poll->start();
}

namespace {

// Once framed, the window goes again to `place`, fitted with its real frame.
void AgainOnceFramed(QWidget* window, std::function<QPoint()> place) {
  OnceFramed(window, [window, place = std::move(place)] { PlaceWhole(window, place()); });
}

}  // namespace

void SetMainWindow(QWidget* window) { Main() = window; }
QWidget* MainWindow() { return Main(); }

QSize OuterSize(const QWidget* window) { return ClientSize(window) + FrameExtra(window); }

void SetOuterSize(QWidget* window, QSize outer) { window->resize(outer - FrameExtra(window)); }

QPoint FitOnScreen(const QRect& outer, const ScreenAreas& screens) {
  const int screen = ScreenFor(outer, screens);
  if (screen < 0) return outer.topLeft();
  const QRect& area = screens.available[static_cast<size_t>(screen)];
  return {Fit(outer.x(), outer.width(), area.x(), area.width()),
          Fit(outer.y(), outer.height(), area.y(), area.height())};
}

ScreenAreas CurrentScreens() {
  ScreenAreas screens;
  const QList<QScreen*> all = QGuiApplication::screens();
  const QScreen* mainScreen = Main() ? Main()->screen() : nullptr;
  for (QScreen* screen : all) {
    if (screen == mainScreen) screens.main = static_cast<int>(screens.available.size());
    if (screen == QGuiApplication::primaryScreen()) screens.primary = static_cast<int>(screens.available.size());
    screens.available.push_back(screen->availableGeometry());
  }
  return screens;
}

QPoint WholeOnScreen(const QWidget* window, QPoint place) {
  return FitOnScreen(QRect(place, OuterSize(window)), CurrentScreens());
}

void PlaceWhole(QWidget* window, QPoint place) {
  window->setProperty(kAskedPlace, place);
  const QPoint target = WholeOnScreen(window, place);
  // A window not yet shown is moved even to where it stands: that marks it
  // placed, and the toolkit leaves it there.
  if (!window->isVisible() || window->pos() != target) window->move(target);
}

void CentreOnScreen(QWidget* window) { PlaceWhole(window, CentredIn(ScreenArea(window), window)); }

void CentreOverMainWindow(QWidget* window) { PlaceWhole(window, CentredOverMainWindow(window)); }

void CentreAgainOnceFramed(QWidget* window) {
  AgainOnceFramed(window, [window] { return CentredOverMainWindow(window); });
}

void PlaceAgainOnceFramed(QWidget* window) {
  AgainOnceFramed(window, [window] {
    const QVariant asked = window->property(kAskedPlace);
    return asked.isValid() ? asked.toPoint() : window->pos();
  });
}

void PlaceInsideArea(QMdiSubWindow* frame, int height) {
  QMdiArea* area = frame ? frame->mdiArea() : nullptr;
  if (!area) return;
  const QSize inside = area->viewport()->size();
  frame->resize(frame->width(), std::max(std::min(height, inside.height()), frame->minimumHeight()));
  const int x = std::max(0, std::min(frame->x(), inside.width() - frame->width()));
  const int y = std::max(0, std::min(frame->y(), inside.height() - frame->height()));
  frame->move(x, y);
}

}  // namespace koratsu::platform
