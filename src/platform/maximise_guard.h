#pragma once
// Where the program draws its own title bars (Qt on Wayland), every window
// shows a maximise button, the fixed-size dialogs' too, and the compositor
// requires a maximised window to take exactly the size it hands out. A window
// that kept its fixed size would end the display connection, and the game
// with it.

class QApplication;
class QObject;

namespace koratsu::platform {

// From now on a window with a largest size, asked to maximise, drops its limits
// from the request on, takes every size it is given, and once shown maximised
// asks at once for the normal state; when the compositor shows it normal again,
// its limits and its own size come back (platform/maximise_decisions says when).
// The guard belongs to the application; deleting it takes it away.
QObject* GuardMaximise(QApplication& app);

// The guard, where the program draws the title bars (the Wayland platform).
void GuardMaximiseWhereTheProgramDrawsTitleBars(QApplication& app);

}  // namespace koratsu::platform
