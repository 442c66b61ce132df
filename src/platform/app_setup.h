#pragma once
// Application-wide set-up shared by the program and the window tests: fonts
// named as the windows name them, Japanese standard dialogs, labels and
// tooltips that show their text as it stands, and the light colours the
// windows are drawn for.

class QApplication;
class QPalette;

namespace koratsu::platform {

// Every label left to guess its text's format (Qt's default) shows plain
// text, tooltips included, from the moment it is polished: no window uses
// markup, and a name or title the player typed reads as typed, "<b>" and
// "&lt;" included. A label measured before it is shown must be polished
// first (`ensurePolished`) to be measured as it will show. The colours are
// UseClassicPalette's.
void SetUpApplication(QApplication& app);

// The windows' designs fix some colours (a panel's light grey ground, a black
// deadline) and leave the rest to the system's colours, which they expect in
// their light classic shades. A desktop theme, a dark one above all, would
// hand the program its own palette and put light text on the fixed light
// grounds. So the application, tooltips included, takes a palette of fixed
// colours: Qt's own light palette, role by role and group by group, so that
// without a theme nothing changes. A system colour the code names
// (QPalette::ButtonText for the system's button text) reads from it.
void UseClassicPalette();

// That palette.
QPalette ClassicPalette();

}  // namespace koratsu::platform
