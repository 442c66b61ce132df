#pragma once
// Which window a dialog belongs to on the desktop. A box opened over another
// dialog belongs to that dialog, not to the main window: the desktop then
// minimises and restores them together (minimising the box takes every window
// under it along, activating the main window brings them all back), and the
// focus goes back to the dialog when the box closes.

class QWidget;

namespace koratsu::platform {

// Tells the desktop that top-level `dialog`, a modal window about to show,
// belongs to the window it opens over: the top modal window, else the main
// window. Only the desktop's link changes: the parent that owns the dialog's
// lifetime stays as it was, so closing the window under it first never takes
// the dialog with it. Takes effect at the next show.
void BelongToWindowUnder(QWidget* dialog);

}  // namespace koratsu::platform
