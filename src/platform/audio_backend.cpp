#include "platform/audio_backend.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace koratsu::platform {

namespace {

class QtAudioStream : public AudioStream {
 public:
  QtAudioStream(const QAudioDevice& output, const QAudioFormat& format, std::function<void()> changed)
      : output_(output.id()), sink_(new QAudioSink(output, format)) {
    // The sink's own object is the context: a state the audio server's thread
    // reports reaches us on the sound thread.
    QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [changed = std::move(changed)] { changed(); });
  }
  ~QtAudioStream() override {
    sink_->disconnect();
    sink_->stop();
    // Qt's PulseAudio sink runs the thread's pending events as it ends; from
    // the event loop, not from inside a play, that cannot start another play
    // halfway through this one.
    sink_->deleteLater();
  }

  QByteArray Output() const override { return output_; }
  qsizetype BufferSize() const override { return sink_->bufferSize(); }
  void SetBufferSize(qsizetype bytes) override { sink_->setBufferSize(bytes); }
  void Start(QIODevice* source) override { sink_->start(source); }
  void Stop() override { sink_->stop(); }
  QAudio::State State() const override { return sink_->state(); }
  QAudio::Error Error() const override { return sink_->error(); }

 private:
  QByteArray output_;
  QAudioSink* sink_;
};

class QtAudioBackend : public AudioBackend {
 public:
  QByteArray DefaultOutput() override { return QMediaDevices::defaultAudioOutput().id(); }
  std::unique_ptr<AudioStream> OpenStream(const QAudioFormat& format, std::function<void()> changed) override {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return nullptr;
    return std::make_unique<QtAudioStream>(output, format, std::move(changed));
  }
};

}  // namespace

std::unique_ptr<AudioBackend> MakeQtAudioBackend() { return std::make_unique<QtAudioBackend>(); }

}  // namespace koratsu::platform
