/*
 * Implements the fake server's two inner classes: Outputs, handed out by Backend(), opens numbered
 * Streams on the current output, and each Stream logs its start, stop and destruction into the
 * server's shared records. All shared state sits on FakeAudioServer behind one mutex, taken
 * through Locked or Copy, while a Stream's own state, error and buffer are touched without it. A
 * stream adds itself to streams_ when opened and removes itself when destroyed, so Alive counts
 * exactly the streams not yet deleted.
 */
#include "qtsupport/fake_audio.h"

#include <QAudioFormat>
#include <algorithm>
#include <chrono>

namespace koratsu::testing {

class FakeAudioServer::Stream : public platform::AudioStream {
 public:
  Stream(FakeAudioServer& server, int number, QByteArray output, int generation, std::function<void()> changed)
      : server_(server), number_(number), output_(std::move(output)), generation_(generation),
        changed_(std::move(changed)) {}
  // Removing itself under the lock keeps Sounding and RunDry from ever reaching a stream that is
  // gone; the destroying thread is logged next to the opening ones.
  ~Stream() override {
    server_.Locked([&] {
      auto& streams = server_.streams_;
      streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
      server_.events_.push_back("end " + std::to_string(number_));
      server_.threads_.push_back(QThread::currentThread());
    });
  }

  QByteArray Output() const override { return output_; }
  qsizetype BufferSize() const override { return buffer_; }
  void SetBufferSize(qsizetype bytes) override { buffer_ = bytes; }

  void Start(QIODevice* source) override {
    {
      // wait_for releases the mutex while it waits, so Held() can read holding_ and Release() can
      // clear hold_; after five seconds the start goes on, released or not.
      std::unique_lock lock(server_.mutex_);
      if (server_.hold_) {
        server_.holding_ = true;
        server_.released_.wait_for(lock, std::chrono::seconds(5), [&] { return !server_.hold_; });
        server_.holding_ = false;
      }
    }
    source_ = source;
    bool failed = false;
    server_.Locked([&] {
      // SetUp(false) bumps generation_, so a stream opened in an earlier life fails even after the
      // server is back up.
      failed = !server_.up_ || generation_ != server_.generation_;
      const qsizetype asked = buffer_;
      // A failed start keeps what it asked for, and asking 0 gets kDefaultBuffer; otherwise a
      // request of 8000 is granted 6000, and the next start then asks for 6000 and gets 4500.
      const qsizetype granted = failed ? asked : asked == 0 ? kDefaultBuffer : asked * 3 / 4;
      // peek copies what the source holds from its current position without moving it.
      server_.starts_.push_back({number_, source->peek(source->bytesAvailable()), asked, granted, failed});
      server_.events_.push_back("start " + std::to_string(number_));
      buffer_ = granted;
    });
    state_ = failed ? QAudio::StoppedState : QAudio::ActiveState;
    error_ = failed ? QAudio::FatalError : QAudio::NoError;
    changed_();
  }

  void Stop() override {
    // A stream already stopped, including one whose start failed, logs nothing and does not
    // notify.
    if (state_ == QAudio::StoppedState) return;
    state_ = QAudio::StoppedState;
    error_ = QAudio::NoError;
    server_.Locked([&] { server_.events_.push_back("stop " + std::to_string(number_)); });
    changed_();
  }

  QAudio::State State() const override { return state_; }
  QAudio::Error Error() const override { return error_; }

  bool Sounding() const { return state_ == QAudio::ActiveState || state_ == QAudio::IdleState; }
  void RunDry() {
    // After the seek the source has nothing left to read; the state becomes Idle rather than
    // Stopped, so Sounding still counts the stream.
    source_->seek(source_->size());
    state_ = QAudio::IdleState;
    changed_();
  }

 private:
  FakeAudioServer& server_;
  const int number_;
  const QByteArray output_;
  const int generation_;
  std::function<void()> changed_;
  qsizetype buffer_ = 0;
  QIODevice* source_ = nullptr;
  QAudio::State state_ = QAudio::StoppedState;
  QAudio::Error error_ = QAudio::NoError;
};

class FakeAudioServer::Outputs : public platform::AudioBackend {
 public:
  explicit Outputs(FakeAudioServer& server) : server_(server) {}
  QByteArray DefaultOutput() override { return server_.Copy(server_.output_); }
  std::unique_ptr<platform::AudioStream> OpenStream(const QAudioFormat&, std::function<void()> changed) override {
    std::unique_ptr<Stream> stream;
    server_.Locked([&] {
      // With no output set, the caller gets null and no stream number is used up.
      if (server_.output_.isEmpty()) return;
      const int number = ++server_.opened_;
      stream = std::make_unique<Stream>(server_, number, server_.output_, server_.generation_, std::move(changed));
      server_.streams_.push_back(stream.get());
      server_.events_.push_back("open " + std::to_string(number));
      server_.threads_.push_back(QThread::currentThread());
    });
    return stream;
  }

 private:
  FakeAudioServer& server_;
};

int FakeAudioServer::Sounding() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(streams_.begin(), streams_.end(), [](Stream* s) { return s->Sounding(); }));
}

// Copies streams_ under the lock and counts the copy.
int FakeAudioServer::Alive() const { return static_cast<int>(Copy(streams_).size()); }

void FakeAudioServer::RunDry() {
  Stream* sounding = nullptr;
  // Picks the last Active stream in streams_ and drops the lock before running it dry, so changed_
  // runs without the server's mutex held.
  Locked([&] {
    for (Stream* s : streams_)
      if (s->State() == QAudio::ActiveState) sounding = s;
  });
  if (sounding) sounding->RunDry();
}

std::unique_ptr<platform::AudioBackend> FakeAudioServer::Backend() { return std::make_unique<Outputs>(*this); }

}  // namespace koratsu::testing
