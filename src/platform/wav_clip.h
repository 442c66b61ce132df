#pragma once
// A sound effect's samples, read once from its WAV file so that every play
// streams the same bytes from their start.

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

namespace koratsu::platform {

struct WavClip {
  QAudioFormat format;
  QByteArray samples;
};

// The PCM samples of a WAV file's bytes (8- or 16-bit, one or two channels);
// nothing for any other file, or one cut short before its first sample.
std::optional<WavClip> ReadWav(const QByteArray& file);

// ReadWav of the file at `path`; nothing when it cannot be read.
std::optional<WavClip> LoadWav(const QString& path);

}  // namespace koratsu::platform
