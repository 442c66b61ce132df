#include "platform/sound_channel.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/stream_choice.h"
#include "qtsupport/fake_audio.h"
#include "qtsupport/window_testing.h"

namespace koratsu {
namespace {

using platform::StreamChoice;
using platform::StreamFacts;
using testing::FakeAudioServer;

TEST(StreamChoiceTest, ANewStreamWhereTheOldOneCannotServe) {
  struct Case {
    StreamFacts facts;
    StreamChoice choice;
  };
  const Case cases[] = {
      {{.outputListed = false}, StreamChoice::kNone},
      {{.outputListed = false, .haveStream = true}, StreamChoice::kNone},
      {{.outputListed = true}, StreamChoice::kNew},
      {{.outputListed = true, .haveStream = true}, StreamChoice::kSame},
      {{.outputListed = true, .haveStream = true, .streamFailed = true}, StreamChoice::kNew},
      {{.outputListed = true, .haveStream = true, .outputChanged = true}, StreamChoice::kNew},
      {{.outputListed = true, .haveStream = true, .formatChanged = true}, StreamChoice::kNew},
  };
  for (const Case& c : cases) {
    const StreamFacts& f = c.facts;
    EXPECT_EQ(platform::ChooseStream(f), c.choice) << "listed " << f.outputListed << " have " << f.haveStream
                                                   << " failed " << f.streamFailed << " moved " << f.outputChanged
                                                   << " format " << f.formatChanged;
  }
}

class SoundChannelTest : public ::testing::Test {
 protected:
  SoundChannelTest() {
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    clips.push_back(platform::WavClip{format, QByteArray(12700, 'G')});
    clips.push_back(platform::WavClip{format, QByteArray(8130, 'U')});
    channel = std::make_unique<platform::SoundChannel>(server.Backend(), clips,
                                                       [this](const std::string& line) { reports.push_back(line); });
  }

  // The game's pattern: a payday's coin, or a points window's rising sound sixteen times.
  void Payday() { channel->Play(0); }
  void PointsWindow() {
    for (int i = 0; i < 16; ++i) channel->Play(1);
  }

  FakeAudioServer server;
  std::vector<std::optional<platform::WavClip>> clips;
  std::vector<std::string> reports;
  std::unique_ptr<platform::SoundChannel> channel;
};

TEST_F(SoundChannelTest, EveryPlayStreamsItsWholeClipOnTheBufferTheFirstPlayHad) {
  for (int session = 0; session < 5; ++session) {
    Payday();
    Payday();
    PointsWindow();
  }
  const auto starts = server.Starts();
  ASSERT_EQ(starts.size(), 5u * 18);
  for (size_t i = 0; i < starts.size(); ++i) {
    const int kind = i % 18 < 2 ? 0 : 1;
    EXPECT_EQ(starts[i].heard, clips[kind]->samples) << "play " << i << " did not start its clip from the top";
    EXPECT_EQ(starts[i].asked, 0) << "play " << i << " asked for the buffer a play before it was granted";
    EXPECT_EQ(starts[i].granted, FakeAudioServer::kDefaultBuffer) << "play " << i;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(SoundChannelTest, ANewEffectStopsTheOneSoundingOnceItHasStarted) {
  Payday();
  channel->Play(1);
  channel->Play(1);
  EXPECT_EQ(server.Events(), (std::vector<std::string>{"open 1", "start 1", "open 2", "start 2", "stop 1",
                                                       "start 1", "stop 2"}));
  EXPECT_EQ(server.Sounding(), 1);
}

TEST_F(SoundChannelTest, AfterTheServerWentAwayTheFirstPlayOnceItIsBackSounds) {
  auto lastPlaySounded = [this](int kind) {
    const auto starts = server.Starts();
    return !starts.empty() && !starts.back().failed && starts.back().heard == clips[kind]->samples &&
           server.Sounding() == 1;
  };
  Payday();
  channel->Play(1);
  // Away for one play, then for many.
  server.SetUp(false);
  Payday();
  server.SetUp(true);
  Payday();
  EXPECT_TRUE(lastPlaySounded(0)) << "the play after the server came back stayed silent";

  server.SetUp(false);
  for (int i = 0; i < 20; ++i) channel->Play(i % 2);
  EXPECT_EQ(server.Sounding(), 0);
  EXPECT_LE(server.Alive(), 2) << "failed streams piled up while the server was away";
  server.SetUp(true);
  channel->Play(1);
  EXPECT_TRUE(lastPlaySounded(1)) << "the play after the server came back stayed silent";
  EXPECT_EQ(reports.size(), 2u) << "one line for each time the server went away";
}

TEST_F(SoundChannelTest, WithoutAnOutputNothingPlaysAndNoStreamIsKept) {
  Payday();
  server.SetOutput({});
  Payday();
  PointsWindow();
  EXPECT_EQ(server.Alive(), 0);
  EXPECT_EQ(server.Starts().size(), 1u);

  server.SetOutput("headphones");
  channel->Play(1);
  EXPECT_EQ(server.Sounding(), 1);
  EXPECT_EQ(server.Starts().back().heard, clips[1]->samples);
  EXPECT_TRUE(reports.empty()) << "no output is not a failure";
}

TEST_F(SoundChannelTest, AChangedDefaultOutputTakesTheNextEffect) {
  Payday();
  Payday();
  server.SetOutput("headphones");
  Payday();
  Payday();
  EXPECT_EQ(server.Events(), (std::vector<std::string>{"open 1", "start 1", "open 2", "start 2", "stop 1",  //
                                                       "end 1", "open 3", "start 3", "stop 2",              //
                                                       "end 2", "open 4", "start 4", "stop 3"}));
}

TEST_F(SoundChannelTest, AFinishedStreamIsLetGoOnlyOnceItsBufferedBytesHavePlayed) {
  auto stops = [this] {
    const auto events = server.Events();
    return std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("stop", 0) == 0; });
  };
  // The fake's default buffer holds 145 ms of the clips' format.
  constexpr int kHeld = 145;
  Payday();
  server.RunDry();
  testing::ProcessEvents(kHeld);
  EXPECT_EQ(stops(), 0) << "the stream stopped with its last bytes unheard";
  QElapsedTimer clock;
  clock.start();
  while (stops() == 0 && clock.elapsed() < 5000) testing::ProcessEvents(10);
  EXPECT_EQ(stops(), 1) << "the idle stream was kept open";
  EXPECT_EQ(server.Sounding(), 0);

  // An effect that starts while the last one's bytes play out keeps playing.
  channel->Play(1);
  server.RunDry();
  channel->Play(0);
  testing::ProcessEvents(kHeld + 300);
  EXPECT_EQ(server.Sounding(), 1) << "the release meant for the finished effect stopped the new one";
}

}  // namespace
}  // namespace koratsu
