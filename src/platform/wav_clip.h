#pragma once
// A sound effect's samples, read once from its WAV file so that every play
// streams the same bytes from their start.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace koratsu::platform {

// Samples are always signed 16-bit little-endian: an 8-bit file is widened
// as it is read, since an output given 8-bit samples may click at full scale.
struct WavClip {
  int rate = 0;  // frames a second
  int channels = 0;
  QByteArray samples;

  int BytesPerFrame() const { return channels * 2; }
};

// The lowest and highest sample rates an output is asked to play.
inline constexpr int kLowestRate = 8000;
inline constexpr int kHighestRate = 192000;

// The PCM samples of a WAV file's bytes (8- or 16-bit, one or two channels,
// 8,000 to 192,000 frames a second); nothing for any other file, or one cut
// short before its first sample, and then `why` says what is wrong with it.
std::optional<WavClip> ReadWav(const QByteArray& file, std::string* why = nullptr);

// ReadWav of the file at `path`; nothing when it cannot be read.
std::optional<WavClip> LoadWav(const QString& path, std::string* why = nullptr);

}  // namespace koratsu::platform
