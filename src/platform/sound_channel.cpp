#include "platform/sound_channel.h"

#include <pulse/error.h>

#include <algorithm>

namespace koratsu::platform {

namespace {

StreamFormat FormatOf(const WavClip& clip) {
  return {PA_SAMPLE_S16LE, static_cast<uint32_t>(clip.rate), static_cast<uint8_t>(clip.channels)};
}

// The largest buffer either server grants a stream: an effect longer than
// this is handed over in parts as the server asks for them.
constexpr size_t kLargestBuffer = 4 * 1024 * 1024;

// What a stream asks of the server, in bytes.
struct BufferRequest {
  uint32_t length;  // its buffer
  uint32_t start;   // how much written starts its playback
};

// Any effect of a stream's format may take the stream over while it opens:
// its buffer holds the longest of them, and it starts once the shortest is
// written, so that whichever ends up on it starts with its one write.
BufferRequest RequestFor(const std::vector<std::optional<WavClip>>& clips, const StreamFormat& format) {
  size_t longest = 0;
  size_t shortest = kLargestBuffer;
  for (const auto& clip : clips) {
    if (!clip || FormatOf(*clip) != format) continue;
    const auto bytes = static_cast<size_t>(clip->samples.size());
    longest = std::max(longest, bytes);
    shortest = std::min(shortest, bytes);
  }
  return {static_cast<uint32_t>(std::min(longest, kLargestBuffer)), static_cast<uint32_t>(shortest)};
}

}  // namespace

SoundChannel::SoundChannel(PulseCalls& pulse, pa_mainloop_api* loop, std::vector<std::optional<WavClip>> clips,
                           std::function<void(const std::string&)> report, Clock clock)
    : pulse_(pulse), loop_(loop), clips_(std::move(clips)), report_(std::move(report)), clock_(std::move(clock)) {}

SoundChannel::~SoundChannel() { DropAll(); }

void SoundChannel::Play(int kind) {
  if (kind < 0 || static_cast<size_t>(kind) >= clips_.size() || !clips_[kind]) return;
  wanted_ = Effect{kind, clock_()};
  Advance();
}

void SoundChannel::Advance() {
  if (context_) {
    const pa_context_state_t state = pulse_.ContextState(context_);
    if (!PA_CONTEXT_IS_GOOD(state)) {
      ConnectionLost();
    } else if (state != PA_CONTEXT_READY) {
      return;
    }
  }

  if (opening_) {
    Retarget();
    const pa_stream_state_t state = pulse_.StreamState(opening_->handle);
    if (state == PA_STREAM_READY) {
      reported_ = false;
      if (wanted_ || Stale(opening_->effect.asked)) {
        // Overtaken by an effect of another format, or too late to be heard.
        Drop(opening_);
      } else {
        // The cut: the effect before stops only now that this one can sound.
        Drop(sounding_);
        sounding_ = opening_;
        opening_.reset();
      }
    } else if (!PA_STREAM_IS_GOOD(state)) {
      const int error = pulse_.ContextErrno(context_);
      if (error == PA_ERR_TIMEOUT) {
        // The library gave up waiting for the server, which still makes the
        // stream once it answers, fed by nobody: only the end of the
        // connection takes it away with it.
        ConnectionLost();
      } else {
        Drop(opening_);
        Report(error);
      }
    }
  }

  if (sounding_) {
    const pa_stream_state_t state = pulse_.StreamState(sounding_->handle);
    if (state != PA_STREAM_READY) {
      // Killed by the server: its output went and there was none to move to.
      const int error = pulse_.ContextErrno(context_);
      Drop(sounding_);
      Report(error);
    } else if (!Feed(*sounding_)) {
      Drop(sounding_);
    }
  }

  if (!wanted_) return;
  if (Stale(wanted_->asked)) {
    wanted_.reset();
  } else if (!context_) {
    Connect();
  } else if (!opening_) {
    // Another format waits for the stream opening: one let go before the
    // server answers could not be disconnected.
    OpenStream();
  }
}

void SoundChannel::ConnectionLost() {
  // The server went away, or never answered: everything on the connection
  // goes. The latest effect not yet heard connects anew, as the server may be
  // back already, unless the connection lost was its own: one attempt an
  // effect, never a loop of retries.
  const int error = pulse_.ContextErrno(context_);
  std::optional<Effect> unheard = wanted_;
  if (!unheard && opening_) unheard = opening_->effect;
  DropAll();
  wanted_.reset();
  if (unheard && !unheard->connected) wanted_ = unheard;
  Report(error);
}

void SoundChannel::Connect() {
  wanted_->connected = true;
  context_ = pulse_.ContextNew(loop_, "Koratsu");
  if (!context_) {
    wanted_.reset();
    Report(PA_ERR_INTERNAL);
    return;
  }
  // The desktop's own server, never one this program would start.
  if (pulse_.ContextConnect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN) < 0) {
    const int error = pulse_.ContextErrno(context_);
    DropAll();
    wanted_.reset();
    Report(error);
  }
}

