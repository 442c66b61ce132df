#include "platform/sound_channel.h"

#include <pulse/mainloop.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "qtsupport/fake_pulse.h"

namespace koratsu {
namespace {

using testing::FakePulseServer;

platform::WavClip Clip(int bytes, char fill, int rate = 22050, int channels = 1) {
  platform::WavClip clip;
  clip.rate = rate;
  clip.channels = channels;
  clip.samples = QByteArray(bytes, fill);
  return clip;
}

// The channel on a loop the test turns itself, against the fake server, on
// a clock the test moves.
class SoundChannelTest : public ::testing::Test {
 protected:
  SoundChannelTest() {
    clips.push_back(Clip(12700, 'G'));  // longer than the server's default buffer
    clips.push_back(Clip(2130, 'U'));
    clips.push_back(Clip(9000, 'S', 44100, 2));  // another format
    channel = std::make_unique<platform::SoundChannel>(
        server, pa_mainloop_get_api(loop), clips, [this](const std::string& line) { reports.push_back(line); },
        [this] { return now; });
  }
  ~SoundChannelTest() override {
    channel.reset();
    pa_mainloop_free(loop);
    EXPECT_EQ(server.LiveStreams(), 0) << "a stream outlived the channel";
    EXPECT_EQ(server.LiveConnections(), 0) << "the connection outlived the channel";
    EXPECT_EQ(server.LiveOperations(), 0) << "an operation was never let go";
    EXPECT_EQ(server.Misuses(), std::vector<std::string>{});
  }

