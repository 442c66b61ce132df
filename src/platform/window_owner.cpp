#include "platform/window_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/placement.h"

namespace koratsu::platform {

QWidget* WindowUnder(const QWidget* opening) {
  // While a dialog is being shown it is not yet on the modal stack: the top
  // of the stack is the window it opens over.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != opening) return modal->window();
  return MainWindow();
}

void BelongTo(QWidget* dialog, QWidget* owner) {
  if (!dialog || !owner || !dialog->isWindow()) return;
  QWidget* top = owner->window();
  if (top == dialog) return;
  QWindow* ownerHandle = top->windowHandle();
  if (!ownerHandle) return;  // an owner never shown has no place to stand over
  dialog->winId();           // the dialog's own platform window, which carries the link
  if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(ownerHandle);
}

}  // namespace koratsu::platform
