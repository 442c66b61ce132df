/*
 * Tests the save file writer and reader against each other: the line count a game's counts give,
 * byte-for-byte round trips of new and busy games, how numbers, prices and texts are written, the
 * item forms the reader accepts, and the reads and writes that must fail. Helpers split a file
 * into CR LF lines, swap or find a line by distinctive values planted in the state, and compare
 * values bit for bit. Failed reads are checked against a byte copy of the target taken beforehand,
 * so a read that fails must change nothing. LogCatcher routes log lines into a vector while it
 * lives.
 */
#include "save/reader.h"
#include "save/writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/comics.h"
#include "roomview/walking.h"
#include "save/busy_game.h"
#include "save/cp932.h"
#include "state/game_state.h"
#include "state/log.h"
#include "shell/world_setup.h"
#include "ui/forms.h"
#include "support/save_bytes.h"
#include "support/temp_folder.h"

namespace koratsu {
namespace {

using testing::SavedBytes;
using testing::TempFolder;

// Splits at each CR LF. A rest without one is reported as a test failure and dropped, and the
// lines before it are still returned.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "a line without CR LF at the end of the file";
      break;
    }
    lines.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

// The number of lines the file of a game with these counts has.
long long FormulaLines(const GameState& g) {
  // A count whose index is below zero, such as -3, adds no rows. An empty poll count still gives
  // one row and a count of n gives n + 1, so sixteen poll artists give 8010 + 17 = 8027 lines.
  auto n = [](const Value& count) { return std::max<long long>(count.Index(), 0); };
  long long poll = g.PollArtistCount.IsEmpty() ? 1 : n(g.PollArtistCount) + 1;
  return 8010 + 296 * n(g.MangaCount) + 4 * n(g.MagazineCount) + 2 * n(g.ComicCount) + poll + n(g.AsiCount) +
         n(g.AssetRankCount) + n(g.NovelCount) + n(g.FigureCount) + n(g.OtherMangaCount) + n(g.SanpoCount) +
         n(g.ArubaitoCount) + n(g.SyugyouCount) + n(g.TiItemCount) + n(g.RoomItemSpriteCount);
}

// The bytes with the first line that begins with `start` replaced by `with`.
std::string ReplaceLine(std::string bytes, std::string_view start, std::string_view with) {
  // A match at the very start counts only there. Elsewhere the start is searched right after a CR
  // LF so that it lands at the beginning of a line, and those two bytes are skipped below.
  std::size_t at = bytes.starts_with(start) ? 0 : bytes.find(std::string("\r\n") + std::string(start));
  if (at == std::string::npos) {
    ADD_FAILURE() << "no line begins with " << start;
    return bytes;
  }
  if (at != 0) at += 2;
  // On a last line without CR LF, end is npos and the replacement runs to the end of the bytes.
  std::size_t end = bytes.find("\r\n", at);
  bytes.replace(at, end - at, with);
  return bytes;
}

// The line that follows the first line equal to `line`.
std::string LineAfter(std::string_view bytes, std::string_view line) {
  std::vector<std::string_view> lines = Lines(bytes);
  // Stops one short of the end, since the last line has no line after it.
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k] == line) return std::string(lines[k + 1]);
  ADD_FAILURE() << "no line " << line;
  return {};
}

// A game as a new game or a load prepares it, with the program's own values.
std::unique_ptr<GameState> NewWorld() {
  // The world is built inside a StateScope on the new state. The versions and title are set before
  // ClearGameState and GameActive after it, then rival comics and figures are brought up to date.
  auto g = std::make_unique<GameState>();
  StateScope scope(*g);
  g->SaveVersion = "1.20";
  g->AppVersion = "1.20";
  g->AppTitle = "Koratsu";
  ClearGameState();
  g->GameActive = 1;
  shell::InitWorld();
  UpdateRivalComics();
  MoveFigures();
  return g;
}

std::unique_ptr<GameState> BusyGame() {
  auto g = std::make_unique<GameState>();
  testing::FillBusyGame(*g);
  return g;
}

// Texts match only texts with the same content and never a number. Numbers match by Bits(), so a
// read must give back the exact value, not a near one.
bool SameBits(const Value& a, const Value& b) {
  if (a.IsText() || b.IsText()) return a.IsText() && b.IsText() && a.TextView() == b.TextView();
  return a.Bits() == b.Bits();
}

