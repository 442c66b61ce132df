/*
 * Implements PulseCalls by passing each call straight to the libpulse function of the same name.
 * Only the buffer attributes and the writable-size error value are shaped here. SystemPulse hands
 * out one static instance that lasts for the whole program.
 */
#include "platform/pulse_calls.h"

namespace koratsu::platform {

namespace {

class SystemPulseCalls : public PulseCalls {
 public:
  pa_context* ContextNew(pa_mainloop_api* loop, const char* name) override { return pa_context_new(loop, name); }
  int ContextConnect(pa_context* context, const char* server, pa_context_flags_t flags) override {
    // No spawn API is passed, since the caller's flags decide whether a server may be started.
    return pa_context_connect(context, server, flags, nullptr);
  }
  pa_context_state_t ContextState(pa_context* context) override { return pa_context_get_state(context); }
  int ContextErrno(pa_context* context) override { return pa_context_errno(context); }
  void ContextDisconnect(pa_context* context) override { pa_context_disconnect(context); }
  void ContextUnref(pa_context* context) override { pa_context_unref(context); }

  pa_stream* StreamNew(pa_context* context, const char* name, const StreamFormat& format) override {
    // The fields of pa_sample_spec are the sample format, the rate and the channels, in that
    // order.
    const pa_sample_spec wanted{format.sample, format.rate, format.channels};
    return pa_stream_new(context, name, &wanted, nullptr);
  }
  int StreamConnectPlayback(pa_stream* stream, const char* device, uint32_t length, uint32_t start,
                            pa_stream_flags_t flags) override {
    // Playback starts once `start` bytes are written, even where the server
    // rounds the buffer up; the rest as the server likes it.
    const pa_buffer_attr buffer{kServerDefault, length, start, kServerDefault, kServerDefault};
    return pa_stream_connect_playback(stream, device, &buffer, flags, nullptr, nullptr);
  }
  pa_stream_state_t StreamState(pa_stream* stream) override { return pa_stream_get_state(stream); }
  size_t StreamWritableSize(pa_stream* stream) override {
    const size_t size = pa_stream_writable_size(stream);
    // libpulse returns (size_t)-1 on error; as 0, the caller writes nothing this round.
    return size == static_cast<size_t>(-1) ? 0 : size;
  }
  int StreamWrite(pa_stream* stream, const void* data, size_t bytes) override {
    // With no free callback, libpulse copies the data before it returns, and the write goes at the
    // current position.
    return pa_stream_write(stream, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
  }
  // No completion callback is given: the caller polls the operation's state.
  pa_operation* StreamDrain(pa_stream* stream) override { return pa_stream_drain(stream, nullptr, nullptr); }
  void StreamDisconnect(pa_stream* stream) override { pa_stream_disconnect(stream); }
  void StreamUnref(pa_stream* stream) override { pa_stream_unref(stream); }

  pa_operation_state_t OperationState(pa_operation* operation) override { return pa_operation_get_state(operation); }
  void OperationCancel(pa_operation* operation) override { pa_operation_cancel(operation); }
  void OperationUnref(pa_operation* operation) override { pa_operation_unref(operation); }
};

}  // namespace

PulseCalls& SystemPulse() {
  static SystemPulseCalls calls;
  return calls;
}

}  // namespace koratsu::platform
