#include "platform/window_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/placement.h"

namespace koratsu::platform {

void BelongToWindowUnder(QWidget* dialog) {
  if (!dialog || !dialog->isWindow()) return;
  // While a dialog is being shown it is not yet on the modal stack: the top
  // of the stack is the window it opens over.
  QWidget* under = QApplication::activeModalWidget();
  if (!under || under == dialog) under = MainWindow();
  if (!under || under->window() == dialog) return;
  QWindow* owner = under->window()->windowHandle();
  if (!owner) return;  // a window never shown has no place to stand over
  dialog->winId();     // the dialog's own platform window, which carries the link
  if (QWindow* handle = dialog->windowHandle()) handle->setTransientParent(owner);
}

}  // namespace koratsu::platform
