/*
 * Checks platform::ReadWav against two sound files from the build directory and against WAV images
 * built in memory. Le16, Le32, Chunk, Fmt and Riff assemble those images byte by byte in
 * little-endian order, so each case changes one field of an otherwise plain file. Each case either
 * names the sample bytes the reader must return or, when refused, requires a null result together
 * with a non-empty reason.
 */
#include "platform/wav_clip.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace koratsu {
namespace {

// Writes v as four little-endian bytes; Le16 below does the same with two.
QByteArray Le32(quint32 v) {
  QByteArray b(4, 0);
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray Le16(quint16 v) {
  QByteArray b(2, 0);
  qToLittleEndian(v, b.data());
  return b;
}
// A chunk is its four-character id, the body length as a 32-bit value, then the body; no pad byte
// follows an odd body, so a case that needs one appends it itself.
QByteArray Chunk(const char* id, const QByteArray& body) { return QByteArray(id, 4) + Le32(body.size()) + body; }
// Fills the 16-byte PCM format body: the frame is one sample across all channels, e.g. 2 channels
// of 16 bits give 4 bytes, and the byte rate is rate times frame, 44100 for mono 16-bit at 22050
// Hz.
QByteArray Fmt(quint16 coding, quint16 channels, quint32 rate, quint16 bits) {
  const quint16 frame = channels * bits / 8;
  return Chunk("fmt ", Le16(coding) + Le16(channels) + Le32(rate) + Le32(rate * frame) + Le16(frame) + Le16(bits));
}
// The RIFF length counts the "WAVE" tag plus the chunks, hence the 4.
QByteArray Riff(const QByteArray& chunks) { return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks; }

TEST(WavClipTest, TheGeneratedSoundsReadAsTheirSamples) {
  for (const char* name : {"/Sound/Gold.wav", "/Sound/Up.wav"}) {
    QFile file(QStringLiteral(KORATSU_BUILD_DIR) + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    const auto clip = platform::ReadWav(bytes);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->rate, 22050);
    EXPECT_EQ(clip->channels, 1);
    // 44 bytes is the header of a plain file laid out as above: 12 of RIFF header, 24 of format
    // chunk and 8 of data chunk header, so the samples are everything after it.
    EXPECT_EQ(clip->samples, bytes.mid(44)) << name;
  }
}

TEST(WavClipTest, ReadsWhatItCanPlayAndRefusesTheRest) {
  const QByteArray samples("\x01\x02\x03\x04\x05\x06", 6);
  // 8-bit samples are unsigned, silence at 0x80; they read as 16-bit.
  const QByteArray bytes("\x00\x80\xFF\x01", 4);
  // Each 8-bit byte becomes two bytes, so four input bytes give these eight.
  const QByteArray widened("\x00\x80\x00\x00\x00\x7F\x00\x81", 8);
  struct Case {
    const char* what;
    QByteArray file;
    QByteArray expected;  // empty: refused
  };
  // Stereo 8-bit frames are 2 bytes, so three bytes keep one frame, widened to 4; the cut-short
  // case declares 100 data bytes but carries 5, and its 4-byte stereo 16-bit frames keep 4 of
  // them.
  const Case cases[] = {
      {"16-bit mono", Riff(Fmt(1, 1, 22050, 16) + Chunk("data", samples)), samples},
      {"8-bit mono, as 16-bit", Riff(Fmt(1, 1, 11025, 8) + Chunk("data", bytes)), widened},
      {"8-bit stereo with half a frame over, as 16-bit", Riff(Fmt(1, 2, 11025, 8) + Chunk("data", bytes.left(3))), widened.left(4)},
      {"the lowest rate", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", samples)), samples},
      {"the highest rate", Riff(Fmt(1, 1, 192000, 16) + Chunk("data", samples)), samples},
      {"1 Hz", Riff(Fmt(1, 1, 1, 16) + Chunk("data", samples)), {}},
      {"no rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", samples)), {}},
      {"just below the lowest rate", Riff(Fmt(1, 1, 7999, 16) + Chunk("data", samples)), {}},
      {"just above the highest rate", Riff(Fmt(1, 1, 192001, 16) + Chunk("data", samples)), {}},
      {"a rate past every integer", Riff(Fmt(1, 1, 0xFFFFFFFF, 16) + Chunk("data", samples)), {}},
      {"an odd chunk before the samples, padded", Riff(Fmt(1, 1, 22050, 16) + Chunk("LIST", "abc") + QByteArray(1, 0) + Chunk("data", samples)), samples},
      {"samples cut short keep their whole frames", Riff(Fmt(1, 2, 22050, 16) + Le32(0).replace(0, 4, "data") + Le32(100) + samples.left(5)), samples.left(4)},
      {"not a WAV", QByteArray("RIFX") + Le32(4) + "WAVE", {}},
      {"compressed", Riff(Fmt(2, 1, 22050, 4) + Chunk("data", samples)), {}},
      {"24-bit", Riff(Fmt(1, 1, 22050, 24) + Chunk("data", samples)), {}},
      {"six channels", Riff(Fmt(1, 6, 22050, 16) + Chunk("data", samples)), {}},
      {"samples before their format", Riff(Chunk("data", samples) + Fmt(1, 1, 22050, 16)), {}},
      {"no samples", Riff(Fmt(1, 1, 22050, 16)), {}},
      {"a format cut short", Riff(Fmt(1, 1, 22050, 16).left(14)), {}},
      {"empty", QByteArray(), {}},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto clip = platform::ReadWav(c.file, &why);
    // An empty expected marks a refusal, which must also fill the reason string.
    if (c.expected.isEmpty()) {
      EXPECT_FALSE(clip) << c.what;
      EXPECT_FALSE(why.empty()) << c.what << ": refused with no reason";
    } else {
      ASSERT_TRUE(clip) << c.what;
      EXPECT_EQ(clip->samples, c.expected) << c.what;
    }
  }
}

}  // namespace
}  // namespace koratsu
