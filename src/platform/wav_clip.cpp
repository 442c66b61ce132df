#include "platform/wav_clip.h"

#include <QFile>
#include <QtEndian>

namespace koratsu::platform {

namespace {

quint16 Word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 Long(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

}  // namespace

std::optional<WavClip> ReadWav(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<QAudioFormat> format;
  // Chunks follow one another, each padded to an even length; "fmt " comes
  // before "data" in every file we play.
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    const qsizetype length = Long(file, at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > file.size() || Word(file, body) != 1) return std::nullopt;  // PCM only
      const int channels = Word(file, body + 2);
      const int rate = static_cast<int>(Long(file, body + 4));
      const int bits = Word(file, body + 14);
      if (channels < 1 || channels > 2 || rate <= 0 || (bits != 8 && bits != 16)) return std::nullopt;
      format.emplace();
      format->setSampleRate(rate);
      format->setChannelCount(channels);
      format->setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    } else if (id == "data") {
      if (!format) return std::nullopt;
      // A file cut short keeps the whole frames it still has.
      const qsizetype frame = format->bytesPerFrame();
      const qsizetype whole = std::min(length, file.size() - body) / frame * frame;
      if (whole <= 0) return std::nullopt;
      return WavClip{*format, file.mid(body, whole)};
    }
    at = body + length + (length & 1);
  }
  return std::nullopt;
}

std::optional<WavClip> LoadWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ReadWav(file.readAll());
}

}  // namespace koratsu::platform
