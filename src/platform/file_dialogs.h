#pragma once
// The standard open and save dialogs.

#include <optional>
#include <string>

#include "ui/ui.h"

class QWidget;

namespace koratsu::platform {

// The chosen file's path, or nothing when the player cancelled. The dialog
// opens in the request's folder and reads a typed name there, wherever the
// program was started. A save dialog drops a name's trailing spaces and
// dots, adds the default extension to a name that does not end in it, asks
// before replacing a file, and refuses with a message a name it could not
// write, or that the open dialog would not list: in a folder that does not
// exist (links followed) or where the file cannot be made, longer than the
// file system holds, with a double quote or a control character, or a hidden
// file's. An open dialog takes only a file that exists.
std::optional<std::string> ChooseFile(QWidget* parent, const ui::FileDialogRequest& request, bool save);

}  // namespace koratsu::platform