// Catches log lines for the life of the scope.
class LogCatcher {
 public:
  // Installs a sink that appends each line; the destructor sets an empty sink back.
  LogCatcher() {
    SetLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCatcher() { SetLogSink({}); }
  std::vector<std::string> lines;
};

TEST(SaveFileTest, NewGameFileBeginsWithVersionTitleAndRunningFlagAndHasTheFormulasLines) {
  auto g = NewWorld();
  LogCatcher log;
  std::string bytes = SavedBytes(*g);
  EXPECT_EQ(log.lines, std::vector<std::string>{}) << "every item is written as the value it holds";
  EXPECT_TRUE(bytes.starts_with("\"1.20\",\"Koratsu\",1,")) << bytes.substr(0, 40);
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  // The first LF must sit right after the first CR; a bare LF earlier in the file would be found
  // first and fail this.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "every line ends with CR LF";
  EXPECT_EQ(static_cast<long long>(Lines(bytes).size()), FormulaLines(*g));
}

TEST(SaveFileTest, LineCountFollowsTheSizeFormulaForEmptyAndUsedCounts) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
    long long lines;
  };
  // Worked example for the last case: three works, ten magazines, five comics and 97 items give
  // 8010 + 1 + 888 + 40 + 10 + 97 = 9046 lines.
  const Case cases[] = {
      {"every count empty; the poll artists still give row 0", [](GameState&) {}, 8011},
      {"counts of 0 write their count lines only",
       [](GameState& g) {
         g.MangaCount = 0;
         g.ComicCount = 0;
         g.PollArtistCount = 0;
       },
       8011},
      {"sixteen poll artists give 17 rows", [](GameState& g) { g.PollArtistCount = 16; }, 8027},
      {"a count below zero writes no rows", [](GameState& g) { g.AsiCount = -3; }, 8011},
      {"works, magazines and comics",
       [](GameState& g) {
         g.MangaCount = 3;
         g.MagazineCount = 10;
         g.ComicCount = 5;
         g.TiItemCount = 97;
       },
       8011 + 3 * 296 + 40 + 10 + 97},
  };
  for (const Case& c : cases) {
    auto state = std::make_unique<GameState>();
    GameState& g = *state;
    c.set(g);
    std::string bytes = SavedBytes(g);
    EXPECT_EQ(static_cast<long long>(Lines(bytes).size()), c.lines) << c.what;
    EXPECT_EQ(FormulaLines(g), c.lines) << c.what;
  }
}

TEST(SaveFileTest, NewWorldReadIntoAFreshWorldWritesTheSameBytes) {
  auto saved = NewWorld();
  // An empty given name and a name with a trailing space must come back exactly as written.
  saved->PlayerSei = "山田";
  saved->PlayerMei = "";
  saved->AssetRankEntry[0].Name = "山田 ";
  saved->TutorialStage = 2;
  std::string first = SavedBytes(*saved);

  auto loaded = NewWorld();
  // Read into a new world rather than an empty state, the file must still rewrite to the same
  // bytes, so what the new world held does not show in the result.
  save::Result read = save::ReadSaveFileBytes(*loaded, first);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(SavedBytes(*loaded), first);
}

