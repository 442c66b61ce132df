#include "platform/sound_player.h"

#include <QThread>
#include <atomic>

#include "platform/audio_backend.h"
#include "platform/pictures.h"
#include "platform/qt_strings.h"
#include "platform/sound_channel.h"
#include "state/game_state.h"
#include "state/log.h"

namespace koratsu::platform {

// Opening a stream holds its thread for tens of milliseconds on some audio
// servers, and Qt's PulseAudio sink can wait there for good when a stream
// fails as it opens: the streams live on a thread of their own, never on the
// game's.
class SoundPlayer::Thread {
 public:
  explicit Thread(std::function<std::unique_ptr<AudioBackend>()> makeBackend)
      : makeBackend_(std::move(makeBackend)),
        files_{ProgramFile(QStringLiteral("Sound/Gold.wav")), ProgramFile(QStringLiteral("Sound/Up.wav"))} {
    thread_.setObjectName(QStringLiteral("sound"));
    onThread_.moveToThread(&thread_);
    thread_.start();
  }

  ~Thread() {
    // The streams end on the thread they were made on.
    QMetaObject::invokeMethod(&onThread_, [this] {
      channel_.reset();
      QThread::currentThread()->quit();
    });
    thread_.wait();
  }

  void Post(int kind) {
    // One posted play at a time takes the latest kind: a play that a newer
    // one would cut at once is never opened, and plays never pile up behind
    // a stream slow to open.
    if (pending_.exchange(kind) != kNothing) return;
    QMetaObject::invokeMethod(&onThread_, [this] { PlayPending(); });
  }

 private:
  static constexpr int kNothing = -1;

  void PlayPending() {
    const int kind = pending_.exchange(kNothing);
    if (kind == kNothing) return;
    if (!channel_) {
      std::vector<std::optional<WavClip>> clips;
      for (const QString& file : files_) {
        clips.push_back(LoadWav(file));
        if (!clips.back()) Report("sound cannot be read: " + ToStd(file));
      }
      channel_ = std::make_unique<SoundChannel>(makeBackend_(), std::move(clips),
                                                [this](const std::string& line) { Report(line); });
    }
    channel_->Play(kind);
  }

  // The log is the game thread's.
  void Report(const std::string& line) {
    QMetaObject::invokeMethod(&onGame_, [line] { LogLine(line); });
  }

  std::function<std::unique_ptr<AudioBackend>()> makeBackend_;
  const QString files_[2];
  std::atomic<int> pending_{kNothing};
  QObject onGame_;
  QThread thread_;
  QObject onThread_;
  std::unique_ptr<SoundChannel> channel_;  // on the sound thread only
};

SoundPlayer::SoundPlayer() : SoundPlayer(MakeQtAudioBackend) {}

SoundPlayer::SoundPlayer(std::function<std::unique_ptr<AudioBackend>()> makeBackend)
    : thread_(std::make_unique<Thread>(std::move(makeBackend))) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(int kind) {
  if (kind < 0 || kind > 1) return;
  if (State().Koukaon == 2) return;
  thread_->Post(kind);
}

}  // namespace koratsu::platform
