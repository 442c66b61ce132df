/*
 * A fake PulseAudio server behind the player's seam over libpulse: contexts, streams and
 * operations are heap records whose addresses serve as the library's opaque handles. Every seam
 * call records its thread, any misuse and an event. Replies the real server would send later are
 * queued as closures in due_ and run by OnWake on the client's main loop, which is woken through a
 * non-blocking pipe that ContextNew watches once per loop. While the server is hung, replies
 * collect in held_ until SetHung(false), and HangAt makes a chosen step hang it. Every entry point
 * takes mutex_, and queued replies run with it held.
 */
#include "qtsupport/fake_pulse.h"

#include <fcntl.h>
#include <pthread.h>
#include <pulse/error.h>
#include <pulse/mainloop-api.h>
#include <pulse/sample.h>
#include <unistd.h>

#include <algorithm>

namespace koratsu::testing {

// Records are never freed while the server lives, so a handle stays readable after its last unref
// and Of can report later use as misuse.
struct FakePulseServer::Context {
  int id = 0;
  int refs = 1;
  pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
  int error = PA_OK;
};

struct FakePulseServer::Stream {
  StreamRecord record;
  Context* context = nullptr;
  int refs = 1;
  pa_stream_state_t state = PA_STREAM_UNCONNECTED;
  size_t unread = 0;  // written, not yet taken by the server
  // The stream's latest drain, owned by operations_: End cancels it if it is still running, and
  // Drained completes it.
  Operation* drain = nullptr;
  bool toTheEnd = false;  // plays out whatever it is given
  bool givenUp = false;   // the client's library stopped waiting for it to open
  bool orphan = false;    // made by the server after that: fed by nobody
};

struct FakePulseServer::Operation {
  int refs = 1;
  pa_operation_state_t state = PA_OPERATION_RUNNING;
};

namespace {

// The client never looks inside the handle types, so a record's own address serves as the handle
// and Of casts it back.
template <class Handle, class Fake>
Handle* HandleOf(Fake* fake) {
  return reinterpret_cast<Handle*>(fake);
}

}  // namespace

FakePulseServer::FakePulseServer() {
  // If the pipe cannot be made, both ends are -1: no loop is watched and Wake writes nothing, so
  // queued replies then never run.
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

FakePulseServer::~FakePulseServer() {
  // The loops that watched the pipe are gone by now: they end before us.
  for (int fd : wake_)
    if (fd >= 0) close(fd);
}

// ---------------------------------------------------------------- the test's side

void FakePulseServer::SetUp(bool up) {
  std::lock_guard lock(mutex_);
  up_ = up;
  // Coming up only sets the flag: contexts that already failed stay failed, and later connects
  // succeed.
  if (up) return;
  // Its sockets close with it: every client hears at once, hung or not.
  held_.clear();
  // Queued straight onto due_ rather than through Answer, so the failure arrives even while hung,
  // and only contexts still connecting or ready fail, ending their streams.
  due_.push_back([this] {
    for (auto& context : contexts_)
      if (PA_CONTEXT_IS_GOOD(context->state)) Fail(*context, PA_ERR_CONNECTIONTERMINATED);
  });
  Wake();
}

void FakePulseServer::SetHung(bool hung) {
  std::lock_guard lock(mutex_);
  hung_ = hung;
  if (hung) return;
  // Held replies join due_ in the order they were held, after any already due.
  for (auto& answer : held_) due_.push_back(std::move(answer));
  held_.clear();
  Wake();
}

void FakePulseServer::SetDefaultSink(std::string sink) {
  std::lock_guard lock(mutex_);
  // The change arrives through the loop, so it waits while the server is hung. Only ready streams
  // opened without a named device follow it, and an empty sink fails them, with a "failed" event.
  Answer([this, sink = std::move(sink)] {
    sink_ = sink;
    for (auto& stream : streams_) {
      if (stream->state != PA_STREAM_READY || stream->record.namedDevice) continue;
      if (sink.empty()) {
        End(*stream, PA_STREAM_FAILED);
      } else {
        stream->record.sink = sink;
      }
    }
  });
}

void FakePulseServer::HangAt(Step step) {
  std::lock_guard lock(mutex_);
  hangAt_ = step;
}

// Acts at once, without the loop. A context still connecting fails, which also fails its creating
// streams. A stream still creating on a live context is marked given up and failed, and its state
// is set directly, so the log shows "timed out" rather than "failed"; its opening reply stays
// queued.
void FakePulseServer::ReplyTimeout() {
  std::lock_guard lock(mutex_);
  for (auto& context : contexts_)
    if (context->state == PA_CONTEXT_CONNECTING) Fail(*context, PA_ERR_TIMEOUT);
  for (auto& stream : streams_) {
    if (stream->state == PA_STREAM_CREATING) {
      stream->givenUp = true;
      stream->context->error = PA_ERR_TIMEOUT;
      stream->state = PA_STREAM_FAILED;
      events_.push_back("timed out " + Name(*stream));
    }
  }
}

// Caps the buffer that StreamConnectPlayback grants.
void FakePulseServer::SetLargestBuffer(size_t bytes) {
  std::lock_guard lock(mutex_);
  largestBuffer_ = bytes;
}

void FakePulseServer::PlayOut() {
  std::lock_guard lock(mutex_);
  // Marks every ready stream to play to the end and completes a drain already running on it; a
  // drain requested later completes at the next loop turn.
  Answer([this] {
    for (auto& stream : streams_) {
      if (stream->state != PA_STREAM_READY) continue;
      stream->toTheEnd = true;
      Drained(*stream);
    }
  });
}

std::vector<std::string> FakePulseServer::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<FakePulseServer::StreamRecord> FakePulseServer::Streams() const {
  std::lock_guard lock(mutex_);
  std::vector<StreamRecord> records;
  for (const auto& stream : streams_) records.push_back(stream->record);
  return records;
}

std::vector<std::string> FakePulseServer::ConnectionsNamingAServer() const {
  std::lock_guard lock(mutex_);
  return namedServers_;
}

// A context counts while the client holds a reference, even if it has failed.
int FakePulseServer::LiveConnections() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(contexts_.begin(), contexts_.end(), [](const auto& c) { return c->refs > 0; }));
}