TEST(SaveFileTest, BusyLateGameReadsBackExactlyAndWritesTheSameBytes) {
  auto saved = BusyGame();
  const TempFolder folder;
  const std::string path = (folder / "busy.krt").string();
  // Goes through a real file in a temporary folder, then compares the reread state's bytes with
  // those written from the original.
  save::Result written = save::WriteSaveFile(*saved, path);
  ASSERT_TRUE(written) << written.error;

  auto loaded = std::make_unique<GameState>();
  save::Result read = save::ReadSaveFile(*loaded, path);
  ASSERT_TRUE(read) << read.error;
  std::string first = SavedBytes(*saved);
  EXPECT_EQ(SavedBytes(*loaded), first);

  GameState& g = *loaded;
  EXPECT_EQ(g.PlayerSei.TextView(), "ﾏﾝｶﾞ,太郎");
  EXPECT_TRUE(g.PlayerMei.IsText() && g.PlayerMei.TextView().empty()) << "an empty text stays a text";
  EXPECT_TRUE(g.KoudouMode.IsEmpty()) << "an empty value stays empty";
  EXPECT_EQ(g.TalkLines[1].TextView(), "12,345,678円です。");
  EXPECT_TRUE(g.TalkLines[2].IsText()) << "quoted digits stay a text";
  EXPECT_TRUE(g.ComicEntry[3].Author.IsText());
  // Numbers come back with identical bits, including fractions such as 24.38 that have no exact
  // binary form, and a twelve-digit amount.
  EXPECT_TRUE(SameBits(g.Stamina, Value(24.38)));
  EXPECT_TRUE(SameBits(g.PlayerPopularity, Value(0.1 + 0.2)));
  EXPECT_TRUE(SameBits(g.Kingaku, Value(123456789012.0)));
  EXPECT_TRUE(SameBits(g.FormSlot[form::kWorking].Left, Value(0.25)));
  EXPECT_EQ(g.AsiDesk[5].Num(), -1);
  EXPECT_EQ(g.EditorEvent[1].Manga.TextView(), "僕の漫画119");
  EXPECT_EQ(g.EditorEvent[0].Manga.Num(), 4);
  // Prices are kept in ten-thousandths: FromScaled(4100100) is 410.01, and FromNumber keeps
  // 390.1234.
  EXPECT_EQ(g.ComicsVolume[7][100].Price, Money::FromScaled(4100100));
  EXPECT_EQ(g.ComicsVolume[5][500].Price, Money::FromNumber(390.1234));
  // Past column 200: episodes and volumes of the long serial.
  EXPECT_EQ(g.MangaWork[11].EpisodeVolume[259].Num(), 259 / 9 + 1);
  EXPECT_EQ(g.ComicsVolume[11][239].Sold.Num(), 50000);
  EXPECT_TRUE(g.ComicsVolume[11][240].Sold.IsEmpty());

  // The lines of the format, then the extension: a header, and per work its
  // row and last column, then one line per column.
  long long extension = 1 + (1 + 500 - 200) + (1 + 259 - 200);
  // Worked example: 1 header, plus 1 + 300 lines for the volumes up to column 500, plus 1 + 59
  // lines for the episodes up to column 259, gives 362 lines on top of the formula.
  EXPECT_EQ(static_cast<long long>(Lines(first).size()), FormulaLines(*saved) + extension);
}

TEST(SaveFileTest, NumbersAreWrittenShortestAndReadBackBitForBit) {
  struct Case {
    Value value;
    const char* text;
  };
  // Each number is written as the shortest text that reads back to the same double. 0.1 + 0.2
  // needs 17 digits, large and small values use E notation with a signed exponent, infinities are
  // written as 1E+999, an empty value as nothing, and texts in quotes.
  const Case cases[] = {
      {Value(0), "0"},
      {Value(12000), "12000"},
      {Value(-1), "-1"},
      {Value(0.5), "0.5"},
      {Value(-0.25), "-0.25"},
      {Value(24.38), "24.38"},
      {Value(0.1 + 0.2), "0.30000000000000004"},
      {Value(1e15), "1E+15"},
      {Value(1.5e-5), "1.5E-05"},
      {Value(HUGE_VAL), "1E+999"},
      {Value(-HUGE_VAL), "-1E+999"},
      {Value(-123456789.125), "-123456789.125"},
      {Value(), ""},
      {Value("12"), "\"12\""},
      {Value(""), "\"\""},
  };
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  // 777777 marks the line before SpareWorldFlag, so LineAfter finds the flag's own line, which
  // must hold the flag alone.
  g.SigotoPoint = 777777;
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  for (const Case& c : cases) {
    g.SpareWorldFlag = c.value;
    std::string bytes = SavedBytes(g);
    EXPECT_EQ(LineAfter(bytes, "777777,,,,,,,"), c.text);
    ASSERT_TRUE(save::ReadSaveFileBytes(back, bytes));
    EXPECT_TRUE(SameBits(back.SpareWorldFlag, c.value)) << c.text;
  }
}

