#pragma once
// Some desktops (weston) maximise any window by their own key, fixed-size
// dialogs too, and require a maximised window to take exactly the size they
// hand out. A window that kept its fixed size would end the display
// connection, and the game with it. Other desktops honour a window's limits
// and are left to them.

class QApplication;
class QObject;

namespace koratsu::platform {

// From now on a window with a largest size holds no limits where the
// compositor and the toolkit see them, and keeps them itself: it answers every
// configure once it hears of it, takes a maximised size as it is given, and
// takes its own size again once the desktop or the player restores it
// (platform/maximise_decisions says when). It asks the desktop for no state of
// its own. Hidden, it has its limits back.
// The guard belongs to the application; deleting it takes it away.
QObject* GuardMaximise(QApplication& app);

// The guard, on a Wayland desktop whose compositor says it is one of those.
void GuardMaximiseWhereTheDesktopMaximisesFixedSizeWindows(QApplication& app);

}  // namespace koratsu::platform