int FakePulseServer::LiveStreams() const {
  std::lock_guard lock(mutex_);
  // Live means referenced by the client, still creating or ready, or an orphan, so an unreferenced
  // stream that is still opening stays counted, and an orphan stays counted until EndStreamsOf
  // clears the flag.
  return static_cast<int>(std::count_if(streams_.begin(), streams_.end(), [](const auto& s) {
    return s->refs > 0 || PA_STREAM_IS_GOOD(s->state) || s->orphan;
  }));
}

int FakePulseServer::LiveOperations() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(operations_.begin(), operations_.end(), [](const auto& o) { return o->refs > 0; }));
}

int FakePulseServer::Playing() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(streams_.begin(), streams_.end(), [](const auto& s) { return s->state == PA_STREAM_READY; }));
}

std::set<std::thread::id> FakePulseServer::Threads() const {
  std::lock_guard lock(mutex_);
  return threads_;
}

// The CPU-time clock of the thread that made the most recent seam call, as Called records it.
clockid_t FakePulseServer::LastCallersCpuClock() const {
  std::lock_guard lock(mutex_);
  return lastCallersClock_;
}

std::vector<std::string> FakePulseServer::Misuses() const {
  std::lock_guard lock(mutex_);
  return misuses_;
}

// ---------------------------------------------------------------- the loop's side

void FakePulseServer::OnWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self) {
  char bytes[64];
  // Empties the pipe, because several Wake writes can pile up and one turn answers them all.
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  auto& server = *static_cast<FakePulseServer*>(self);
  std::lock_guard lock(server.mutex_);
  // Answers may bring more answers: those come at the next turn.
  std::vector<std::function<void()>> due;
  // The lock stays held while the replies run, so a reply must not call the public methods, which
  // would lock mutex_ again.
  due.swap(server.due_);
  for (auto& answer : due) answer();
}