TEST(SaveFileTest, VolumePricesAreWrittenFromTheirFourDecimals) {
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  // Prices are stored in ten-thousandths: 4105000 writes 410.5, 3901234 writes 390.1234, -1 writes
  // -0.0001, and the untouched fifth volume writes 0.
  g.MangaCount = 1;
  g.ComicsVolume[0][0].Price = Money::FromScaled(4105000);
  g.ComicsVolume[0][1].Price = Money::FromScaled(3901234);
  g.ComicsVolume[0][2].Price = Money::FromScaled(-1);
  g.ComicsVolume[0][3].Price = Money::FromScaled(123456789012340000);
  std::string bytes = SavedBytes(g);
  EXPECT_NE(bytes.find("\r\n,,,,410.5,\r\n,,,,390.1234,\r\n,,,,-0.0001,\r\n,,,,12345678901234,\r\n,,,,0,\r\n"),
            std::string::npos);
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  ASSERT_TRUE(save::ReadSaveFileBytes(back, bytes));
  for (int v = 0; v < 5; ++v) EXPECT_EQ(back.ComicsVolume[0][v].Price, g.ComicsVolume[0][v].Price) << v;
}

TEST(SaveFileTest, TextsAreCodePage932WithSingleByteHalfWidthKatakana) {
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  g.PlayerSei = "ﾎﾟｲﾝﾄ～漫画";
  std::string bytes = SavedBytes(g);
  // The text must appear as its encoded bytes inside quotes, and it must read back to the same
  // text.
  EXPECT_NE(bytes.find("\"\xCE\xDF\xB2\xDD\xC4\x81\x60\x96\x9F\x89\xE6\""), std::string::npos);
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  ASSERT_TRUE(save::ReadSaveFileBytes(back, bytes));
  EXPECT_EQ(back.PlayerSei.TextView(), "ﾎﾟｲﾝﾄ～漫画");
}

TEST(SaveFileTest, ReadsEveryFormAnItemMayTakeInAFile) {
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  // Three distinct numbers mark lines that ReplaceLine swaps for hand-written forms: leading dots,
  // E notation, a quoted number, spaces around a text, an empty text, a trailing empty item and a
  // blank line.
  g.Garyoku = 111111;
  g.PlayerFame = 222222;
  g.BedSprite = 555555;
  std::string bytes = SavedBytes(g);
  bytes = ReplaceLine(bytes, "111111,", ".5,-.25,1E+15,1.5E-05,\"12\"");
  std::string name;
  save::Cp932().Encode("山田,太郎", name);
  // The checks below show that this line holds Kingaku, PlayerSei, PlayerMei and PlayerFame. The
  // comma inside the quoted name stays part of the text.
  bytes = ReplaceLine(bytes, ",,,222222", "12000, \"" + name + "\" ,\"\",");
  bytes = ReplaceLine(bytes, "555555", "");  // a blank line is one empty item

  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  save::Result read = save::ReadSaveFileBytes(back, bytes);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(back.Garyoku.Num(), 0.5);
  EXPECT_EQ(back.Kyouyou.Num(), -0.25);
  EXPECT_EQ(back.Hassouryoku.Num(), 1e15);
  EXPECT_EQ(back.Souzouryoku.Num(), 1.5e-5);
  EXPECT_TRUE(back.Tinou.IsText());
  EXPECT_EQ(back.Tinou.TextView(), "12");
  EXPECT_EQ(back.Kingaku.Num(), 12000);
  EXPECT_EQ(back.PlayerSei.TextView(), "山田,太郎");
  EXPECT_TRUE(back.PlayerMei.IsText());
  EXPECT_TRUE(back.PlayerFame.IsEmpty());
  EXPECT_TRUE(back.BedSprite.IsEmpty());
}

TEST(SaveFileTest, ReadsLinesEndedByLineFeedAloneAndALastLineWithoutEnd) {
  auto saved = BusyGame();
  std::string bytes = SavedBytes(*saved);
  // Every CR is dropped and then the final LF removed, so lines end in LF alone and the last line
  // has no end. The read must still rewrite the original CR LF bytes.
  std::string unix;
  for (char c : bytes)
    if (c != '\r') unix.push_back(c);
  unix.pop_back();
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  save::Result read = save::ReadSaveFileBytes(back, unix);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(SavedBytes(back), bytes);
}

class FailedReadTest : public ::testing::Test {
 protected:
  // GameSpeed and three distinct numbers make the lines the cases edit easy to find. The target is
  // a new world with a name, a volume past column 200 and a rival record set, then copied whole
  // into before.
  void SetUp() override {
    saved = BusyGame();
    saved->GameSpeed = 1;  // line 1 ends ",1,2,2,"
    saved->DaysSinceOffer = 987654;
    saved->AsiListCount = 876543;
    saved->Garyoku = 111111;
    bytes = SavedBytes(*saved);
    target = NewWorld();
    target->PlayerSei = "まだ遊んでいる";
    target->ComicsVolume[3][400].Sold = 9;
    target->Rival[200].Debuted = 1;
    before = std::make_unique<GameState>(*target);
  }

