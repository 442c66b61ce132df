#pragma once
// The game's one sound channel: each effect plays whole from its start, a new
// one cuts the one playing, and a stream that failed is opened anew for the
// next effect. Lives on one thread, the sound thread, with its streams.

#include <QBuffer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_backend.h"
#include "platform/wav_clip.h"

namespace koratsu::platform {

class SoundChannel {
 public:
  // `clips` are the effects by kind (a missing one plays nothing); `report`
  // hears a line when the output stops working, once until it works again.
  SoundChannel(std::unique_ptr<AudioBackend> backend, std::vector<std::optional<WavClip>> clips,
               std::function<void(const std::string&)> report);
  ~SoundChannel();
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  void Play(int kind);

 private:
  // Two streams take turns: the next effect opens on the one at rest while
  // the other still sounds, which stops only once the new one has started.
  struct Lane {
    std::unique_ptr<AudioStream> stream;
    QAudioFormat format;
    // The buffer asked for on every start: the one the stream had before its first.
    qsizetype firstBufferSize = 0;
    bool failed = false;
    QBuffer source;
  };

  void Let(Lane& lane);
  void StateChanged(int lane);
  void Failed(Lane& lane);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::optional<WavClip>> clips_;
  std::function<void(const std::string&)> report_;
  std::array<Lane, 2> lanes_;
  int sounding_ = 0;  // the lane of the latest effect
  bool reported_ = false;
  // Lets the sounding stream go once its last bytes have been heard.
  QTimer release_;
};

}  // namespace koratsu::platform
