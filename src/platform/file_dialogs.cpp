#include "platform/file_dialogs.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>

#include "platform/qt_strings.h"
#include "save/replace_file.h"

namespace koratsu::platform {

namespace {

constexpr int kMostLinks = 40;  // as the system's own limit on a path's links

// The home a typed "~" or "~user" means, as the toolkit reads it; empty
// where there is no such user.
QString HomeOf(const QString& user) {
  if (user.isEmpty()) return QDir::homePath();
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwnam_r(QFile::encodeName(user).constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
    return {};
  return QFile::decodeName(found->pw_dir);
}

// Where a save to `path` puts its bytes: a link is followed to the file it
// names, there or not, as the save follows it.
QString Landing(QString path) {
  for (int links = 0; links < kMostLinks; ++links) {
    const QFileInfo info(path);
    if (!info.isSymLink()) break;
    path = info.symLinkTarget();
  }
  return path;
}

// A typed name without its trailing spaces and dots: a pasted name often ends
// in a space, and "a." means "a". A last "." or ".." names a folder.
QString Trimmed(const QString& typed) {
  const QStringView last = QStringView(typed).mid(typed.lastIndexOf(u'/') + 1);
  if (last == u"." || last == u"..") return typed;
  qsizetype end = typed.size();
  while (end > 0 && (typed.at(end - 1) == u' ' || typed.at(end - 1) == u'.')) --end;
  return typed.left(end);
}

// Below the space, delete, and U+0080 to U+009F: no name needs one, and a
// desktop shows it as nothing, or breaks the line at it.
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

// A typed name as a message shows it. A message box cannot wrap a long name
// without spaces whole, and loses the lines after it: such a name shows by
// its start and end. A control character shows as the mark for a character
// that cannot be shown.
QString Shown(QString name) {
  std::replace_if(name.begin(), name.end(), IsControl, QChar(QChar::ReplacementCharacter));
  constexpr qsizetype kEnd = 24;
  if (name.size() <= 2 * kEnd + 1) return name;
  const qsizetype head = name.at(kEnd - 1).isHighSurrogate() ? kEnd + 1 : kEnd;
  const qsizetype tail = name.at(name.size() - kEnd).isLowSurrogate() ? kEnd + 1 : kEnd;
  return name.left(head) + u'…' + name.right(tail);
}

// The toolkit's own message where the open dialog cannot find a folder.
QString MissingFolder(const QString& folder) {
  return QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
      .arg(QDir::toNativeSeparators(folder));
}

// Refusals the toolkit has no message for, worded as its messages are: the
// name, what is wrong with it, what to do.
QString QuoteInName(const QString& typed) {
  return Shown(typed) + QStringLiteral("\nファイル名に \" は使用できません。\n別のファイル名を入力してください。");
}
QString ControlInName(const QString& typed) {
  return Shown(typed) + QStringLiteral("\nファイル名に使用できない文字が含まれています。\n別のファイル名を入力してください。");
}
QString HiddenName(const QString& name) {
  return Shown(name) + QStringLiteral("\nファイル名の先頭に . は使用できません。\n別のファイル名を入力してください。");
}
QString TooLong(const QString& name) {
  return Shown(name) + QStringLiteral("\nファイル名が長すぎます。\n名前を短くして再度試してください。");
}
QString NoNewFile(const QString& folder) {
  return Shown(QDir::toNativeSeparators(folder)) +
         QStringLiteral("\nこのフォルダにはファイルを作成できません。\n別のフォルダを選んでください。");
}

// The toolkit's file dialog, with the save dialog's reading of a typed name
// done here. The toolkit tells a folder's name from a file's by looking in
// the program's current folder, not the dialog's: the name of a folder there
// was saved without its extension, and without the replace question.
class GameFileDialog : public QFileDialog {
 public:
  GameFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {}

  void ForSaving(const QString& extension) {
    setAcceptMode(AcceptSave);
    setFileMode(AnyFile);
    setDefaultSuffix(extension);
    // The toolkit greys Save without a word for a name longer than it counts
    // the file system to hold, whenever it looks at the name again. Save
    // stays, and gives the reason.
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    save_ = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    if (!save_) return;
    save_->installEventFilter(this);
    if (QLineEdit* field = NameField()) connect(field, &QLineEdit::textChanged, this, [this] { KeepSavePressable(); });
  }

  // The file the player saves to; empty where the toolkit took a file itself.
  const QString& Chosen() const { return chosen_; }

  void accept() override {
    if (acceptMode() != AcceptSave) return QFileDialog::accept();
    const QString typed = Typed();
    const Reading reading = Tried(Read(typed));
    switch (reading.kind) {
      case Reading::kToolkit:
        QFileDialog::accept();
        return;
      case Reading::kNothing:
        return;
      case Reading::kFolder:
        setDirectory(reading.path);
        // A name in the folder is used up; a home or a whole path stays, as
        // the toolkit leaves it.
        if (QLineEdit* field = NameField(); field && !typed.startsWith(u'~') && QDir::isRelativePath(typed))
          field->clear();
        return;
      case Reading::kRefused:
        QMessageBox::warning(this, windowTitle(), reading.text);
        return;
      case Reading::kFile:
        if (QFileInfo::exists(reading.path) && !ReplaceAnswered(reading.path)) return;
        chosen_ = reading.path;
        QDialog::accept();
        return;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == save_ && event->type() == QEvent::EnabledChange) KeepSavePressable();
    return QFileDialog::eventFilter(watched, event);
  }

 private:
  // What a name typed for saving comes to.
  struct Reading {
    enum Kind { kToolkit, kNothing, kFolder, kFile, kRefused } kind;
    QString path;  // the folder to open, or the file to save to
    QString text;  // why it is refused
  };

  Reading Read(const QString& typed) const {
    // Nothing typed, or ".." to go up: the toolkit's own.
    if (typed.isEmpty() || typed == QLatin1String("..")) return {Reading::kToolkit, {}, {}};
    // The toolkit reads quotes as several names ("a" "b"): ab"cd would save
    // as cd. The load dialog reads them the same way, so none is written.
    if (typed.contains(u'"')) return {Reading::kRefused, {}, QuoteInName(typed)};
    if (std::any_of(typed.cbegin(), typed.cend(), IsControl)) return {Reading::kRefused, {}, ControlInName(typed)};
    const QString name = Trimmed(typed);
    if (name.isEmpty()) return {Reading::kNothing, {}, {}};  // nothing but spaces and dots
    QString path = TypedPath(name);
    // The load dialog lists only names that end in the extension, so every
    // other name gets it, "2024.05.01" too.
    const QString extension = u'.' + defaultSuffix();
    if (!QFileInfo(path).isDir() && !path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    if (QFileInfo(path).isDir()) return {Reading::kFolder, QDir::cleanPath(path), {}};
    // A saved game needs a folder that exists, and the toolkit takes a new
    // name in any folder. Such a name is refused as the open dialog refuses a
    // file that does not exist: the toolkit's own message. No folder is made.
    const QFileInfo landing(Landing(path));
    const QString folder = landing.absolutePath();
    if (!QFileInfo(folder).isDir()) return {Reading::kRefused, {}, MissingFolder(folder)};
    // A hidden file is one the load dialog does not list.
    if (const QString file = QFileInfo(path).fileName(); file.startsWith(u'.'))
      return {Reading::kRefused, {}, HiddenName(file)};
    // The file system counts a name in bytes, the toolkit in characters.
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest >= 0 && QFile::encodeName(landing.fileName()).size() > longest)
      return {Reading::kRefused, {}, TooLong(landing.fileName())};
    return {Reading::kFile, path, {}};
  }

  // A file to save to, tried in the folder it lands in: only as the player
  // saves, never as he types, for the try makes a file.
  static Reading Tried(Reading reading) {
    if (reading.kind != Reading::kFile) return reading;
    if (save::CanReplace(QFile::encodeName(reading.path).toStdString())) return reading;
    return {Reading::kRefused, {}, NoNewFile(QFileInfo(Landing(reading.path)).absolutePath())};
  }

  // The typed name in the dialog's folder; a leading "~" is a home, unless
  // the folder holds an entry of that name.
  QString TypedPath(const QString& typed) const {
    const QString inFolder = directory().absoluteFilePath(typed);
    if (!typed.startsWith(u'~') || QFile::exists(inFolder)) return inFolder;
    const qsizetype slash = typed.indexOf(u'/');
    const QString home = HomeOf(typed.mid(1, slash < 0 ? -1 : slash - 1));
    if (home.isEmpty()) return inFolder;
    return slash < 0 ? home : home + typed.mid(slash);
  }

  bool ReplaceAnswered(const QString& path) {
    const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
    return QMessageBox::warning(this, windowTitle(), question.arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  void KeepSavePressable() {
    if (save_ && !save_->isEnabled() && Read(Typed()).kind == Reading::kRefused) save_->setEnabled(true);
  }

  QLineEdit* NameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  QString Typed() const {
    const QLineEdit* field = NameField();
    return field ? field->text() : QString();
  }

  QPointer<QPushButton> save_;
  QString chosen_;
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
    dialog.ForSaving(Q(request.defaultExt));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!request.folder.empty()) dialog.setDirectory(QFile::decodeName(request.folder.c_str()));
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = dialog.Chosen().isEmpty() ? dialog.selectedFiles().value(0) : dialog.Chosen();
  if (chosen.isEmpty()) return std::nullopt;
  return QFile::encodeName(chosen).toStdString();
}

}  // namespace koratsu::platform
