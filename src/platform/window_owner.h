#pragma once
// Which window a dialog belongs to on the desktop. A box opened over another
// dialog belongs to that dialog, not to the main window: the desktop then
// minimises and restores them together (minimising the box takes every window
// under it along, activating the main window brings them all back), and the
// focus goes back to the dialog when the box closes.

class QWidget;

namespace koratsu::platform {

// The window a modal dialog opened now stands over: the top modal window
// other than `opening`, else the main window (nullptr while there is none).
QWidget* WindowUnder(const QWidget* opening);

// Tells the desktop that top-level `dialog` belongs to `owner`'s window,
// whatever its parent in the program. Only the desktop's link changes: the
// parent that owns the dialog's lifetime stays as it was, so closing the
// owner first never takes the dialog with it. Takes effect at the next show.
void BelongTo(QWidget* dialog, QWidget* owner);

}  // namespace koratsu::platform
