// The standard file dialogs, offscreen.

#include "platform/file_dialogs.h"

#include <QApplication>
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
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "qtsupport/window_testing.h"
#include "support/environment_value.h"

namespace koratsu {
namespace {

using testing::EnvironmentValue;
using testing::ModalScript;

// A home of the test's own, with a folder for the saves in it.
class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    EXPECT_TRUE(home.isValid());
    EXPECT_TRUE(QDir(home.path()).mkpath(QStringLiteral("saves")));
  }

  ui::FileDialogRequest Request(bool save) const {
    return {save ? "ファイルを保存する" : "ファイルを開く", "Koratsu (*.krt)", "krt", "", saves.toStdString()};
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

// A name in a folder that does not exist is refused as the open dialog
// refuses a missing file: the toolkit's message, under the dialog's title,
// over the dialog, which stays with the name. No folder is made.
TEST_F(FileDialogTest, ASaveNameInAMissingFolderIsRefusedAndTheDialogStaysWithIt) {
  const struct {
    QString typed;
    QString missing;  // the folder the message names
  } cases[] = {
      {QStringLiteral("~/存在しない フォルダ/記録"), home.filePath(QStringLiteral("存在しない フォルダ"))},
      {QStringLiteral("無い/記録.krt"), saves + QStringLiteral("/無い")},
      {saves + QStringLiteral("/無い/奥/記録"), saves + QStringLiteral("/無い/奥")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    std::string caption, message, kept, folder;
    bool overTheDialog = false;
    ModalScript script;
    script.When<QFileDialog>([&](QFileDialog& dialog) { Type(dialog, c.typed); })
        .When<QMessageBox>([&](QMessageBox& box) {
          caption = box.windowTitle().toStdString();
          message = box.text().toStdString();
          overTheDialog = qobject_cast<QFileDialog*>(box.parentWidget()) != nullptr;
          box.button(QMessageBox::Ok)->click();
        })
        .When<QFileDialog>([&](QFileDialog& dialog) {
          kept = NameField(dialog)->text().toStdString();
          folder = dialog.directory().absolutePath().toStdString();
          dialog.reject();
        });
    EXPECT_EQ(platform::ChooseFile(nullptr, Request(true), true), std::nullopt);
    EXPECT_EQ(caption, "ファイルを保存する");
    EXPECT_EQ(message, QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                           .arg(c.missing)
                           .toStdString());
    EXPECT_TRUE(overTheDialog);
    EXPECT_EQ(kept, c.typed.toStdString());
    EXPECT_EQ(folder, saves.toStdString());
  }
  EXPECT_EQ(LeftInHome(), std::vector<std::string>());
}

// The save dialog still takes a new name in a folder that exists ("~" read
// as the home, the extension added when missing), and asks before replacing
// a file.
TEST_F(FileDialogTest, ASaveNameInAFolderThatExistsIsReturned) {
  QFile old(saves + QStringLiteral("/前の記録.krt"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  const struct {
    QString typed;
    QString returned;
    bool asked;  // whether to replace the file
  } cases[] = {
      {QStringLiteral("記録"), saves + QStringLiteral("/記録.krt"), false},
      {QStringLiteral("二番.krt"), saves + QStringLiteral("/二番.krt"), false},
      {QStringLiteral("~/saves/三番"), saves + QStringLiteral("/三番.krt"), false},
      {QStringLiteral("前の記録"), saves + QStringLiteral("/前の記録.krt"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    std::string question;
    ModalScript script;
    script.When<QFileDialog>([&](QFileDialog& dialog) { Type(dialog, c.typed); });
    if (c.asked) script.When<QMessageBox>([&](QMessageBox& box) {
      question = box.text().toStdString();
      box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(platform::ChooseFile(nullptr, Request(true), true), QFile::encodeName(c.returned).toStdString());
    EXPECT_EQ(question, c.asked ? QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QStringLiteral("前の記録.krt"))
                                      .toStdString()
                                : std::string());
  }
  EXPECT_EQ(LeftInHome(), std::vector<std::string>{old.fileName().toStdString()}) << "the dialog itself writes nothing";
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
