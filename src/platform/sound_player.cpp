#include "platform/sound_player.h"

#include <pulse/mainloop.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QObject>
#include <atomic>
#include <thread>

#include "platform/pictures.h"
#include "platform/pulse_calls.h"
#include "platform/qt_strings.h"
#include "platform/sound_channel.h"
#include "state/game_state.h"
#include "state/log.h"

namespace koratsu::platform {

// The streams live on a thread of their own, which turns the audio server's
// main loop: the game thread only posts the effect it wants and wakes it.
// Nothing on the sound thread waits on the server but the loop's poll, which
// a wake-up ends, so the player ends at once whatever the server does.
class SoundPlayer::Thread {
 public:
  explicit Thread(PulseCalls& pulse)
      : pulse_(pulse),
        files_{ProgramFile(QStringLiteral("Sound/Gold.wav")), ProgramFile(QStringLiteral("Sound/Up.wav"))},
        loop_(pa_mainloop_new()),
        wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!loop_ || wake_ < 0) {
      LogLine("sound cannot be played: no main loop for the audio server");
      return;
    }
    // The loop's own wake-up does nothing unless the loop is polling already,
    // and a play or the quit can come just before it polls; a descriptor of
    // ours stays readable until the loop has read it.
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    api->io_new(api, wake_, PA_IO_EVENT_INPUT, &Woken, nullptr);
    thread_ = std::thread([this] { Run(); });
  }

  ~Thread() {
    if (thread_.joinable()) {
      ending_ = true;
      Wake();
      thread_.join();
    }
    if (loop_) pa_mainloop_free(loop_);
    if (wake_ >= 0) close(wake_);
  }

  void Post(int kind) {
    if (!thread_.joinable()) return;
    // One posted play at a time: the latest kind. Plays never pile up behind
    // a server slow to answer.
    pending_ = kind;
    Wake();
  }

 private:
  static constexpr int kNothing = -1;

  static void Woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void*) {
    eventfd_t count;
    eventfd_read(fd, &count);
  }

  void Wake() { eventfd_write(wake_, 1); }

  void Run() {
    std::unique_ptr<SoundChannel> channel;
    // The flags are read after each turn, whose wake-up was read before them.
    while (!ending_) {
      if (const int kind = pending_.exchange(kNothing); kind != kNothing) {
        if (!channel) channel = MakeChannel();
        channel->Play(kind);
      } else if (channel) {
        channel->Advance();
      }
      if (ending_) break;
      if (pa_mainloop_iterate(loop_, 1, nullptr) < 0) {
        Report("sound stopped: the audio server's loop failed");
        break;
      }
    }
    // The streams and the connection end on the thread they were made on.
    channel.reset();
  }

  std::unique_ptr<SoundChannel> MakeChannel() {
    std::vector<std::optional<WavClip>> clips;
    for (const QString& file : files_) {
      std::string why;
      clips.push_back(LoadWav(file, &why));
      if (!clips.back()) Report("sound cannot be played: " + ToStd(file) + ": " + why);
    }
    return std::make_unique<SoundChannel>(pulse_, pa_mainloop_get_api(loop_), std::move(clips),
                                          [this](const std::string& line) { Report(line); });
  }

  // The log is the game thread's.
  void Report(const std::string& line) {
    QMetaObject::invokeMethod(&onGame_, [line] { LogLine(line); });
  }

  PulseCalls& pulse_;
  const QString files_[2];
  QObject onGame_;
  std::atomic<int> pending_{kNothing};
  std::atomic<bool> ending_{false};
  pa_mainloop* loop_;
  int wake_;
  std::thread thread_;
};

SoundPlayer::SoundPlayer() : SoundPlayer(SystemPulse()) {}

SoundPlayer::SoundPlayer(PulseCalls& pulse) : thread_(std::make_unique<Thread>(pulse)) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(int kind) {
  if (kind < 0 || kind > 1) return;
  if (State().Koukaon == 2) return;
  thread_->Post(kind);
}

}  // namespace koratsu::platform
