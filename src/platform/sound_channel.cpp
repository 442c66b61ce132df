#include "platform/sound_channel.h"

#include "platform/stream_choice.h"

namespace koratsu::platform {

namespace {

// What a stream's buffer holds once its source has run dry plays out within
// the buffer's length; this much more covers the server's own delay.
constexpr int kReleaseMarginMs = 100;

}  // namespace

SoundChannel::SoundChannel(std::unique_ptr<AudioBackend> backend, std::vector<std::optional<WavClip>> clips,
                           std::function<void(const std::string&)> report)
    : backend_(std::move(backend)), clips_(std::move(clips)), report_(std::move(report)) {
  release_.setSingleShot(true);
  QObject::connect(&release_, &QTimer::timeout, &release_, [this] {
    // An open stream keeps the output awake: the server never suspends it.
    if (Lane& lane = lanes_[sounding_]; lane.stream) lane.stream->Stop();
  });
}

SoundChannel::~SoundChannel() {
  // The streams go before the sources they read.
  for (Lane& lane : lanes_) lane.stream.reset();
}

void SoundChannel::Play(int kind) {
  if (kind < 0 || static_cast<size_t>(kind) >= clips_.size() || !clips_[kind]) return;
  const WavClip& clip = *clips_[kind];
  const QByteArray output = backend_->DefaultOutput();
  const int next = 1 - sounding_;
  Lane& lane = lanes_[next];
  StreamFacts facts;
  facts.outputListed = !output.isEmpty();
  facts.haveStream = lane.stream != nullptr;
  facts.streamFailed = lane.failed;
  facts.outputChanged = lane.stream && lane.stream->Output() != output;
  facts.formatChanged = lane.stream && lane.format != clip.format;
  const StreamChoice choice = ChooseStream(facts);
  if (choice == StreamChoice::kNone) {
    release_.stop();
    for (Lane& each : lanes_) Let(each);
    return;
  }
  if (choice == StreamChoice::kNew) {
    Let(lane);
    lane.stream = backend_->OpenStream(clip.format, [this, next] { StateChanged(next); });
    if (!lane.stream) return;
    lane.format = clip.format;
    lane.firstBufferSize = lane.stream->BufferSize();
  }
  lane.source.close();
  lane.source.setData(clip.samples);
  lane.source.open(QIODevice::ReadOnly);
  // Qt 6.4's PulseAudio sink asks, at each start, for the buffer the server
  // granted at the one before; the server takes that as the whole latency
  // and grants less again, a quarter less a play, until the sink's feed can
  // no longer keep up. Asking for the first buffer every time keeps every
  // play as whole as the first.
  lane.stream->SetBufferSize(lane.firstBufferSize);
  release_.stop();
  lane.stream->Start(&lane.source);
  // The cut: only now, with the new stream open, does the old one stop.
  if (Lane& old = lanes_[sounding_]; old.stream && !old.failed) old.stream->Stop();
  sounding_ = next;
  StateChanged(next);  // a start that failed at once
  if (!lane.failed) reported_ = false;
}

void SoundChannel::Let(Lane& lane) {
  lane.stream.reset();
  lane.failed = false;
}

void SoundChannel::StateChanged(int index) {
  Lane& lane = lanes_[index];
  if (!lane.stream) return;
  const QAudio::Error error = lane.stream->Error();
  if (error != QAudio::NoError && error != QAudio::UnderrunError) {
    Failed(lane);
    return;
  }
  if (index == sounding_ && lane.stream->State() == QAudio::IdleState && lane.source.atEnd()) {
    const qint64 buffered = lane.format.durationForBytes(static_cast<qint32>(lane.stream->BufferSize())) / 1000;
    release_.start(static_cast<int>(buffered) + kReleaseMarginMs);
  }
}

void SoundChannel::Failed(Lane& lane) {
  if (lane.failed) return;
  const int error = static_cast<int>(lane.stream->Error());
  // Both streams reach the same server: the one at rest is not trusted either.
  for (Lane& each : lanes_) {
    if (!each.stream) continue;
    each.failed = true;
    each.stream->Stop();
  }
  if (reported_) return;
  reported_ = true;
  report_("sound output failed (error " + std::to_string(error) + "): effects are silent until it works again");
}

}  // namespace koratsu::platform
