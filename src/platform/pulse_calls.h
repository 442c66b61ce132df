#pragma once
// The calls the sound channel makes to the desktop's audio server, through
// libpulse (which PulseAudio and PipeWire both serve). A seam, so that the
// channel can be tried against a server of the tests' own; each call does
// what the libpulse function of the same name does.

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <cstddef>
#include <cstdint>

namespace koratsu::platform {

// What a stream plays: its kind of sample, frames a second and channels.
struct StreamFormat {
  pa_sample_format_t sample = PA_SAMPLE_S16LE;
  uint32_t rate = 0;
  uint8_t channels = 0;

  bool operator==(const StreamFormat&) const = default;
};

// A buffer size left to the server.
inline constexpr uint32_t kServerDefault = static_cast<uint32_t>(-1);

class PulseCalls {
 public:
  virtual ~PulseCalls() = default;

  virtual pa_context* ContextNew(pa_mainloop_api* loop, const char* name) = 0;
  virtual int ContextConnect(pa_context* context, const char* server, pa_context_flags_t flags) = 0;
  virtual pa_context_state_t ContextState(pa_context* context) = 0;
  virtual int ContextErrno(pa_context* context) = 0;
  virtual void ContextDisconnect(pa_context* context) = 0;
  virtual void ContextUnref(pa_context* context) = 0;

  virtual pa_stream* StreamNew(pa_context* context, const char* name, const StreamFormat& format) = 0;
  // `length` is the buffer the stream asks for and `start` the bytes written
  // that start its playback, either of them kServerDefault; the server grants
  // what it allows of them.
  virtual int StreamConnectPlayback(pa_stream* stream, const char* device, uint32_t length, uint32_t start,
                                    pa_stream_flags_t flags) = 0;
  virtual pa_stream_state_t StreamState(pa_stream* stream) = 0;
  virtual size_t StreamWritableSize(pa_stream* stream) = 0;
  // Copies the bytes.
  virtual int StreamWrite(pa_stream* stream, const void* data, size_t bytes) = 0;
  virtual pa_operation* StreamDrain(pa_stream* stream) = 0;
  virtual void StreamDisconnect(pa_stream* stream) = 0;
  virtual void StreamUnref(pa_stream* stream) = 0;

  virtual pa_operation_state_t OperationState(pa_operation* operation) = 0;
  virtual void OperationCancel(pa_operation* operation) = 0;
  virtual void OperationUnref(pa_operation* operation) = 0;
};

// The computer's audio server.
PulseCalls& SystemPulse();

}  // namespace koratsu::platform