  // The target holds exactly what it held, to the last word.
  void ExpectUntouched(const std::string& what) {
    // Compares the whole object byte by byte with the copy from SetUp, so any change a failed read
    // made shows up.
    EXPECT_EQ(std::memcmp(before.get(), target.get(), sizeof(GameState)), 0) << what;
  }

  std::unique_ptr<GameState> saved;
  std::string bytes;
  std::unique_ptr<GameState> target;
  std::unique_ptr<GameState> before;
};

TEST_F(FailedReadTest, EachFaultFailsAndLeavesTheTargetUntouched) {
  // The extension starts at the quoted Volumes201 header; the cut case below keeps 200 bytes past
  // it.
  std::size_t extension = bytes.find("\"Volumes201\"");
  ASSERT_NE(extension, std::string::npos);
  struct Case {
    const char* what;
    std::string file;
  };
  // Each case changes one thing in a good file. Counts of 66 and 642 pass their tables, and a poll
  // count of 33 fails because its extra row would pass the table.
  const Case cases[] = {
      {"an empty file", ""},
      {"cut in the middle of a line", bytes.substr(0, bytes.size() / 2)},
      {"cut at the end of a line", bytes.substr(0, bytes.find("\r\n", bytes.size() / 3) + 2)},
      {"cut inside the extension", bytes.substr(0, extension + 200)},
      {"a count that is not a number", ReplaceLine(bytes, "12,987654", "\"many\",987654")},
      {"a count past its table", ReplaceLine(bytes, "19,876543", "66,876543")},
      {"a count past the works table", ReplaceLine(bytes, "12,987654", "642,987654")},
      {"the poll artists' count, whose extra row is past the table", ReplaceLine(bytes, "16,", "33,,")},
      {"an item that is not a number", ReplaceLine(bytes, "111111,", "abc,22,9,15,24")},
      {"money that is a text", ReplaceLine(bytes, "123456789012,", "\"abc\",\"x\",\"\",20")},
      {"a date that is a text", ReplaceLine(bytes, "1974,11,30,6,23", "1974,\"11月\",30,6,23")},
      {"an ability that is an empty text", ReplaceLine(bytes, "111111,", "\"\",22,9,15,24")},
      {"a text without its closing quote", ReplaceLine(bytes, "111111,", "\"abc,22,9,15,24")},
      {"characters after a text", ReplaceLine(bytes, "111111,", "\"abc\"x,22,9,15,24")},
      {"a line with an item too few", ReplaceLine(bytes, "111111,", "111111,22,9,15")},
      {"a line with an item too many", ReplaceLine(bytes, "111111,", "111111,22,9,15,24,1")},
      {"a text that is not code page 932", ReplaceLine(bytes, "111111,", "\"\x81\",22,9,15,24")},
      {"a price that is not an amount", ReplaceLine(bytes, ",1.05,0,100000,410,150000", ",1.05,0,100000,abc,150000")},
      {"the extension naming a work past the count", ReplaceLine(bytes, "5,500", "12,500")},
      {"the extension's columns past the table", ReplaceLine(bytes, "5,500", "5,501")},
  };
  // The same target is reused, so a case that changed it would also spoil the checks of the cases
  // after it.
  for (const Case& c : cases) {
    save::Result read = save::ReadSaveFileBytes(*target, c.file);
    EXPECT_FALSE(read) << c.what;
    EXPECT_FALSE(read.error.empty()) << c.what;
    ExpectUntouched(c.what);
  }
}

TEST_F(FailedReadTest, AMissingFileFailsAndLeavesTheTargetUntouched) {
  const TempFolder folder;
  // The error for a file that cannot be opened says so in its text.
  save::Result read = save::ReadSaveFile(*target, (folder / "missing.krt").string());
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find("cannot open"), std::string::npos) << read.error;
  ExpectUntouched("a missing file");
}

