#pragma once
// An audio server for the sound player's tests, behind the player's seam over
// libpulse. It answers on the thread that turns the client's main loop, as a
// real server's replies arrive there, and only while it is up and not hung:
// a hung server holds its answers until it is released. Handles stay valid
// for the fake's life, so that a call on one already let go is caught. It
// refuses what libpulse refuses, and counts what a client leaves behind.
// One client loop at a time watches it.

#include <QByteArray>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/pulse_calls.h"

namespace koratsu::testing {

class FakePulseServer : public platform::PulseCalls {
 public:
  // The most a stream's buffer may hold, as both servers grant at most.
  static constexpr size_t kLargestBuffer = 4 * 1024 * 1024;
  // A stream asking for the server's default buffer is granted about this
  // much, as whole frames; it starts once its buffer is full, or drained.
  static constexpr int kDefaultBufferMilliseconds = 250;

  // The requests a server can hang at.
  enum class Step { kConnect, kOpen, kWrite, kDrain };

  struct StreamRecord {
    int id = 0;  // streams are numbered from 1 in the order they were made
    platform::StreamFormat format;
    bool namedDevice = false;  // the client named an output when it connected
    std::string sink;          // where it plays now: empty until it does
    size_t buffer = 0;         // what the server granted it, in bytes
    size_t start = 0;          // the bytes written that start its playback, as granted
    std::string startedBy;     // "write" or "drain" (which starts it short of them); empty until it starts
    QByteArray heard;          // every byte written to it
    int writes = 0;
  };

  FakePulseServer();
  ~FakePulseServer() override;
  FakePulseServer(const FakePulseServer&) = delete;
  FakePulseServer& operator=(const FakePulseServer&) = delete;

  // What the server does, as the test sets it, from any thread.
  // Down, it fails every connection at once and refuses new ones.
  void SetUp(bool up);
  // Hung, it answers nothing; released, it answers everything it held.
  void SetHung(bool hung);
  // The server's default output; empty, there is none and a stream fails.
  // Streams that named no output move to the new default.
  void SetDefaultSink(std::string sink);
  // Hangs as the next request of `step` comes, before answering it.
  void HangAt(Step step);
  // The client's library gives up on every connection and stream the
  // server has not answered, as after its reply timeout: a connection
  // connecting fails, a stream opening fails (its connection stays). The
  // server knows nothing of it, and still makes the stream once it answers.
  void ReplyTimeout();
  // The largest buffer the server grants a stream from now on.
  void SetLargestBuffer(size_t bytes);
  // Every stream sounding now plays to its end: it drains once it has
  // been given its last byte.
  void PlayOut();

  // What happened, in order: "connect N" and "lost N" of connections,
  // "open N", "play N" (ready), "drain N" (asked for), "stop N" (by the
  // client), "drained N", "failed N", "timed out N" (given up on by the
  // client) and "made N" (by the server, after the client gave up) of
  // streams.
  std::vector<std::string> Events() const;
  std::vector<StreamRecord> Streams() const;
  std::vector<std::string> ConnectionsNamingAServer() const;
  int LiveConnections() const;  // connections not let go
  int LiveStreams() const;      // streams not let go, or still on the server
  int LiveOperations() const;   // operations not let go
  int Playing() const;          // streams ready on an output, not stopped
  std::set<std::thread::id> Threads() const;  // every call's thread
  clockid_t LastCallersCpuClock() const;      // the CPU time of the last call's thread
  std::vector<std::string> Misuses() const;   // calls the real library would refuse or crash on

  // The seam.
  pa_context* ContextNew(pa_mainloop_api* loop, const char* name) override;
  int ContextConnect(pa_context* context, const char* server, pa_context_flags_t flags) override;
  pa_context_state_t ContextState(pa_context* context) override;
  int ContextErrno(pa_context* context) override;
  void ContextDisconnect(pa_context* context) override;
  void ContextUnref(pa_context* context) override;
  pa_stream* StreamNew(pa_context* context, const char* name, const platform::StreamFormat& format) override;
  int StreamConnectPlayback(pa_stream* stream, const char* device, uint32_t length, uint32_t start,
                            pa_stream_flags_t flags) override;
  pa_stream_state_t StreamState(pa_stream* stream) override;
  size_t StreamWritableSize(pa_stream* stream) override;
  int StreamWrite(pa_stream* stream, const void* data, size_t bytes) override;
  pa_operation* StreamDrain(pa_stream* stream) override;
  void StreamDisconnect(pa_stream* stream) override;
  void StreamUnref(pa_stream* stream) override;
  pa_operation_state_t OperationState(pa_operation* operation) override;
  void OperationCancel(pa_operation* operation) override;
  void OperationUnref(pa_operation* operation) override;

 private:
  struct Context;
  struct Stream;
  struct Operation;

  static void OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self);
  static void OnLoopGone(pa_mainloop_api* loop, pa_io_event*, void* self);
  void HangIf(Step step);
  // An answer of the server's, given on the loop's thread once it is due.
  void Answer(std::function<void()> answer);
  void Wake();
  void Called();
  // The fake behind a handle, noting the call's thread.
  Context* Of(pa_context* handle, const char* call);
  Stream* Of(pa_stream* handle, const char* call);
  Operation* Of(pa_operation* handle, const char* call);
  void Fail(Context& context, int error);
  void EndStreamsOf(const Context& context, pa_stream_state_t state);
  void End(Stream& stream, pa_stream_state_t state);
  void Drained(Stream& stream);
  std::string Name(const Stream& stream) const;

  mutable std::mutex mutex_;
  int wake_[2] = {-1, -1};
  std::set<pa_mainloop_api*> loops_;
  bool up_ = true;
  bool hung_ = false;
  std::optional<Step> hangAt_;
  size_t largestBuffer_ = kLargestBuffer;
  std::string sink_ = "speakers";
  std::vector<std::function<void()>> due_;
  std::vector<std::function<void()>> held_;
  std::vector<std::unique_ptr<Context>> contexts_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::vector<std::unique_ptr<Operation>> operations_;
  std::vector<std::string> events_;
  std::vector<std::string> namedServers_;
  std::vector<std::string> misuses_;
  std::set<std::thread::id> threads_;
  clockid_t lastCallersClock_ = CLOCK_THREAD_CPUTIME_ID;
};

}  // namespace koratsu::testing