void FakePulseServer::OnLoopGone(pa_mainloop_api* loop, pa_io_event*, void* self) {
  // A loop made later at the same address must be watched anew.
  auto& server = *static_cast<FakePulseServer*>(self);
  std::lock_guard lock(server.mutex_);
  server.loops_.erase(loop);
}

// One-shot: the matching step clears hangAt_ and hangs the server, so the reply the calling step
// queues next is held, and so are later ones until SetHung(false).
void FakePulseServer::HangIf(Step step) {
  if (hangAt_ != step) return;
  hangAt_.reset();
  hung_ = true;
}

// Replies are held while hung; otherwise they are queued and the loop is woken to run them at its
// next turn.
void FakePulseServer::Answer(std::function<void()> answer) {
  if (hung_) {
    held_.push_back(std::move(answer));
    return;
  }
  due_.push_back(std::move(answer));
  Wake();
}

void FakePulseServer::Wake() {
  // A full pipe is readable already.
  if (wake_[1] >= 0 && write(wake_[1], "x", 1) < 0) return;
}

// Records the caller's thread and its CPU-time clock.
void FakePulseServer::Called() {
  threads_.insert(std::this_thread::get_id());
  pthread_getcpuclockid(pthread_self(), &lastCallersClock_);
}

// Every seam call goes through an Of, which reports a call on a released handle as misuse yet
// still returns the record, since it stays allocated.
FakePulseServer::Context* FakePulseServer::Of(pa_context* handle, const char* call) {
  Called();
  auto* context = reinterpret_cast<Context*>(handle);
  if (context->refs <= 0) misuses_.push_back(std::string(call) + " on a connection let go");
  return context;
}

FakePulseServer::Stream* FakePulseServer::Of(pa_stream* handle, const char* call) {
  Called();
  auto* stream = reinterpret_cast<Stream*>(handle);
  if (stream->refs <= 0) misuses_.push_back(std::string(call) + " on stream " + Name(*stream) + " let go");
  return stream;
}

FakePulseServer::Operation* FakePulseServer::Of(pa_operation* handle, const char* call) {
  Called();
  auto* operation = reinterpret_cast<Operation*>(handle);
  if (operation->refs <= 0) misuses_.push_back(std::string(call) + " on an operation let go");
  return operation;
}

// Fails the connection and every stream on it still creating or ready, logging "lost" and then
// "failed" for each such stream.
void FakePulseServer::Fail(Context& context, int error) {
  context.state = PA_CONTEXT_FAILED;
  context.error = error;
  events_.push_back("lost " + std::to_string(context.id));
  EndStreamsOf(context, PA_STREAM_FAILED);
}

void FakePulseServer::EndStreamsOf(const Context& context, pa_stream_state_t state) {
  for (auto& stream : streams_) {
    if (stream->context != &context) continue;
    // Streams already failed or terminated keep their state.
    if (PA_STREAM_IS_GOOD(stream->state)) End(*stream, state);
    stream->orphan = false;  // the server drops every stream of a connection that ends
  }
}

void FakePulseServer::End(Stream& stream, pa_stream_state_t state) {
  stream.state = state;
  if (state == PA_STREAM_FAILED) events_.push_back("failed " + Name(stream));
  // A running drain is cancelled, never completed, when its stream ends; only a failure is logged
  // here, so callers log termination themselves.
  if (stream.drain && stream.drain->state == PA_OPERATION_RUNNING) stream.drain->state = PA_OPERATION_CANCELLED;
}

void FakePulseServer::Drained(Stream& stream) {
  // Does nothing unless the stream is ready and its drain is still running, so a drain that End
  // cancelled stays cancelled.
  if (stream.state != PA_STREAM_READY || !stream.drain || stream.drain->state != PA_OPERATION_RUNNING) return;
  stream.drain->state = PA_OPERATION_DONE;
  events_.push_back("drained " + Name(stream));
}

