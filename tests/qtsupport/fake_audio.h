#pragma once
// An audio server for the sound player's tests, behind the player's seam over
// Qt's audio. It answers as Qt 6.4's PulseAudio sink does: a stream asks, at
// each start, for the buffer it was last granted, and the server, taking that
// as the whole latency, grants three quarters of it. Streams are bound to the
// server they were opened on: once it goes, they fail and stay failed.

#include <QIODevice>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace koratsu::testing {

class FakeAudioServer {
 public:
  // The buffer the server grants a stream that asks for none.
  static constexpr qsizetype kDefaultBuffer = 6394;

  struct Start {
    int stream;          // streams are numbered from 1 in the order they opened
    QByteArray heard;    // what the source held from where it stood
    qsizetype asked;     // the buffer the stream asked for
    qsizetype granted;
    bool failed;
  };

  // What the server does, as the test sets it.
  void SetOutput(QByteArray output) { Locked([&] { output_ = std::move(output); }); }
  void SetUp(bool up) {
    Locked([&] {
      up_ = up;
      if (!up) ++generation_;
    });
  }
  // Held, every start waits (up to a few seconds) until Release().
  void HoldStarts() { Locked([&] { hold_ = true; }); }
  void Release() {
    Locked([&] { hold_ = false; });
    released_.notify_all();
  }

  // What happened, in order: "open N", "start N", "stop N", "end N".
  std::vector<std::string> Events() const { return Copy(events_); }
  std::vector<Start> Starts() const { return Copy(starts_); }
  int Sounding() const;            // streams playing a sound now
  int Alive() const;               // streams not yet destroyed
  bool Held() const { return Copy(holding_); }  // a start is waiting
  std::vector<QThread*> Threads() const { return Copy(threads_); }  // each open's and each end's thread

  // The sounding stream reads its source to the end and falls idle, its last
  // bytes still in its buffer.
  void RunDry();

  std::unique_ptr<platform::AudioBackend> Backend();

 private:
  class Stream;
  class Outputs;
  friend class Stream;
  friend class Outputs;

  template <class F>
  void Locked(F f) const {
    std::lock_guard lock(mutex_);
    f();
  }
  template <class T>
  T Copy(const T& value) const {
    std::lock_guard lock(mutex_);
    return value;
  }

  mutable std::mutex mutex_;
  std::condition_variable_any released_;
  QByteArray output_ = "speakers";
  bool up_ = true;
  int generation_ = 0;  // the server's lives: a stream opened in an earlier one has lost its server
  bool hold_ = false;
  bool holding_ = false;
  int opened_ = 0;
  std::vector<Stream*> streams_;
  std::vector<std::string> events_;
  std::vector<Start> starts_;
  std::vector<QThread*> threads_;
};

}  // namespace koratsu::testing