  int Count(const std::string& event) const {
    const auto events = server.Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const std::string& e) { return e.rfind(event + " ", 0) == 0; }));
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
  for (int kind : {0, 1, 2, 1, 0}) {
    Play(kind);
    const FakePulseServer::StreamRecord stream = Finished();
    EXPECT_EQ(stream.heard, clips[kind]->samples) << "stream " << stream.id;
    // Handed over whole as the stream is ready, the effect never waits on
    // the sound thread to be on time for the server's next request.
    EXPECT_EQ(stream.writes, 1) << "stream " << stream.id << " was written in parts";
    EXPECT_EQ(stream.startedBy, "write") << "stream " << stream.id;
    EXPECT_FALSE(stream.namedDevice) << "stream " << stream.id << " named its output: the server cannot move it";
    EXPECT_EQ(stream.sink, "speakers");
    EXPECT_EQ(stream.format, (platform::StreamFormat{PA_SAMPLE_S16LE, static_cast<uint32_t>(clips[kind]->rate),
                                                     static_cast<uint8_t>(clips[kind]->channels)}));
    EXPECT_EQ(server.LiveStreams(), 0) << "a stream played out was kept open";
    EXPECT_EQ(server.LiveOperations(), 0) << "a drained stream's operation was kept";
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

TEST_F(SoundChannelTest, WhereTheServerGrantsLessThanTheWholeEffectItIsHandedOverInWholeFrames) {
  server.SetLargestBuffer(4095);  // a whole number of frames of none of the clips
  for (int kind : {0, 2, 1}) {
    Play(kind);
    const FakePulseServer::StreamRecord stream = Finished();
    EXPECT_EQ(stream.heard, clips[kind]->samples) << "stream " << stream.id;
  }
  EXPECT_EQ(server.Streams()[0].writes, 4);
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
  EXPECT_EQ(server.Events(), (std::vector<std::string>{"connect 1", "open 1", "play 1", "drain 1", "open 2", "play 2",
                                                       "stop 1", "drain 2"}));
  EXPECT_EQ(Finished().heard, clips[0]->samples);
}

// A stream opens for one effect and may sound another of its format, longer
// or shorter, asked for while it opened.
TEST_F(SoundChannelTest, AnEffectThatTakesOverAStreamStillOpeningIsHandedOverWholeAndStartsWithItsWrite) {
  Play(0);
  Finished();
  for (auto [opened, taking] : {std::pair{1, 0}, std::pair{0, 1}}) {
    const size_t streams = server.Streams().size();
    server.SetHung(true);
    Play(opened);
    Play(taking);
    server.SetHung(false);
    Settle();
    const FakePulseServer::StreamRecord stream = Finished();
    ASSERT_EQ(server.Streams().size(), streams + 1) << "effect " << taking << " did not take the stream over";
    EXPECT_EQ(stream.heard, clips[taking]->samples) << "effect " << taking;
    EXPECT_EQ(stream.writes, 1) << "effect " << taking << " was written in parts";
    // Not held until its drain: the start is no later than on a stream of its own.
    EXPECT_EQ(stream.startedBy, "write") << "effect " << taking;
  }
}

// libpulse cannot disconnect a stream before the server has answered it, and
// one let go then would stay on the server, silent, for as long as the
// connection lives.
TEST_F(SoundChannelTest, AnEffectOfAnotherFormatWaitsForTheStreamOpeningAndLeavesNothingOnTheServer) {
  Play(0);
  server.SetHung(true);
  Play(1);
  for (int kind : {2, 1, 2, 0, 2}) Play(kind);
  EXPECT_EQ(server.Streams().size(), 2u) << "streams piled up while the server was hung";
  server.SetHung(false);
  Settle();
  EXPECT_EQ(Finished().heard, clips[2]->samples) << "the latest effect";
  EXPECT_TRUE(server.Streams()[1].heard.isEmpty()) << "an effect overtaken was heard";
  EXPECT_EQ(server.LiveConnections(), 1);
  EXPECT_EQ(server.LiveStreams(), 0) << "a stream the channel no longer plays is still on the server";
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

TEST_F(SoundChannelTest, AnEffectAskedForAsTheConnectionIsLostConnectsAnewOnce) {
  Play(0);
  Finished();
  // The server restarts, and its hang-up and the next effect are taken up
  // in the same turn of the loop.
  server.SetUp(false);
  server.SetUp(true);
  ASSERT_GT(pa_mainloop_iterate(loop, 0, nullptr), 0);
  Play(1);
  EXPECT_EQ(Finished().heard, clips[1]->samples) << "the effect asked for as the server came back was lost";

  // Restarted as a stream opens: the effect goes to the next connection.
  server.SetHung(true);
  Play(0);
  server.SetUp(false);
  server.SetUp(true);
  server.SetHung(false);
  Settle();
  EXPECT_EQ(Finished().heard, clips[0]->samples) << "the effect opening as the server restarted was lost";

  // Lost before it answered, an effect's own connection is not tried again;
  // refused, each effect costs one attempt.
  server.SetUp(false);
  Settle();
  server.SetUp(true);
  server.SetHung(true);
  const int connects = Count("connect");
  Play(1);
  server.SetUp(false);
  Settle();
  for (int kind : {0, 1, 0}) Play(kind);
  EXPECT_EQ(Count("connect") - connects, 4) << "one attempt for each effect asked for";
  EXPECT_EQ(reports.size(), 3u) << "one line for each outage";
}

// libpulse gives up on a stream the server has not answered in 30 s, and
// the server, answering later, still makes it: only the end of its
// connection takes it away.
TEST_F(SoundChannelTest, AStreamTheLibraryGivesUpOnEndsItsConnectionSoNothingOfItStaysOnTheServer) {
  const auto replyTimeout = std::chrono::seconds(30);
  Play(0);
  Finished();
  // Stopped while an Up opens, past the library's timeout, then continued.
  server.SetHung(true);
  Play(1);
  now += replyTimeout;
  server.ReplyTimeout();
  Settle();
  server.SetHung(false);
  Settle();
  EXPECT_EQ(Count("timed out"), 1);
  EXPECT_EQ(server.LiveStreams(), 0) << "the stream given up on stays on the server";
  EXPECT_EQ(server.LiveConnections(), 0) << "an effect long past its moment connected anew";
  Play(0);
  EXPECT_EQ(Finished().heard, clips[0]->samples) << "the next coin after the stall";

  // An Up asked for just before the library gives up goes to a new
  // connection, once: given up on again, it is dropped.
  server.SetHung(true);
  Play(1);
  now += replyTimeout;
  Play(1);
  const int connects = Count("connect");
  server.ReplyTimeout();
  Settle();
  EXPECT_EQ(Count("connect") - connects, 1);
  server.ReplyTimeout();
  Settle();
  EXPECT_EQ(Count("connect") - connects, 1) << "an effect connected again and again";
  server.SetHung(false);
  Settle();
  EXPECT_EQ(server.LiveStreams(), 0) << "a stream given up on stays on the server";

  // Answering before the effect's moment has passed, the new connection plays it.
  Play(0);
  Finished();
  server.SetHung(true);
  Play(0);
  now += replyTimeout;
  Play(1);
  server.ReplyTimeout();
  Settle();
  server.SetHung(false);
  Settle();
  EXPECT_EQ(Finished().heard, clips[1]->samples);
  EXPECT_EQ(Count("made"), 0) << "the server made a stream nobody feeds";
  EXPECT_EQ(server.LiveStreams(), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports[0].find("Timeout"), std::string::npos) << reports[0];
}

// The effect that connects anew is the latest one asked for, not an older
// one of another format whose stream was opening.
TEST_F(SoundChannelTest, TheLatestEffectConnectsAnewWhenAnotherFormatsStreamOpeningIsLost) {
  const std::pair<const char*, std::function<void()>> losses[] = {
      {"the server restarted", [&] {
         server.SetUp(false);
         server.SetUp(true);
       }},
      {"the library gave up on the stream", [&] { server.ReplyTimeout(); }},
  };
  for (const auto& [loss, lose] : losses) {
    Play(0);
    Finished();
    server.SetHung(true);
    Play(1);
    Play(2);
    const int connects = Count("connect");
    lose();
    Settle();
    server.SetHung(false);
    Settle();
    EXPECT_EQ(Count("connect") - connects, 1) << loss;
    EXPECT_EQ(Finished().heard, clips[2]->samples) << loss;
    EXPECT_EQ(server.LiveStreams(), 0) << loss;
  }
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

  // Hung as the next effect opens, until it is too late for it: the coin
  // sounds on, uncut.
  server.SetHung(true);
  Play(1);
  now += platform::SoundChannel::kLongestWait + std::chrono::milliseconds(1);
  server.SetHung(false);
  Settle();
  ASSERT_EQ(server.Streams().size(), 2u);
  EXPECT_TRUE(server.Streams()[1].heard.isEmpty()) << "an effect played long after its moment";
  EXPECT_EQ(server.LiveStreams(), 1) << "the late stream was kept";
  server.PlayOut();
  Settle();
  EXPECT_EQ(server.Streams()[0].heard, clips[0]->samples) << "the coin was cut by an effect too late to sound";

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
