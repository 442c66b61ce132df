/*
 * Tests the platform helpers one at a time: twips to pixels, design colour integers, loading
 * pictures from the program folder, filtering text down to what the save file holds, fixed-width
 * windows and backgrounds, and a sound player with no reachable audio server. The picture tests
 * point the program folder at a temporary directory and then restore the build directory. Tests
 * that read the log count its lines through LogCapture, so each expects its report exactly once.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/colors.h"
#include "platform/pictures.h"
#include "platform/sound_player.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/window_conventions.h"
#include "qtsupport/window_testing.h"
#include "support/fresh_state.h"

namespace koratsu {
namespace {

// Twips are divided by 15 and rounded to the nearest pixel: 7 twips (0.47) gives 0, 8 twips (0.53)
// gives 1.
TEST(TwipsTest, FifteenTwipsMakeAPixel) {
  const int cases[][2] = {{8640, 576}, {6900, 460}, {405, 27}, {300, 20}, {15, 1}, {7, 0}, {8, 1}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(platform::Px(c[0]), c[1]) << c[0];
}

// The low byte is red and the high byte blue, so 0xFF8000 gives red 0, green 0x80, blue 0xFF. A
// display of 256 colours gets the darker grey background; 65536 or more gets the light grey.
TEST(ColorsTest, DesignColoursAreBlueGreenRed) {
  EXPECT_EQ(platform::VbColor(0xFF8000), QColor(0, 128, 255));
  EXPECT_EQ(platform::VbColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(platform::BackgroundForColorCount(256), platform::kGrey);
  EXPECT_EQ(platform::BackgroundForColorCount(65536), platform::kLightGrey);
  EXPECT_EQ(platform::BackgroundForColorCount(16777216), platform::kLightGrey);
  EXPECT_GE(platform::ScreenColorCount(nullptr), 2.0f);
}

// The folder member is built before the constructor body runs, so its path is valid there. The
// destructor body runs before the folder is removed, and it puts the build directory back for
// later tests.
class PictureTest : public ::testing::Test {
 protected:
  PictureTest() { platform::SetProgramFolder(folder.path()); }
  ~PictureTest() override { platform::SetProgramFolder(QStringLiteral(KORATSU_BUILD_DIR)); }
  QTemporaryDir folder;
};

TEST_F(PictureTest, AMissingPictureIsEmptyAndReportedOnce) {
  testing::LogCapture log;
  EXPECT_TRUE(platform::LoadPicture(QStringLiteral("Graphic/Heya9.bmp")).isNull());
  EXPECT_TRUE(platform::LoadPicture(QStringLiteral("Graphic/Heya9.bmp")).isNull());
  // Both loads miss, but the name is logged only once.
  EXPECT_EQ(log.Count("Heya9.bmp"), 1);
}

// The copy loses its last 200 bytes, so its header still reads but its pixel rows come up short.
TEST_F(PictureTest, ATruncatedBmpIsEmptyAndAWholeOneLoads) {
  QDir(folder.path()).mkpath(QStringLiteral("Graphic"));
  QImage image(40, 30, QImage::Format_RGB888);
  image.fill(Qt::red);
  QString whole = folder.filePath(QStringLiteral("Graphic/Whole.bmp"));
  ASSERT_TRUE(image.save(whole, "BMP"));
  QFile source(whole);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray bytes = source.readAll();
  QFile cut(folder.filePath(QStringLiteral("Graphic/Cut.bmp")));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(bytes.left(bytes.size() - 200));
  cut.close();

  // Capture starts after the files are written, so only what the two loads log is counted.
  testing::LogCapture log;
  EXPECT_EQ(platform::LoadPicture(QStringLiteral("Graphic/Whole.bmp")).size(), QSize(40, 30));
  EXPECT_TRUE(platform::LoadPicture(QStringLiteral("Graphic/Cut.bmp")).isNull());
  EXPECT_EQ(log.Count("damaged"), 1);
}

TEST(TextBoxTest, TakesOnlyWhatTheSaveFileCanWriteAndReadBack) {
  struct Case {
    const char* typed;
    const char* taken;
  };
  // Each character is kept, mapped or dropped on its own, and the text around a dropped one closes
  // up: "é€😀x" leaves x.
  const Case cases[] = {
      {"漫画太郎", "漫画太郎"},
      {"ｱｼｽﾀﾝﾄ ﾎﾟｲﾝﾄ", "ｱｼｽﾀﾝﾄ ﾎﾟｲﾝﾄ"},  // half-width stays half-width
      {"a\"b", "ab"},
      {"one\r\ntwo", "onetwo"},
      {"é€😀x", "x"},              // outside the code page
      {"から〜まで", "から～まで"},  // the wave dash as the code page holds it
      {"¥100", "100"},               // would come back as a backslash
      {"①髙", "①髙"},              // the code page's own extensions
      {",;'~\\", ",;'~\\"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::TakeTypedText(QString::fromUtf8(c.typed)).toStdString(), c.taken) << c.typed;
}

TEST(TextBoxTest, LimitsLengthAndCharactersForTypingAndPasting) {
  QLineEdit box;
  // The limit counts characters, not bytes: of ten kana typed, nine stay.
  platform::LimitTextBox(&box, 9);
  for (QChar ch : QStringLiteral("あいうえおかきくけこ")) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(&box, &key);
  }
  EXPECT_EQ(box.text(), QStringLiteral("あいうえおかきくけ"));

  box.clear();
  QKeyEvent quote(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::ShiftModifier, QStringLiteral("\""));
  QCoreApplication::sendEvent(&box, &quote);
  EXPECT_EQ(box.text(), QString());

  box.insert(QStringLiteral("名\"前〜"));  // a paste
  EXPECT_EQ(box.text(), QStringLiteral("名前～"));
  EXPECT_EQ(box.cursorPosition(), 3);

  // A paste loses what the box cannot take before it is cut to length.
  box.clear();
  // é, € and the quote are dropped first, leaving 11 characters, which are then cut to 9. Cutting
  // first would have left only 漫画家になる.
  box.insert(QStringLiteral("é€\"漫画家になる男だ！まで"));
  EXPECT_EQ(box.text(), QStringLiteral("漫画家になる男だ！"));
  EXPECT_EQ(box.cursorPosition(), 9);

  // What does not fit is cut from the paste, not from the text around it.
  box.setText(QStringLiteral("名前"));
  box.setCursorPosition(1);
  // With 2 characters in the box and a limit of 9, only ABCDEFG goes in at the cursor, so 前 stays
  // last and the cursor moves from 1 to 8.
  box.insert(QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(box.text(), QStringLiteral("名ABCDEFG前"));
  EXPECT_EQ(box.cursorPosition(), 8);
  QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("X"));
  QCoreApplication::sendEvent(&box, &key);
  EXPECT_EQ(box.text(), QStringLiteral("名ABCDEFG前"));
}

TEST(WindowConventionsTest, AFixedWidthWindowChangesOnlyItsHeight) {
  QWidget frame;
  frame.resize(300, 200);
  // Later resizes keep the width at 289 and take the requested height, but here not below 86: 100
  // by 20 becomes 289 by 86.
  platform::FixWidth(&frame, 289);
  EXPECT_EQ(frame.width(), 289);
  frame.resize(500, 400);
  EXPECT_EQ(frame.size(), QSize(289, 400));
  frame.resize(100, 20);
  EXPECT_EQ(frame.size(), QSize(289, 86));
}

TEST(WindowConventionsTest, HeadingBarsTakeTheirFill) {
  QWidget window;
  std::array<platform::Shape*, 2> Shape1 = {new platform::Shape(&window), new platform::Shape(&window)};
  platform::FillHeadingBars(Shape1);
  for (auto* shape : Shape1) EXPECT_EQ(shape->FillColor(), platform::kHeadingBarFill);
}

TEST(WindowConventionsTest, ABackgroundFillsWithItsDesignColour) {
  QWidget window;
  // Read blue-green-red, 0x80C0E0 gives red 0xE0, green 0xC0, blue 0x80.
  platform::SetBackground(&window, 0x80C0E0);
  EXPECT_TRUE(window.autoFillBackground());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xE0, 0xC0, 0x80));
}

// The computer's own audio, with its server named somewhere no server is:
// the plays return at once, the quit too, and the silence is told once.
// "At once" is timed against what libpulse would wait for a server, 30 s:
// a busy machine adds a second, a stalled one a few.
TEST(SoundPlayerTest, WhereNoAudioServerAnswersThePlaysAreSilentAndToldOnce) {
  testing::FreshState state;
  testing::LogCapture log;
  QTemporaryDir folder;
  // qgetenv gives a null array when the variable is unset, so the restore below can tell unset
  // from empty. The socket path lies in an empty temporary folder, where nothing listens.
  const QByteArray previous = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + folder.filePath(QStringLiteral("none"))));
  QElapsedTimer clock;
  qint64 playing = 0;
  {
    platform::SoundPlayer player;
    clock.start();
    for (int kind : {0, 1, 1, 2, -1, 0}) player.Play(kind);
    playing = clock.elapsed();
    QElapsedTimer waited;
    waited.start();
    while (log.Lines().empty() && waited.elapsed() < 30000) testing::ProcessEvents(5);
    for (int kind : {1, 0}) player.Play(kind);
    testing::ProcessEvents(100);
    // Restarting here makes the reading after the scope measure only the player's end.
    clock.restart();
  }
  const qint64 ending = clock.elapsed();
  if (previous.isNull()) {
    qunsetenv("PULSE_SERVER");
  } else {
    qputenv("PULSE_SERVER", previous);
  }
  // Running events once more lets anything the ended player posted reach the log before its lines
  // are counted.
  testing::ProcessEvents(0);

  EXPECT_LT(playing, 10000) << "the plays returned only after " << playing << " ms";
  EXPECT_LT(ending, 10000) << "the player took " << ending << " ms to end";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines().front().find("sound output failed"), std::string::npos) << log.Lines().front();
}

}  // namespace
}  // namespace koratsu
