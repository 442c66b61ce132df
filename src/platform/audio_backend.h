#pragma once
// What the sound channel uses of the computer's audio: its default output and
// streams on it. A seam over QMediaDevices and QAudioSink, so that the
// channel's choices can be tried without an audio server.

#include <QAudio>
#include <QByteArray>
#include <functional>
#include <memory>

class QAudioFormat;
class QIODevice;

namespace koratsu::platform {

// One stream to an output, as QAudioSink offers it.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // The output the stream was opened on.
  virtual QByteArray Output() const = 0;
  virtual qsizetype BufferSize() const = 0;
  virtual void SetBufferSize(qsizetype bytes) = 0;
  // Plays what `source` holds from where it stands, cutting what played before.
  virtual void Start(QIODevice* source) = 0;
  virtual void Stop() = 0;
  virtual QAudio::State State() const = 0;
  virtual QAudio::Error Error() const = 0;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The default output's id; empty when the computer lists no output.
  virtual QByteArray DefaultOutput() = 0;
  // A stream on the default output; `changed` hears of each state it enters,
  // on the thread that opened it.
  virtual std::unique_ptr<AudioStream> OpenStream(const QAudioFormat& format, std::function<void()> changed) = 0;
};

// The computer's audio through Qt Multimedia.
std::unique_ptr<AudioBackend> MakeQtAudioBackend();

}  // namespace koratsu::platform
