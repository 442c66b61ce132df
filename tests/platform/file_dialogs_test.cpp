// The standard file dialogs, offscreen.

#include "platform/file_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "qtsupport/window_testing.h"
#include "support/environment_value.h"

namespace koratsu {
namespace {

using testing::EnvironmentValue;
using testing::ModalScript;

struct TypedName;

// A home of the test's own, with a folder for the saves in it.
class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    EXPECT_TRUE(home.isValid());
    EXPECT_TRUE(QDir(home.path()).mkpath(QStringLiteral("saves")));
  }

  ui::FileDialogRequest Request(bool save) const { return Request(save, saves); }
  static ui::FileDialogRequest Request(bool save, const QString& folder) {
    return {save ? "ファイルを保存する" : "ファイルを開く", "Koratsu (*.krt)", "krt", "",
            QFile::encodeName(folder).toStdString()};
  }
  static QLineEdit* NameField(QFileDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(field, nullptr);
    return field;
  }
  // What the player typed as the file's name, then Enter.
  static void Type(QFileDialog& dialog, const QString& name) {
    QLineEdit* field = NameField(dialog);
    if (!field) return;
    field->setText(name);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
  }
  // Every file and folder in the home, but the folder of saves.
  std::vector<std::string> LeftInHome() const {
    std::vector<std::string> left;
    QDirIterator all(home.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (all.hasNext()) {
      const QString path = all.next();
      if (path != saves) left.push_back(path.toStdString());
    }
    return left;
  }
  // Types each case's name into a dialog opened in `folder`, presses Enter
  // and checks what came of it.
  static void ExpectEach(const std::vector<TypedName>& cases, const QString& folder);

  QTemporaryDir home;
  const QString saves = home.filePath(QStringLiteral("saves"));
  const EnvironmentValue homeValue{"HOME", home.path().toLocal8Bit().constData()};
  const EnvironmentValue config{"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit().constData()};
};

TEST_F(FileDialogTest, OpensInTheAskedFolderAndWritesNoSettingsFile) {
  for (bool save : {true, false}) {
    std::string opened;
    bool toolkitsOwn = false;
    ModalScript script;
    script.When<QFileDialog>([&](QFileDialog& dialog) {
      opened = dialog.directory().absolutePath().toStdString();
      // Never a desktop theme's own dialog, which would not keep to the checks here.
      toolkitsOwn = dialog.testOption(QFileDialog::DontUseNativeDialog);
      dialog.reject();
    });
    EXPECT_EQ(platform::ChooseFile(nullptr, Request(save), save), std::nullopt);
    EXPECT_EQ(opened, saves.toStdString());
    EXPECT_TRUE(toolkitsOwn);
  }
  EXPECT_EQ(LeftInHome(), std::vector<std::string>());
}

// The program's current folder for the life of a test.
class CurrentFolder {
 public:
  explicit CurrentFolder(const QString& folder) : old_(QDir::currentPath()) { EXPECT_TRUE(QDir::setCurrent(folder)); }
  ~CurrentFolder() { QDir::setCurrent(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  QString old_;
};

// What a typed name comes to, then Enter: the file the dialog gives, or the
// dialog stays (a folder opened, or the name refused with a message over it).
struct TypedName {
  bool save;
  QString typed;
  QString message;                     // over the dialog; none when empty
  QMessageBox::StandardButton answer;  // how the player closes the message
  std::optional<QString> returned;     // the dialog's file, when it closes
  QString folder;                      // the dialog's folder, when it stays
  QString left;                        // the name field, when it stays
};

QString ReplaceQuestion(const QString& file) {
  return QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(file).fileName());
}

TypedName Returned(bool save, const QString& typed, const QString& file) {
  return {save, typed, {}, QMessageBox::NoButton, file, {}, {}};
}
TypedName Replaced(const QString& typed, const QString& file) {
  return {true, typed, ReplaceQuestion(file), QMessageBox::Yes, file, {}, {}};
}
// These leave the dialog in `folder` with the name as typed.
TypedName NotReplaced(const QString& typed, const QString& file, const QString& folder) {
  return {true, typed, ReplaceQuestion(file), QMessageBox::No, std::nullopt, folder, typed};
}
TypedName Refused(bool save, const QString& typed, const QString& message, const QString& folder) {
  return {save, typed, message, QMessageBox::Ok, std::nullopt, folder, typed};
}
TypedName Ignored(const QString& typed, const QString& folder) {
  return {true, typed, {}, QMessageBox::NoButton, std::nullopt, folder, typed};
}
TypedName Opened(bool save, const QString& typed, const QString& folder, const QString& left) {
  return {save, typed, {}, QMessageBox::NoButton, std::nullopt, folder, left};
}

QString MissingFolder(const QString& folder) {
  return QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.").arg(folder);
}
QString MissingFile(const QString& name) {
  return QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(name);
}
QString QuoteInName(const QString& typed) {
  return typed + QStringLiteral("\nファイル名に \" は使用できません。\n別のファイル名を入力してください。");
}
QString TooLong(const QString& name) {
  return name + QStringLiteral("\nファイル名が長すぎます。\n名前を短くして再度試してください。");
}
QString ControlInName(const QString& shown) {
  return shown + QStringLiteral("\nファイル名に使用できない文字が含まれています。\n別のファイル名を入力してください。");
}
QString HiddenName(const QString& name) {
  return name + QStringLiteral("\nファイル名の先頭に . は使用できません。\n別のファイル名を入力してください。");
}
// A long folder shows by its first and last 24 characters.
QString NoNewFile(const QString& folder) {
  const QString shown = folder.size() <= 49 ? folder : folder.left(24) + u'…' + folder.right(24);
  return shown + QStringLiteral("\nこのフォルダにはファイルを作成できません。\n別のフォルダを選んでください。");
}

void FileDialogTest::ExpectEach(const std::vector<TypedName>& cases, const QString& folder) {
  for (const TypedName& c : cases) {
    SCOPED_TRACE((c.save ? "save: \"" : "open: \"") + c.typed.toStdString() + '"');
    std::string caption, message, kept, opened;
    bool pressable = false, overTheDialog = false;
    ModalScript script;
    script.When<QFileDialog>([&](QFileDialog& dialog) {
      QLineEdit* field = NameField(dialog);
      auto* buttons = dialog.findChild<QDialogButtonBox*>();
      if (!field || !buttons) return;
      field->setText(c.typed);
      const QPushButton* save = buttons->button(QDialogButtonBox::Save);
      pressable = save && save->isEnabled();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(field, &enter);
      if (!dialog.isVisible()) return;
      kept = field->text().toStdString();
      opened = dialog.directory().absolutePath().toStdString();
      dialog.reject();
    });
    if (!c.message.isEmpty())
      script.When<QMessageBox>([&](QMessageBox& box) {
        caption = box.windowTitle().toStdString();
        message = box.text().toStdString();
        overTheDialog = qobject_cast<QFileDialog*>(box.parentWidget()) != nullptr;
        if (QAbstractButton* answer = box.button(c.answer)) answer->click();
      });
    const std::optional<std::string> returned = platform::ChooseFile(nullptr, Request(c.save, folder), c.save);
    EXPECT_EQ(returned, c.returned ? std::optional(QFile::encodeName(*c.returned).toStdString()) : std::nullopt);
    EXPECT_EQ(message, c.message.toStdString());
    if (!c.message.isEmpty()) {
      EXPECT_EQ(caption, c.save ? "ファイルを保存する" : "ファイルを開く");
      EXPECT_TRUE(overTheDialog);
    }
    if (!c.returned) {
      EXPECT_EQ(opened, c.folder.toStdString());
      EXPECT_EQ(kept, c.left.toStdString());
    }
    if (c.save) {
      EXPECT_TRUE(pressable) << "Save greyed";
    }
  }
}

// A typed name means the dialog's folder, never the program's current one,
// which here holds folders and a file of the same names. The save dialog
// gives "<folder>/<name>", the extension added where the name does not end in
// it, asks before replacing a file, opens a folder's name, and refuses over
// the dialog, under its title, a name it could not write or the open dialog
// would not list: in a folder that does not exist (through a link too),
// longer than the file system holds, a hidden file's, with a control
// character, or with a double quote, which the toolkit reads as several
// names. Save stays pressable, so a refusal always comes with its reason.
// The open dialog takes only a file that exists there.
TEST_F(FileDialogTest, ATypedNameMeansTheDialogsFolder) {
  const QDir folder(saves);
  for (const char* name : {"前の記録.krt", "Sound.krt"}) {
    QFile old(folder.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(folder.mkdir(QStringLiteral("記録の箱")));
  ASSERT_TRUE(folder.mkdir(QStringLiteral(".隠し箱")));
  const QString gone = home.filePath(QStringLiteral("消えた"));
  ASSERT_TRUE(QFile::link(gone + QStringLiteral("/壊れた.krt"), folder.filePath(QStringLiteral("壊れた.krt"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("実体.krt"), folder.filePath(QStringLiteral("行き先.krt"))));
  const std::vector<std::string> before = LeftInHome();

  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  for (const char* name : {"Graphic", "Sound", "記録", "無い", "記録の箱"})
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir(QString::fromUtf8(name)));
  QFile stray(elsewhere.filePath(QStringLiteral("他の記録.krt")));
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  const CurrentFolder current(elsewhere.path());

  const long longest = ::pathconf(QFile::encodeName(saves).constData(), _PC_NAME_MAX);
  ASSERT_GT(longest, 4);
  const QString fits(longest - 4, u'a');  // with ".krt", as long as a name can be
  const QString tooLong(longest - 3, u'a');
  const QString japanese = QStringLiteral("漫画家の記録").repeated(15);  // 90 characters, 270 bytes
  const QString at = saves + u'/';
  const std::vector<TypedName> cases = {
      Returned(true, QStringLiteral("記録"), at + QStringLiteral("記録.krt")),
      Returned(true, QStringLiteral("Graphic"), at + QStringLiteral("Graphic.krt")),
      Returned(true, QStringLiteral("二番.krt"), at + QStringLiteral("二番.krt")),
      Returned(true, QStringLiteral("~/saves/三番"), at + QStringLiteral("三番.krt")),
      Returned(true, at + QStringLiteral("四番"), at + QStringLiteral("四番.krt")),
      Returned(true, fits, at + fits + QStringLiteral(".krt")),
      Returned(true, QStringLiteral("行き先"), at + QStringLiteral("行き先.krt")),  // a link into a folder there
      Replaced(QStringLiteral("前の記録"), at + QStringLiteral("前の記録.krt")),
      Replaced(QStringLiteral("Sound"), at + QStringLiteral("Sound.krt")),
      NotReplaced(QStringLiteral("前の記録"), at + QStringLiteral("前の記録.krt"), saves),
      Opened(true, QStringLiteral("記録の箱"), at + QStringLiteral("記録の箱"), QString()),
      Opened(true, QStringLiteral("~"), home.path(), QStringLiteral("~")),
      Opened(true, QStringLiteral(".."), home.path(), QStringLiteral("..")),
      // ".krt" goes on every name that does not end in it, whatever else it
      // holds, once the name's trailing spaces and dots are dropped. A name
      // of nothing but those writes nothing; a last ".." is a folder.
      Returned(true, QStringLiteral("2024.05.01"), at + QStringLiteral("2024.05.01.krt")),
      Returned(true, QStringLiteral("a.b"), at + QStringLiteral("a.b.krt")),
      Returned(true, QStringLiteral("a."), at + QStringLiteral("a.krt")),
      Returned(true, QStringLiteral("記録."), at + QStringLiteral("記録.krt")),
      Returned(true, QStringLiteral("五番 . ."), at + QStringLiteral("五番.krt")),
      Returned(true, QStringLiteral("A.KRT"), at + QStringLiteral("A.KRT")),
      Replaced(QStringLiteral("前の記録.krt "), at + QStringLiteral("前の記録.krt")),
      NotReplaced(QStringLiteral("Sound.krt  "), at + QStringLiteral("Sound.krt"), saves),
      Ignored(QStringLiteral("   "), saves),
      Ignored(QStringLiteral("..."), saves),
      Opened(true, QStringLiteral("記録の箱/ "), at + QStringLiteral("記録の箱"), QString()),
      Opened(true, QStringLiteral("記録の箱/.."), saves, QString()),
      // A save is never a hidden file, which the load dialog does not list,
      // and a control character is in no name: a pasted tab or line break.
      // Such a mark shows as one that cannot be shown.
      Refused(true, QStringLiteral(".krt"), HiddenName(QStringLiteral(".krt")), saves),
      Refused(true, QStringLiteral("...krt"), HiddenName(QStringLiteral("...krt")), saves),
      Refused(true, QStringLiteral(".記録 "), HiddenName(QStringLiteral(".記録.krt")), saves),
      Refused(true, QStringLiteral("~/saves/.二番"), HiddenName(QStringLiteral(".二番.krt")), saves),
      Opened(true, QStringLiteral(".隠し箱"), at + QStringLiteral(".隠し箱"), QString()),
      Refused(true, QStringLiteral("記録\t二"), ControlInName(QStringLiteral("記録\uFFFD二")), saves),
      Refused(true, QStringLiteral("記録\n"), ControlInName(QStringLiteral("記録\uFFFD")), saves),
      Refused(true, QStringLiteral("a\r\nb.krt"), ControlInName(QStringLiteral("a\uFFFD\uFFFDb.krt")), saves),
      Refused(true, QStringLiteral("記録の箱/\x7f"), ControlInName(QStringLiteral("記録の箱/\uFFFD")), saves),
      Refused(true, QStringLiteral("c1\u0085"), ControlInName(QStringLiteral("c1\uFFFD")), saves),
      // Save stays pressable for these too, which the toolkit greys as too long.
      Refused(true, u'.' + QString(longest, u'a'),
              HiddenName(u'.' + QString(23, u'a') + u'…' + QString(20, u'a') + QStringLiteral(".krt")), saves),
      Refused(true, tooLong + u'\t', ControlInName(QString(24, u'a') + u'…' + QString(23, u'a') + u'\uFFFD'), saves),
      Refused(true, QStringLiteral("~/存在しない フォルダ/記録"),
              MissingFolder(home.filePath(QStringLiteral("存在しない フォルダ"))), saves),
      Refused(true, QStringLiteral("無い/記録.krt"), MissingFolder(at + QStringLiteral("無い")), saves),
      Refused(true, at + QStringLiteral("無い/奥/記録"), MissingFolder(at + QStringLiteral("無い/奥")), saves),
      Refused(true, QStringLiteral("壊れた"), MissingFolder(gone), saves),
      Refused(true, QStringLiteral("ab\"cd"), QuoteInName(QStringLiteral("ab\"cd")), saves),
      Refused(true, QStringLiteral("zz\""), QuoteInName(QStringLiteral("zz\"")), saves),
      // A long name shows by its start and end: a message box would lose the lines after it.
      Refused(true, japanese,
              TooLong(QStringLiteral(
                  "漫画家の記録漫画家の記録漫画家の記録漫画家の記録…記録漫画家の記録漫画家の記録漫画家の記録.krt")),
              saves),
      Refused(true, tooLong, TooLong(QString(24, u'a') + u'…' + QString(20, u'a') + QStringLiteral(".krt")), saves),
      Refused(true, tooLong + u'"', QuoteInName(QString(24, u'a') + u'…' + QString(23, u'a') + u'"'), saves),
      Returned(false, QStringLiteral("前の記録.krt"), at + QStringLiteral("前の記録.krt")),
      Opened(false, QStringLiteral("記録の箱"), at + QStringLiteral("記録の箱"), QString()),
      Refused(false, QStringLiteral("Graphic"), MissingFile(QStringLiteral("Graphic")), saves),
      Refused(false, QStringLiteral("他の記録.krt"), MissingFile(QStringLiteral("他の記録.krt")), saves),
  };
  ExpectEach(cases, saves);
  EXPECT_EQ(LeftInHome(), before) << "the dialog itself writes nothing";
}

// A folder held open by the program for the life of a test.
class HeldFolder {
 public:
  explicit HeldFolder(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  // The folder by the program's handle on it, whatever became of its name.
  QString Path() const { return QStringLiteral("/proc/self/fd/") + QString::number(fd_); }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// A folder that stands but takes no file, for root too: one removed while the
// program holds it, reached by the program's handle on it. A new file there
// is refused in the dialog, naming the folder, whether the name was typed
// into it or the dialog opened there; the name stays and nothing is written.
TEST_F(FileDialogTest, AFolderThatTakesNoFileIsRefusedInTheDialog) {
  const QString removed = saves + QStringLiteral("/消えた箱");
  ASSERT_TRUE(QDir().mkdir(removed));
  const HeldFolder held(removed);
  ASSERT_TRUE(held.Held());
  ASSERT_TRUE(QDir().rmdir(removed));
  const QString folder = held.Path();
  if (!QFileInfo(folder).isDir()) GTEST_SKIP() << "no /proc/self/fd here to reach a removed folder by";
  ExpectEach({Refused(true, folder + QStringLiteral("/記録"), NoNewFile(folder), saves)}, saves);
  ExpectEach({Refused(true, QStringLiteral("記録"), NoNewFile(folder), folder)}, folder);
  EXPECT_EQ(LeftInHome(), std::vector<std::string>());
}

// A folder's permissions for the life of a test, given back at its end so
// that the folder can be removed.
class Permissions {
 public:
  Permissions(const QString& folder, mode_t mode) : folder_(QFile::encodeName(folder)) {
    EXPECT_EQ(::chmod(folder_.constData(), mode), 0);
  }
  ~Permissions() { ::chmod(folder_.constData(), 0755); }
  Permissions(const Permissions&) = delete;
  Permissions& operator=(const Permissions&) = delete;

 private:
  QByteArray folder_;
};

// A folder the player may not write in, or not even enter, is refused in the
// dialog, however the name came there. A file already there brings no
// replace question: the save writes beside it first, which the folder
// refuses too.
TEST_F(FileDialogTest, AFolderThePlayerMayNotWriteInIsRefusedInTheDialog) {
  const QString locked = saves + QStringLiteral("/鍵"), shut = saves + QStringLiteral("/閉");
  ASSERT_TRUE(QDir().mkdir(locked));
  ASSERT_TRUE(QDir().mkdir(shut));
  QFile old(locked + QStringLiteral("/前の記録.krt"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  const Permissions readOnly(locked, 0555), none(shut, 0);
  if (::access(QFile::encodeName(locked).constData(), W_OK) == 0)
    GTEST_SKIP() << "this user writes in a folder without write permission (root does): these cases need an "
                    "ordinary user";
  const std::vector<std::string> before = LeftInHome();
  ExpectEach(
      {
          Refused(true, QStringLiteral("鍵/記録"), NoNewFile(locked), saves),
          Refused(true, QStringLiteral("鍵/前の記録.krt"), NoNewFile(locked), saves),
          Refused(true, QStringLiteral("~/saves/鍵/記録"), NoNewFile(locked), saves),
          Refused(true, QStringLiteral("閉/記録"), NoNewFile(shut), saves),
      },
      saves);
  ExpectEach(
      {
          Refused(true, QStringLiteral("記録"), NoNewFile(locked), locked),
          Refused(true, QStringLiteral("前の記録"), NoNewFile(locked), locked),
      },
      locked);
  EXPECT_EQ(LeftInHome(), before);
}

// The name of a folder in the dialog's folder opens that folder, wherever the
// program was started from; the name is used up, and the next one is saved
// there.
TEST_F(FileDialogTest, AFolderNameOpensThatFolder) {
  const QString box = saves + QStringLiteral("/記録の箱");
  ASSERT_TRUE(QDir().mkdir(box));
  ASSERT_FALSE(QFileInfo::exists(QStringLiteral("記録の箱"))) << "not in the current folder too";
  std::string opened, left;
  ModalScript script;
  script.When<QFileDialog>([&](QFileDialog& dialog) {
    Type(dialog, QStringLiteral("記録の箱"));
    opened = dialog.directory().absolutePath().toStdString();
    left = NameField(dialog)->text().toStdString();
    Type(dialog, QStringLiteral("記録"));
  });
  EXPECT_EQ(platform::ChooseFile(nullptr, Request(true), true),
            QFile::encodeName(box + QStringLiteral("/記録.krt")).toStdString());
  EXPECT_EQ(opened, box.toStdString());
  EXPECT_EQ(left, "");
  EXPECT_EQ(LeftInHome(), std::vector<std::string>{box.toStdString()});
}

}  // namespace
}  // namespace koratsu
