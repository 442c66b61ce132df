#pragma once
// The two sound effects, played without waiting.

#include <functional>
#include <memory>

namespace koratsu::platform {

class AudioBackend;

class SoundPlayer {
 public:
  // Plays on the computer's audio.
  SoundPlayer();
  // Plays through what `makeBackend` makes, on the sound thread.
  explicit SoundPlayer(std::function<std::unique_ptr<AudioBackend>()> makeBackend);
  // Ends the sound thread and its streams; the player must end before the
  // application object does.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays Sound/Gold.wav (0) or Sound/Up.wav (1) and returns at once; a new
  // sound cuts the one playing. Any other kind, the setting "鳴らさない"
  // (Koukaon 2) or a computer without an audio device plays nothing.
  void Play(int kind);

 private:
  class Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace koratsu::platform
