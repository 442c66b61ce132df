#pragma once
// Where the program draws its own title bars (Qt on Wayland), every window
// shows a maximise button, the fixed-size dialogs' too, the compositor may
// maximise any window by its own key, and it requires a maximised window to
// take exactly the size it hands out. A window that kept its fixed size would
// end the display connection, and the game with it.

class QApplication;
class QObject;

namespace koratsu::platform {

// From now on a window with a largest size holds no limits where the
// compositor and the toolkit see them, and keeps them itself: it answers every
// configure once it hears of it, and once shown maximised asks at once for the
// normal state and takes its own size again (platform/maximise_decisions says
// when). Hidden, it has its limits back.
// The guard belongs to the application; deleting it takes it away.
QObject* GuardMaximise(QApplication& app);

// The guard, where the program draws the title bars (the Wayland platform).
void GuardMaximiseWhereTheProgramDrawsTitleBars(QApplication& app);

}  // namespace koratsu::platform