// A stream's id is its 1-based position in streams_.
std::string FakePulseServer::Name(const Stream& stream) const { return std::to_string(stream.record.id); }

// ---------------------------------------------------------------- the seam

pa_context* FakePulseServer::ContextNew(pa_mainloop_api* loop, const char*) {
  std::lock_guard lock(mutex_);
  Called();
  // insert(...).second is true only the first time a loop is seen, so each loop gets one watch on
  // the pipe's read end; OnLoopGone forgets the loop when the watch is destroyed.
  if (wake_[0] >= 0 && loops_.insert(loop).second) {
    pa_io_event* watch = loop->io_new(loop, wake_[0], PA_IO_EVENT_INPUT, &OnWake, this);
    loop->io_set_destroy(watch, &OnLoopGone);
  }
  contexts_.push_back(std::make_unique<Context>());
  // Ids are positions from 1, so the first context is "1" in the event log.
  contexts_.back()->id = static_cast<int>(contexts_.size());
  return HandleOf<pa_context>(contexts_.back().get());
}

int FakePulseServer::ContextConnect(pa_context* handle, const char* server, pa_context_flags_t flags) {
  std::lock_guard lock(mutex_);
  Context* context = Of(handle, "connect");
  if (server) namedServers_.push_back(server);
  // Whether or not a server is named, a connection without PA_CONTEXT_NOAUTOSPAWN is logged as
  // misuse but still proceeds.
  if (!(flags & PA_CONTEXT_NOAUTOSPAWN)) misuses_.push_back("a connection that may start a server of its own");
  // A second connect is refused with -1 and leaves the context's state unchanged.
  if (context->state != PA_CONTEXT_UNCONNECTED) {
    misuses_.push_back("a connection connected twice");
    return -1;
  }
  events_.push_back("connect " + std::to_string(context->id));
  HangIf(Step::kConnect);
  // No server listening: the library finds no socket and fails at once.
  if (!up_) {
    Fail(*context, PA_ERR_CONNECTIONREFUSED);
    return -1;
  }
  context->state = PA_CONTEXT_CONNECTING;
  // The connect is answered at a later loop turn; a context that failed or was disconnected in the
  // meantime stays as it is.
  Answer([context] {
    if (context->state == PA_CONTEXT_CONNECTING) context->state = PA_CONTEXT_READY;
  });
  return 0;
}

pa_context_state_t FakePulseServer::ContextState(pa_context* handle) {
  std::lock_guard lock(mutex_);
  return Of(handle, "state")->state;
}

int FakePulseServer::ContextErrno(pa_context* handle) {
  std::lock_guard lock(mutex_);
  return Of(handle, "errno")->error;
}

void FakePulseServer::ContextDisconnect(pa_context* handle) {
  std::lock_guard lock(mutex_);
  Context* context = Of(handle, "disconnect");
  // Only a context still connecting or ready terminates; its live streams end terminated, with no
  // "failed" event.
  if (!PA_CONTEXT_IS_GOOD(context->state)) return;
  context->state = PA_CONTEXT_TERMINATED;
  EndStreamsOf(*context, PA_STREAM_TERMINATED);
}

void FakePulseServer::ContextUnref(pa_context* handle) {
  std::lock_guard lock(mutex_);
  Context* context = Of(handle, "unref");
  // The library ends a connection whose last reference goes.
  if (--context->refs == 0 && PA_CONTEXT_IS_GOOD(context->state)) {
    context->state = PA_CONTEXT_TERMINATED;
    EndStreamsOf(*context, PA_STREAM_TERMINATED);
  }
}

