#pragma once
// The two sound effects, played without waiting.

#include <memory>

namespace koratsu::platform {

class PulseCalls;

class SoundPlayer {
 public:
  // Plays on the computer's audio server.
  SoundPlayer();
  // Plays through `pulse`, which must outlive the player.
  explicit SoundPlayer(PulseCalls& pulse);
  // Ends the sound thread and lets its streams go, whatever the audio server
  // does; the player ends before the application object does.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Plays Sound/Gold.wav (0) or Sound/Up.wav (1) and returns at once; a new
  // sound cuts the one playing. Any other kind, the setting "鳴らさない"
  // (Koukaon 2) or a computer without an audio server plays nothing.
  void Play(int kind);

 private:
  class Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace koratsu::platform
