#include "platform/sound_player.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/wav_clip.h"
#include "qtsupport/fake_audio.h"
#include "qtsupport/window_testing.h"
#include "support/fresh_state.h"

namespace koratsu {
namespace {

using testing::FakeAudioServer;

// Waits for what the sound thread does, a few seconds at most.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) testing::ProcessEvents(5);
  return done();
}

QByteArray Samples(const char* file) {
  auto clip = platform::LoadWav(platform::ProgramFile(QString::fromLatin1(file)));
  return clip ? clip->samples : QByteArray();
}

class SoundPlayerThreadTest : public ::testing::Test {
 protected:
  platform::SoundPlayer& Player() {
    if (!player) player = std::make_unique<platform::SoundPlayer>([this] { return server.Backend(); });
    return *player;
  }
  size_t StartCount() const { return server.Starts().size(); }

  testing::FreshState state;
  FakeAudioServer server;
  std::unique_ptr<platform::SoundPlayer> player;
};

TEST_F(SoundPlayerThreadTest, TheGameNeverWaitsForAStreamToOpen) {
  server.HoldStarts();
  Player().Play(0);
  ASSERT_TRUE(WaitFor([&] { return server.Held(); }));
  // The coin's stream is still opening on the sound thread.
  Player().Play(1);
  Player().Play(1);
  Player().Play(0);
  EXPECT_TRUE(server.Held()) << "a play waited for the stream before it to open";
  server.Release();
  ASSERT_TRUE(WaitFor([&] { return StartCount() == 2; }));
  // Plays posted while one opened go as the latest of them.
  testing::ProcessEvents(100);
  const auto starts = server.Starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].heard, Samples("Sound/Gold.wav"));
  EXPECT_EQ(starts[1].heard, Samples("Sound/Gold.wav"));
}

TEST_F(SoundPlayerThreadTest, OnlyTheTwoEffectsPlayAndNeverWithTheSettingSilent) {
  // The plays that must not sound come while the sound thread is busy, so
  // that a later play cannot take their place.
  server.HoldStarts();
  Player().Play(1);
  ASSERT_TRUE(WaitFor([&] { return server.Held(); }));
  state.g().Koukaon = 2;
  Player().Play(0);
  state.g().Koukaon = 1;
  Player().Play(-1);
  Player().Play(2);
  server.Release();
  ASSERT_TRUE(WaitFor([&] { return StartCount() == 1 && !server.Held(); }));
  testing::ProcessEvents(100);  // time for a play that slipped through to start
  ASSERT_EQ(StartCount(), 1u);
  EXPECT_EQ(server.Starts()[0].heard, Samples("Sound/Up.wav"));
}

TEST_F(SoundPlayerThreadTest, StreamsOpenAndEndOnTheSoundThreadBeforeThePlayerEnds) {
  Player().Play(0);
  Player().Play(1);
  ASSERT_TRUE(WaitFor([&] { return server.Alive() > 0; }));
  server.HoldStarts();  // ending with a stream still opening
  Player().Play(0);
  ASSERT_TRUE(WaitFor([&] { return server.Held(); }));
  server.Release();
  player.reset();
  EXPECT_EQ(server.Alive(), 0);
  const auto threads = server.Threads();
  ASSERT_FALSE(threads.empty());
  for (QThread* thread : threads) {
    EXPECT_NE(thread, QThread::currentThread());
    EXPECT_EQ(thread, threads.front());
  }
}

TEST(SoundPlayerFilesTest, AMissingSoundIsReportedOnceAndTheOtherStillPlays) {
  testing::FreshState state;
  testing::LogCapture log;
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("Sound"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KORATSU_BUILD_DIR "/Sound/Up.wav"), folder.filePath(QStringLiteral("Sound/Up.wav"))));
  QFile broken(folder.filePath(QStringLiteral("Sound/Gold.wav")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("RIFF");
  broken.close();
  platform::SetProgramFolder(folder.path());
  FakeAudioServer server;
  {
    platform::SoundPlayer player([&] { return server.Backend(); });
    platform::SetProgramFolder(QStringLiteral(KORATSU_BUILD_DIR));
    for (int i = 0; i < 3; ++i) player.Play(0);
    player.Play(1);
    ASSERT_TRUE(WaitFor([&] { return server.Starts().size() == 1 && log.Count("Gold.wav") == 1; }));
    for (int i = 0; i < 3; ++i) player.Play(0);
    testing::ProcessEvents(50);
  }
  EXPECT_EQ(log.Count("Gold.wav"), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  ASSERT_EQ(server.Starts().size(), 1u);
  EXPECT_EQ(server.Starts()[0].heard, Samples("Sound/Up.wav"));
}

}  // namespace
}  // namespace koratsu