TEST_F(FailedReadTest, AFileWithoutTheExtensionReadsAndKeepsTheColumnsPast200) {
  std::size_t extension = bytes.find("\"Volumes201\"");
  std::string old = bytes.substr(0, extension);
  // Cut before the extension and followed by junk, the file still reads. Columns past 200 keep
  // what the target held (sold 9, episode 259 empty), while column 200 comes from the file as 200
  // / 9 + 1 = 23.
  save::Result read = save::ReadSaveFileBytes(*target, old + "whatever follows the last line is not read\r\n");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(target->ComicsVolume[3][400].Sold.Num(), 9);
  EXPECT_TRUE(target->MangaWork[11].EpisodeVolume[259].IsEmpty());
  EXPECT_EQ(target->MangaWork[11].EpisodeVolume[200].Num(), 200 / 9 + 1);
  EXPECT_EQ(target->PlayerSei.TextView(), "ﾏﾝｶﾞ,太郎");
}

TEST(SaveFileTest, AReadForgetsRivalRecordsTheFileDoesNotHoldWhenTheirSeriesIsMissing) {
  auto saved = BusyGame();
  std::string bytes = SavedBytes(*saved);
  auto target = std::make_unique<GameState>();
  // The target's record for rival 150 is cleared by the read, since the file carries none for it,
  // while rival 10 is set from the file.
  target->Rival[150].Debuted = 1;
  target->Rival[150].ComicRow = 3;
  ASSERT_TRUE(save::ReadSaveFileBytes(*target, bytes));
  EXPECT_TRUE(target->Rival[150].Debuted.IsEmpty());
  EXPECT_EQ(target->Rival[10].Debuted.Num(), 1) << "rival 10 came from the file";
}

TEST(SaveFileTest, AStateNoFileCouldCarryBackIsNotWritten) {
  struct Case {
    const char* what;
    void (*set)(GameState&);
  };
  // Each state would give a file the reader refuses. The writer refuses first, leaving the bytes
  // empty and creating no file at the path.
  const Case cases[] = {
      {"a count past its table", [](GameState& g) { g.FigureCount = 300; }},
      {"a count that is not a number", [](GameState& g) { g.MangaCount = "many"; }},
      {"the poll artists through a full table", [](GameState& g) { g.PollArtistCount = 33; }},
  };
  const TempFolder folder;
  for (const Case& c : cases) {
    auto state = std::make_unique<GameState>();
    GameState& g = *state;
    c.set(g);
    std::string bytes;
    save::Result made = save::SaveFileBytes(g, bytes);
    EXPECT_FALSE(made) << c.what;
    EXPECT_TRUE(bytes.empty()) << c.what;
    const std::string path = (folder / "refused.krt").string();
    EXPECT_FALSE(save::WriteSaveFile(g, path)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
  }
}

TEST(SaveFileTest, AValueThatIsNotANumberIsWrittenAsZeroAndTheFileStillReads) {
  LogCatcher log;
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  // NaN and a text where only a number can stand are written as 0, with log lines, while a text
  // that looks like a number stays quoted. A NaN poll count writes row 0 and its extra row, as 0
  // does, and the reread state rewrites the same bytes.
  g.Stamina = Value(std::nan(""));
  g.Kingaku = "abc";  // a text where only a number can stand
  g.GameYear = "1974";  // one that reads as a number stays a text
  g.PollArtistCount = Value(std::nan(""));  // row 0 and its extra row, as for 0
  g.PollArtist[0].Name = "row 0";
  std::string bytes = SavedBytes(g);
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  save::Result read = save::ReadSaveFileBytes(back, bytes);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(back.Stamina.Num(), 0);
  EXPECT_TRUE(back.Kingaku.IsNumber() && back.Kingaku.Num() == 0);
  EXPECT_EQ(back.GameYear.TextView(), "1974");
  EXPECT_EQ(back.PollArtist[0].Name.TextView(), "row 0");
  EXPECT_EQ(SavedBytes(back), bytes);
  EXPECT_FALSE(log.lines.empty());
}

TEST(SaveFileTest, TextsTheFormatCannotHoldStillGiveAFileThatReads) {
  LogCatcher log;
  auto state = std::make_unique<GameState>();
  GameState& g = *state;
  // The quote comes back as an apostrophe, CR and LF as one space each, and the last character,
  // which code page 932 cannot hold, as a question mark. Two log lines are written.
  g.PlayerSei = "a\"b\r\nc\xF0\x9F\x98\x80";
  std::string bytes = SavedBytes(g);
  auto backState = std::make_unique<GameState>();
  GameState& back = *backState;
  save::Result read = save::ReadSaveFileBytes(back, bytes);
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(back.PlayerSei.TextView(), "a'b  c?");
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace koratsu
