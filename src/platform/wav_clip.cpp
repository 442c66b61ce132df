/*
 * Turns a WAV file's bytes into a WavClip. It checks the RIFF/WAVE header, then walks the chunks:
 * "fmt " gives the channels, rate and sample width, and "data" gives the samples, which are cut to
 * whole frames and widened to signed 16-bit when they are 8-bit. LoadWav reads the file whole and
 * hands it to ReadWav. Any refusal returns nothing and leaves the reason in `why` when it is
 * given.
 */
#include "platform/wav_clip.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace koratsu::platform {

namespace {

// Little-endian reads at a byte offset; callers check that the bytes are there first.
quint16 Word(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 Long(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The reason is written only when the caller asked for one; the result is always empty.
std::optional<WavClip> Refused(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

// 8-bit WAV samples are unsigned, silence at 128.
QByteArray Widened(const QByteArray& bytes) {
  QByteArray wide(bytes.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // Byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512, so silence stays at zero.
    const auto sample = static_cast<qint16>((static_cast<unsigned char>(bytes[i]) - 128) * 256);
    qToLittleEndian(sample, wide.data() + 2 * i);
  }
  return wide;
}

}  // namespace

std::optional<WavClip> ReadWav(const QByteArray& file, std::string* why) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return Refused(why, "not a WAV file");
  std::optional<WavClip> clip;
  int bits = 0;
  // Chunks follow one another, each padded to an even length; "fmt " comes
  // before "data" in every file we play.
  for (qsizetype at = 12; at + 8 <= file.size();) {
    const QByteArray id = file.mid(at, 4);
    // The chunk's length as the file states it, which may run past the end of the file.
    const qsizetype length = Long(file, at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > file.size()) return Refused(why, "its format is cut short");
      if (Word(file, body) != 1) return Refused(why, "its samples are not plain PCM");
      const int channels = Word(file, body + 2);
      const quint32 rate = Long(file, body + 4);
      bits = Word(file, body + 14);
      if (channels < 1 || channels > 2) return Refused(why, std::to_string(channels) + " channels");
      if (bits != 8 && bits != 16) return Refused(why, std::to_string(bits) + "-bit samples");
      if (rate < kLowestRate || rate > kHighestRate)
        return Refused(why, "a sample rate of " + std::to_string(rate) + " Hz");
      clip.emplace();
      clip->rate = static_cast<int>(rate);
      clip->channels = channels;
    } else if (id == "data") {
      if (!clip) return Refused(why, "its samples come before their format");
      // A file cut short keeps the whole frames it still has.
      const qsizetype frame = clip->channels * bits / 8;
      // Stereo 16-bit gives 4-byte frames: a stated length of 1003, with every byte present, keeps
      // 1000.
      const qsizetype whole = std::min(length, file.size() - body) / frame * frame;
      if (whole <= 0) return Refused(why, "no samples");
      clip->samples = file.mid(body, whole);
      if (bits == 8) clip->samples = Widened(clip->samples);
      return clip;
    }
    // The pad byte is skipped: a chunk of length 5 puts the next one 6 bytes after its body.
    at = body + length + (length & 1);
  }
  // The chunks ran out before any "data" chunk came.
  return Refused(why, clip ? "no samples" : "no format");
}

std::optional<WavClip> LoadWav(const QString& path, std::string* why) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refused(why, "it cannot be opened");
  return ReadWav(file.readAll(), why);
}

}  // namespace koratsu::platform
