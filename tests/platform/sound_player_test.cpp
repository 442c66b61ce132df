#include "platform/sound_player.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <gtest/gtest.h>

#include "platform/pictures.h"
#include "platform/wav_clip.h"
#include "qtsupport/fake_pulse.h"
#include "qtsupport/window_testing.h"
#include "support/fresh_state.h"

namespace koratsu {
namespace {

using testing::FakePulseServer;

// Waits for what the sound thread does; the limit is only there so that a
// fault fails the test rather than hanging it.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 30000) testing::ProcessEvents(5);
  return done();
}

// A quit or play that waits for a hung server, which never answers, waits
// for good: far longer than any busy machine takes to end a thread.
constexpr std::chrono::seconds kForever{20};

// Runs `action`, and ends the test program should it not return within
// `limit`: a quit that waits for a hung server would hang the test run too.
void WithinOrAbort(std::chrono::milliseconds limit, const char* what, const std::function<void()>& action) {
  std::promise<void> returned;
  std::thread watchdog([limit, what, done = returned.get_future()] {
    if (done.wait_for(limit) == std::future_status::ready) return;
    std::fprintf(stderr, "%s did not return within %lld ms\n", what, static_cast<long long>(limit.count()));
    std::abort();
  });
  action();
  returned.set_value();
  watchdog.join();
}

QByteArray Samples(const char* file) {
  auto clip = platform::LoadWav(platform::ProgramFile(QString::fromLatin1(file)));
  return clip ? clip->samples : QByteArray();
}

class SoundPlayerThreadTest : public ::testing::Test {
 protected:
  platform::SoundPlayer& Player() {
    if (!player) player = std::make_unique<platform::SoundPlayer>(server);
    return *player;
  }
  // Every stream's bytes, once the server has played them.
  std::vector<QByteArray> Heard() {
    std::vector<QByteArray> heard;
    for (const auto& stream : server.Streams()) heard.push_back(stream.heard);
    return heard;
  }

