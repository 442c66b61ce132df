#include "platform/sound_channel.h"

#include <pulse/mainloop.h>

#include <gtest/gtest.h>

#include "qtsupport/fake_pulse.h"

namespace koratsu {
namespace {

using testing::FakePulseServer;

platform::WavClip Clip(int bytes, char fill) {
  platform::WavClip clip;
  clip.sample = platform::WavClip::Sample::kInt16;
  clip.rate = 22050;
  clip.channels = 1;
  clip.samples = QByteArray(bytes, fill);
  return clip;
}

// The channel on a loop the test turns itself, against the fake server, on
// a clock the test moves.
class SoundChannelTest : public ::testing::Test {
 protected:
  SoundChannelTest() {
    clips.push_back(Clip(12700, 'G'));  // longer than the server's buffer: fed in parts
    clips.push_back(Clip(2130, 'U'));
    channel = std::make_unique<platform::SoundChannel>(
        server, pa_mainloop_get_api(loop), clips, [this](const std::string& line) { reports.push_back(line); },
        [this] { return now; });
  }
  ~SoundChannelTest() override {
    channel.reset();
    pa_mainloop_free(loop);
    EXPECT_EQ(server.LiveStreams(), 0) << "a stream outlived the channel";
    EXPECT_EQ(server.LiveConnections(), 0) << "the connection outlived the channel";
    EXPECT_EQ(server.Misuses(), std::vector<std::string>{});
  }

  // Lets the server's answers come and the channel take them up.
  void Settle() {
    channel->Advance();
    while (pa_mainloop_iterate(loop, 0, nullptr) > 0) channel->Advance();
  }
  void Play(int kind) {
    channel->Play(kind);
    Settle();
  }
  // The last stream made, once the server has played everything it was given.
  FakePulseServer::StreamRecord Finished() {
    server.PlayOut();
    Settle();
    return server.Streams().back();
  }

  FakePulseServer server;
  pa_mainloop* loop = pa_mainloop_new();
  std::chrono::steady_clock::time_point now{};
  std::vector<std::optional<platform::WavClip>> clips;
  std::vector<std::string> reports;
  std::unique_ptr<platform::SoundChannel> channel;
};

TEST_F(SoundChannelTest, EachEffectPlaysWholeOnTheServersDefaultOutputAndIsLetGoOnceHeard) {
  for (int kind : {0, 1, 1, 0}) {
    Play(kind);
    const FakePulseServer::StreamRecord stream = Finished();
    EXPECT_EQ(stream.heard, clips[kind]->samples) << "stream " << stream.id;
    EXPECT_FALSE(stream.namedDevice) << "stream " << stream.id << " named its output: the server cannot move it";
    EXPECT_EQ(stream.sink, "speakers");
    EXPECT_EQ(stream.format, (platform::StreamFormat{PA_SAMPLE_S16LE, 22050, 1}));
    EXPECT_EQ(server.LiveStreams(), 0) << "a stream played out was kept open";
  }
  EXPECT_TRUE(server.ConnectionsNamingAServer().empty());
  EXPECT_EQ(server.LiveConnections(), 1) << "one connection serves every effect";

  // The desktop's default changes: the sounding effect moves, the next opens there.
  Play(0);
  server.SetDefaultSink("headphones");
  Settle();
  EXPECT_EQ(server.Streams().back().sink, "headphones");
  Play(1);
  EXPECT_EQ(Finished().sink, "headphones");
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundChannelTest, ANewEffectCutsTheOneSoundingOnlyOnceItCanSound) {
  Play(0);
  server.SetHung(true);  // the next stream is slow to open
  Play(1);
  EXPECT_EQ(server.Playing(), 1) << "the coin stopped before the next effect could sound";
  // Effects asked for while it opens go in its place, never in a pile.
  Play(1);
  Play(0);
  server.SetHung(false);
  Settle();
  EXPECT_EQ(server.Events(), (std::vector<std::string>{"connect 1", "open 1", "play 1", "open 2", "play 2", "stop 1"}));
  EXPECT_EQ(Finished().heard, clips[0]->samples);
}

TEST_F(SoundChannelTest, AfterAnOutageOfAnyLengthTheNextEffectSoundsOnceTheServerIsBack) {
  Play(0);
  // Gone while an effect sounds, and away through many effects and hours.
  server.SetUp(false);
  Settle();
  for (int i = 0; i < 20; ++i) {
    now += std::chrono::minutes(30);
    Play(i % 2);
  }
  EXPECT_EQ(server.LiveConnections(), 0) << "connections piled up while the server was away";
  EXPECT_EQ(server.LiveStreams(), 0);
  server.SetUp(true);
  Play(1);
  EXPECT_EQ(Finished().heard, clips[1]->samples) << "the first effect after the server came back was silent";

  // Restarted at once, between two effects.
  server.SetUp(false);
  server.SetUp(true);
  Settle();
  Play(0);
  EXPECT_EQ(Finished().heard, clips[0]->samples);
  ASSERT_EQ(reports.size(), 2u) << "one line for each outage";
  EXPECT_NE(reports[0].find("sound output failed"), std::string::npos) << reports[0];
}

TEST_F(SoundChannelTest, WithoutAnOutputNothingPlaysUntilOneIsThere) {
  server.SetDefaultSink("");
  for (int i = 0; i < 5; ++i) Play(i % 2);
  EXPECT_EQ(server.Playing(), 0);
  EXPECT_LE(server.LiveStreams(), 0);
  EXPECT_EQ(reports.size(), 1u);

  server.SetDefaultSink("headphones");
  Play(1);
  EXPECT_EQ(Finished().heard, clips[1]->samples);
  // A sink that goes while an effect sounds and leaves none behind.
  Play(0);
  server.SetDefaultSink("");
  Settle();
  EXPECT_EQ(server.LiveStreams(), 0);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SoundChannelTest, AHungServerGetsOneConnectionAndOnlyEffectsStillDue) {
  server.SetHung(true);
  for (int i = 0; i < 10; ++i) Play(i % 2);
  EXPECT_EQ(server.LiveConnections(), 1);
  // Answering at last, it hears nothing asked for before the effect was due.
  now += platform::SoundChannel::kLongestWait + std::chrono::milliseconds(1);
  server.SetHung(false);
  Settle();
  EXPECT_TRUE(server.Streams().empty()) << "an effect played long after its moment";
  Play(0);
  EXPECT_EQ(Finished().heard, clips[0]->samples);

  // Hung while a stream opens, and while one sounds; the channel ends anyway.
  server.SetHung(true);
  Play(1);
  Play(0);
  channel.reset();
  EXPECT_EQ(server.LiveStreams(), 0);
  EXPECT_EQ(server.LiveConnections(), 0);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace koratsu