pa_stream* FakePulseServer::StreamNew(pa_context* handle, const char*, const platform::StreamFormat& format) {
  std::lock_guard lock(mutex_);
  Context* context = Of(handle, "new stream");
  // An invalid format sets PA_ERR_INVALID on the context and returns null without making a record,
  // so stream ids stay consecutive.
  if (!pa_sample_format_valid(format.sample) || !pa_sample_rate_valid(format.rate) ||
      !pa_channels_valid(format.channels)) {
    context->error = PA_ERR_INVALID;
    return nullptr;
  }
  streams_.push_back(std::make_unique<Stream>());
  Stream& stream = *streams_.back();
  // The id is the stream's 1-based position, as for contexts.
  stream.record.id = static_cast<int>(streams_.size());
  stream.record.format = format;
  stream.context = context;
  return HandleOf<pa_stream>(&stream);
}

int FakePulseServer::StreamConnectPlayback(pa_stream* handle, const char* device, uint32_t length, uint32_t start,
                                           pa_stream_flags_t) {
  std::lock_guard lock(mutex_);
  Stream* stream = Of(handle, "connect playback");
  // Playback needs a ready context and a stream never connected before; otherwise the context gets
  // PA_ERR_BADSTATE and the call returns -1.
  if (stream->context->state != PA_CONTEXT_READY || stream->state != PA_STREAM_UNCONNECTED) {
    stream->context->error = PA_ERR_BADSTATE;
    return -1;
  }
  stream->record.namedDevice = device != nullptr;
  const platform::StreamFormat& format = stream->record.format;
  // Frame size in bytes: 16-bit samples in stereo give 2 × 2 = 4.
  const size_t frame = pa_sample_size_of_format(format.sample) * format.channels;
  // An explicit length is taken as asked, then capped: length 4000 with largestBuffer_ 3000 grants
  // a 3000-byte buffer.
  const size_t asked =
      length != platform::kServerDefault ? length : format.rate * kDefaultBufferMilliseconds / 1000 * frame;
  stream->record.buffer = std::min(asked, largestBuffer_);
  // The start threshold defaults to the whole buffer and never exceeds it: with a 3000-byte
  // buffer, both kServerDefault and 5000 give 3000.
  stream->record.start = std::min(start != platform::kServerDefault ? size_t{start} : stream->record.buffer,
                                  stream->record.buffer);
  stream->state = PA_STREAM_CREATING;
  events_.push_back("open " + Name(*stream));
  HangIf(Step::kOpen);
  // The opening reply. A stream given up by ReplyTimeout is still made on a live connection and
  // becomes an orphan. Only a stream still creating goes on to a sink, the named device or else
  // the default. With neither, it fails with PA_ERR_NOENTITY.
  Answer([this, stream, device = std::string(device ? device : "")] {
    if (stream->givenUp && PA_CONTEXT_IS_GOOD(stream->context->state)) {
      stream->orphan = true;
      events_.push_back("made " + Name(*stream));
    }
    if (stream->state != PA_STREAM_CREATING) return;
    const std::string sink = device.empty() ? sink_ : device;
    if (sink.empty()) {
      stream->context->error = PA_ERR_NOENTITY;
      End(*stream, PA_STREAM_FAILED);
      return;
    }
    stream->record.sink = sink;
    stream->state = PA_STREAM_READY;
    events_.push_back("play " + Name(*stream));
  });
  return 0;
}

pa_stream_state_t FakePulseServer::StreamState(pa_stream* handle) {
  std::lock_guard lock(mutex_);
  return Of(handle, "state")->state;
}

size_t FakePulseServer::StreamWritableSize(pa_stream* handle) {
  std::lock_guard lock(mutex_);
  Stream* stream = Of(handle, "writable size");
  // Room left is the buffer minus what the server has not yet taken; a stream that is not ready
  // offers nothing.
  return stream->state == PA_STREAM_READY ? stream->record.buffer - stream->unread : 0;
}

