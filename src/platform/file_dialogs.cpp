#include "platform/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

#include "platform/qt_strings.h"

namespace koratsu::platform {

namespace {

// The toolkit's save dialog, with two corrections.
class GameFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    if (acceptMode() == AcceptSave && (OpenTypedFolder() || RefuseMissingFolder())) return;
    QFileDialog::accept();
  }

 private:
  // The name of a folder in the dialog's folder opens that folder. The
  // toolkit looks for a typed name in the program's current folder instead:
  // started anywhere else, it would save "<name>.krt" beside the folder.
  bool OpenTypedFolder() {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name ? name->text() : QString();
    if (typed.isEmpty() || typed == QLatin1String("..") || typed.startsWith(u'~') || typed.contains(u'"') ||
        !QDir::isRelativePath(typed))
      return false;
    const QString path = QDir::cleanPath(directory().absoluteFilePath(typed));
    if (!QFileInfo(path).isDir()) return false;
    setDirectory(path);
    name->clear();
    return true;
  }

  // A saved game needs a folder that exists, and the toolkit takes a new
  // name in any folder. Such a name is refused as the open dialog refuses a
  // file that does not exist: the toolkit's own message under the dialog's
  // title, and the dialog stays with the name as typed. No folder is made.
  bool RefuseMissingFolder() {
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return false;
    const QFileInfo chosen(files.first());
    const QString folder = chosen.absolutePath();
    if (chosen.isDir() || QFileInfo(folder).isDir()) return false;
    QMessageBox::warning(this, windowTitle(),
                         tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                             .arg(QDir::toNativeSeparators(folder)));
    return true;
  }
};

}  // namespace

std::optional<std::string> ChooseFile(QWidget* parent, const ui::FileDialogRequest& request, bool save) {
  // The dialog reads and writes a settings file of the toolkit's own (its
  // history, the last folder) in the player's home; the game keeps nothing
  // outside its saved games and says itself where a dialog opens. Pointed
  // where no file can be made, the settings are neither read nor written.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  GameFileDialog dialog(parent, Q(request.title));
  // The same dialog under every desktop: a desktop theme would otherwise put
  // its own in place, with its own checks and messages, not in Japanese.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QString filter = Q(request.filter);
  dialog.setNameFilter(filter);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(Q(request.defaultExt));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!request.folder.empty()) dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace koratsu::platform