  testing::FreshState state;
  FakePulseServer server;
  std::unique_ptr<platform::SoundPlayer> player;
};

TEST_F(SoundPlayerThreadTest, ThePlaysNeverWaitAndTheLatestGoesFirstOnceTheServerAnswers) {
  server.SetHung(true);
  platform::SoundPlayer& player = Player();
  WithinOrAbort(kForever, "a play with the server hung", [&] { player.Play(1); });
  ASSERT_TRUE(WaitFor([&] { return server.LiveConnections() == 1; }));
  WithinOrAbort(kForever, "the plays with the server hung", [&] {
    for (int kind : {1, 1, 0}) player.Play(kind);
  });
  testing::ProcessEvents(50);
  EXPECT_EQ(server.LiveConnections(), 1);
  server.SetHung(false);
  ASSERT_TRUE(WaitFor([&] { return server.Playing() == 1; }));
  testing::ProcessEvents(50);
  EXPECT_EQ(server.Streams().size(), 1u) << "plays posted while the server was away piled up";
  server.PlayOut();
  ASSERT_TRUE(WaitFor([&] { return server.LiveStreams() == 0; }));
  EXPECT_EQ(Heard(), std::vector<QByteArray>{Samples("Sound/Gold.wav")});
  EXPECT_EQ(server.Threads().count(std::this_thread::get_id()), 0u) << "a play called the server itself";
}

TEST_F(SoundPlayerThreadTest, OnlyTheTwoEffectsPlayAndNeverWithTheSettingSilent) {
  state.g().Koukaon = 2;
  Player().Play(0);
  state.g().Koukaon = 1;
  Player().Play(-1);
  Player().Play(2);
  testing::ProcessEvents(100);  // time for a play that slipped through to start
  EXPECT_EQ(server.LiveConnections(), 0);
  Player().Play(1);
  ASSERT_TRUE(WaitFor([&] { return server.Playing() == 1; }));
  server.PlayOut();
  ASSERT_TRUE(WaitFor([&] { return server.LiveStreams() == 0; }));
  EXPECT_EQ(Heard(), std::vector<QByteArray>{Samples("Sound/Up.wav")});
}

TEST_F(SoundPlayerThreadTest, ThePlayerEndsAtOnceWithTheServerHungAndLetsEverythingGoOnItsThread) {
  Player().Play(0);
  // Sounding once the channel has written it: until then, a stream the
  // server has made ready can still be taken over by the next effect.
  ASSERT_TRUE(WaitFor([&] { return Heard() == std::vector<QByteArray>{Samples("Sound/Gold.wav")}; }));
  // Hung as the next effect opens: neither the effect sounding nor the one
  // opening ever hears from it again.
  server.SetHung(true);
  Player().Play(1);
  ASSERT_TRUE(WaitFor([&] { return server.Streams().size() == 2; }));
  WithinOrAbort(kForever, "the player's end", [&] { player.reset(); });
  EXPECT_EQ(server.LiveStreams(), 0);
  EXPECT_EQ(server.LiveConnections(), 0);
  const auto threads = server.Threads();
  EXPECT_EQ(threads.size(), 1u) << "the server was called from more than one thread";
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "the game thread called the server";
  EXPECT_EQ(server.Misuses(), std::vector<std::string>{});
}

std::chrono::nanoseconds CpuTime(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST_F(SoundPlayerThreadTest, TheSoundThreadSleepsOnceItsEffectsHavePlayed) {
  for (int kind : {0, 1}) {
    Player().Play(kind);
    ASSERT_TRUE(WaitFor([&] { return server.Playing() == 1; }));
    server.PlayOut();
    ASSERT_TRUE(WaitFor([&] { return server.LiveStreams() == 0; }));
  }
  const clockid_t soundThread = server.LastCallersCpuClock();
  ASSERT_EQ(server.Threads().count(std::this_thread::get_id()), 0u);
  // This thread works for a fifth of a second of its own CPU time: a sound
  // thread turning its loop with nothing to do would get about as much,
  // however busy the machine is.
  const auto soundBefore = CpuTime(soundThread);
  const auto testBefore = CpuTime(CLOCK_THREAD_CPUTIME_ID);
  while (CpuTime(CLOCK_THREAD_CPUTIME_ID) - testBefore < std::chrono::milliseconds(200)) {
  }
  EXPECT_LT(CpuTime(soundThread) - soundBefore, std::chrono::milliseconds(20))
      << "the sound thread works with nothing to play";
}

// The game quits as an effect starts, the server hung at one step of the
// play, with more plays on their way: every quit ends at once and leaves
// nothing on the server. The quits and plays are timed all together: a
// busy machine delays some of them, but only a wait on the server makes
// each one long.
TEST(SoundPlayerQuitTest, AQuitAtEachStepOfAPlayEndsAtOnceAndLeavesNothingBehind) {
  using Step = FakePulseServer::Step;
  // Each step the server can hang at, and the furthest event it then hears
  // of: an effect is written whole and its drain asked for at once.
  const std::pair<Step, std::string> steps[] = {
      {Step::kConnect, "connect"}, {Step::kOpen, "open"}, {Step::kWrite, "drain"}, {Step::kDrain, "drain"}};
  const std::string order[] = {"connect", "open", "play", "drain"};
  constexpr int kQuits = 100;
  // A quit and its plays take a few milliseconds. A busy machine, or one
  // whose host stalls it for seconds, adds far less than this over them all;
  // a wait on the server of a few seconds in one quit out of five reaches it.
  constexpr std::chrono::seconds kAllTogether{60};
  testing::FreshState state;
  FakePulseServer server;
  std::map<std::string, int> reached;
  std::chrono::steady_clock::duration spent{0};
  const auto timed = [&](const char* what, const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    WithinOrAbort(kForever, what, action);
    spent += std::chrono::steady_clock::now() - start;
  };
  for (int i = 0; i < kQuits; ++i) {
    const auto& [step, event] = steps[i % 4];
    SCOPED_TRACE("quit " + std::to_string(i) + " at step " + std::to_string(i % 4));
    server.SetHung(false);
    server.HangAt(step);
    const size_t before = server.Events().size();
    // The furthest step of this player's play the server has heard of.
    const auto furthest = [&] {
      const auto events = server.Events();
      int last = -1;
      for (size_t e = before; e < events.size(); ++e)
        for (int n = 0; n < 4; ++n)
          if (events[e].rfind(order[n] + " ", 0) == 0) last = std::max(last, n);
      return last < 0 ? std::string() : order[last];
    };
    std::optional<platform::SoundPlayer> player(std::in_place, server);
    timed("a play", [&] { player->Play(i % 2); });
    ASSERT_TRUE(WaitFor([&] { return furthest() == event; }));
    timed("the plays with the server hung", [&] {
      for (int play = 0; play < i % 3; ++play) player->Play(play % 2);
    });
    timed("a quit right after a play", [&] { player.reset(); });
    ASSERT_LT(spent, kAllTogether) << "the plays and quits waited for the server";
    ++reached[furthest()];
    EXPECT_EQ(server.LiveStreams(), 0);
    EXPECT_EQ(server.LiveConnections(), 0);
    EXPECT_EQ(server.LiveOperations(), 0);
  }
  EXPECT_EQ(reached, (std::map<std::string, int>{{"connect", 25}, {"open", 25}, {"drain", 50}}));
  EXPECT_EQ(server.Misuses(), std::vector<std::string>{});
  EXPECT_EQ(server.Threads().count(std::this_thread::get_id()), 0u) << "the game thread called the server";
}

QByteArray Generated(const char* name) {
  QFile file(QStringLiteral(KORATSU_BUILD_DIR "/Sound/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SoundFilesTest, ASoundThatCannotBePlayedIsReportedOnceAndTheOtherStillPlays) {
  QByteArray oneHertz = Generated("Gold.wav");
  ASSERT_GT(oneHertz.size(), 44);
  qToLittleEndian<quint32>(1, oneHertz.data() + 24);
  qToLittleEndian<quint32>(2, oneHertz.data() + 28);
  const struct {
    const char* what;
    QByteArray bytes;
    const char* why;
  } cases[] = {
      {"a header cut short", QByteArray("RIFF"), "not a WAV file"},
      {"a sample rate of 1 Hz", oneHertz, "1 Hz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FreshState state;
    testing::LogCapture log;
    FakePulseServer server;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Sound"));
    for (const auto& [name, bytes] : {std::pair{"Gold.wav", c.bytes}, std::pair{"Up.wav", Generated("Up.wav")}}) {
      QFile file(folder.filePath(QStringLiteral("Sound/") + QLatin1String(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    platform::SetProgramFolder(folder.path());
    {
      platform::SoundPlayer player(server);
      platform::SetProgramFolder(QStringLiteral(KORATSU_BUILD_DIR));
      for (int i = 0; i < 3; ++i) player.Play(0);
      player.Play(1);
      ASSERT_TRUE(WaitFor([&] { return server.Playing() == 1 && log.Lines().size() == 1; }));
      server.PlayOut();
      ASSERT_TRUE(WaitFor([&] { return server.LiveStreams() == 0; }));
      for (int i = 0; i < 3; ++i) player.Play(0);
      testing::ProcessEvents(50);
    }
    testing::ProcessEvents(0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("Gold.wav"), 1);
    EXPECT_EQ(log.Count(c.why), 1) << log.Lines().front();
    ASSERT_EQ(server.Streams().size(), 1u);
    EXPECT_EQ(server.Streams()[0].heard, Samples("Sound/Up.wav"));
  }
}

}  // namespace
}  // namespace koratsu