int FakePulseServer::StreamWrite(pa_stream* handle, const void* data, size_t bytes) {
  std::lock_guard lock(mutex_);
  Stream* stream = Of(handle, "write");
  if (stream->state != PA_STREAM_READY) {
    stream->context->error = PA_ERR_BADSTATE;
    return -1;
  }
  const platform::StreamFormat& format = stream->record.format;
  // Writes must be whole frames: with 4-byte frames, 6 bytes is refused with PA_ERR_INVALID and 8
  // is accepted.
  if (bytes % (pa_sample_size_of_format(format.sample) * format.channels) != 0) {
    misuses_.push_back("a write of part of a frame to stream " + Name(*stream));
    stream->context->error = PA_ERR_INVALID;
    return -1;
  }
  // An over-long write is logged as misuse but still accepted.
  if (bytes > stream->record.buffer - stream->unread) misuses_.push_back("more written than the server asked for");
  HangIf(Step::kWrite);
  stream->record.heard.append(static_cast<const char*>(data), static_cast<qsizetype>(bytes));
  ++stream->record.writes;
  // A write sets startedBy once the total heard reaches the start threshold, unless a drain set it
  // first.
  if (stream->record.startedBy.empty() && static_cast<size_t>(stream->record.heard.size()) >= stream->record.start)
    stream->record.startedBy = "write";
  stream->unread += bytes;
  // The server takes everything written at the next loop turn, emptying unread.
  Answer([stream] { stream->unread = 0; });
  return 0;
}

pa_operation* FakePulseServer::StreamDrain(pa_stream* handle) {
  std::lock_guard lock(mutex_);
  Stream* stream = Of(handle, "drain");
  // Only a ready stream drains; each call makes a new operation and points drain at it, leaving
  // any earlier one as it was.
  if (stream->state != PA_STREAM_READY) return nullptr;
  operations_.push_back(std::make_unique<Operation>());
  stream->drain = operations_.back().get();
  events_.push_back("drain " + Name(*stream));
  if (stream->record.startedBy.empty()) stream->record.startedBy = "drain";
  HangIf(Step::kDrain);
  // After PlayOut the drain completes at the next turn; otherwise it stays running until PlayOut,
  // or is cancelled when the stream ends.
  if (stream->toTheEnd) Answer([this, stream] { Drained(*stream); });
  return HandleOf<pa_operation>(stream->drain);
}

void FakePulseServer::StreamDisconnect(pa_stream* handle) {
  std::lock_guard lock(mutex_);
  Stream* stream = Of(handle, "disconnect");
  // Refused until the server has answered the stream's opening.
  if (stream->state != PA_STREAM_READY) {
    misuses_.push_back("a disconnect of stream " + Name(*stream) + ", not ready");
    stream->context->error = PA_ERR_BADSTATE;
    return;
  }
  events_.push_back("stop " + Name(*stream));
  // Ending the stream also cancels a drain still running on it.
  End(*stream, PA_STREAM_TERMINATED);
}

void FakePulseServer::StreamUnref(pa_stream* handle) {
  std::lock_guard lock(mutex_);
  // The connection keeps a stream still on it until the connection ends,
  // and LiveStreams counts it: one still opening plays on once the server
  // answers.
  --Of(handle, "unref")->refs;
}

pa_operation_state_t FakePulseServer::OperationState(pa_operation* handle) {
  std::lock_guard lock(mutex_);
  return Of(handle, "operation state")->state;
}

void FakePulseServer::OperationCancel(pa_operation* handle) {
  std::lock_guard lock(mutex_);
  Operation* operation = Of(handle, "cancel");
  // Only a running operation is cancelled; a done or cancelled one keeps its state.
  if (operation->state == PA_OPERATION_RUNNING) operation->state = PA_OPERATION_CANCELLED;
}

void FakePulseServer::OperationUnref(pa_operation* handle) {
  std::lock_guard lock(mutex_);
  // The record stays in operations_, so LiveOperations stops counting it, but later calls on it
  // are reported as misuse.
  --Of(handle, "operation unref")->refs;
}

}  // namespace koratsu::testing