void SoundChannel::Retarget() {
  if (!wanted_ || FormatOf(*clips_[wanted_->kind]) != FormatOf(*clips_[opening_->effect.kind])) return;
  opening_->effect = *wanted_;
  wanted_.reset();
}

void SoundChannel::OpenStream() {
  const Effect effect = *wanted_;
  wanted_.reset();
  const WavClip& clip = *clips_[effect.kind];
  pa_stream* stream = pulse_.StreamNew(context_, "効果音", FormatOf(clip));
  if (!stream) {
    Report(pulse_.ContextErrno(context_));
    return;
  }
  opening_ = Stream{stream, effect};
  // No output is named: the server plays it on its default output, and moves
  // it when the desktop's default changes. The effect is handed over whole in
  // one write once the stream is ready: a sound thread late to the server's
  // next request cannot break it.
  const BufferRequest buffer = RequestFor(clips_, FormatOf(clip));
  if (pulse_.StreamConnectPlayback(stream, nullptr, buffer.length, buffer.start, PA_STREAM_NOFLAGS) < 0) {
    const int error = pulse_.ContextErrno(context_);
    Drop(opening_);
    Report(error);
  }
}

bool SoundChannel::Feed(Stream& stream) {
  const WavClip& clip = *clips_[stream.effect.kind];
  const size_t total = static_cast<size_t>(clip.samples.size());
  if (stream.written < total) {
    const size_t frame = static_cast<size_t>(clip.BytesPerFrame());
    size_t bytes = std::min(pulse_.StreamWritableSize(stream.handle), total - stream.written);
    bytes -= bytes % frame;
    if (bytes > 0) {
      if (pulse_.StreamWrite(stream.handle, clip.samples.constData() + stream.written, bytes) < 0) return false;
      stream.written += bytes;
    }
  }
  // Drained, the stream has played its last byte and can go; one that cannot
  // be drained stays until the next effect cuts it.
  if (stream.written == total && !stream.drain) stream.drain = pulse_.StreamDrain(stream.handle);
  return !stream.drain || pulse_.OperationState(stream.drain) == PA_OPERATION_RUNNING;
}

bool SoundChannel::Stale(std::chrono::steady_clock::time_point asked) const { return clock_() - asked > kLongestWait; }

void SoundChannel::Drop(std::optional<Stream>& stream) {
  if (!stream) return;
  if (stream->drain) {
    if (pulse_.OperationState(stream->drain) == PA_OPERATION_RUNNING) pulse_.OperationCancel(stream->drain);
    pulse_.OperationUnref(stream->drain);
  }
  if (pulse_.StreamState(stream->handle) == PA_STREAM_READY) pulse_.StreamDisconnect(stream->handle);
  pulse_.StreamUnref(stream->handle);
  stream.reset();
}

void SoundChannel::DropAll() {
  // The connection ends, and with it every stream on it: a stream still
  // opening among them, which could not be disconnected on its own.
  if (context_) pulse_.ContextDisconnect(context_);
  Drop(opening_);
  Drop(sounding_);
  if (!context_) return;
  pulse_.ContextUnref(context_);
  context_ = nullptr;
}

void SoundChannel::Report(int error) {
  if (reported_) return;
  reported_ = true;
  report_(std::string("sound output failed: ") + pa_strerror(error) + ": effects are silent until it works again");
}

}  // namespace koratsu::platform
