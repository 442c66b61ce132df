#pragma once
// The game's one sound channel: each effect plays whole from its start on the
// audio server's default output, and a new one cuts the one playing. It lives
// on the thread that turns its main loop, and waits for nothing: every call
// returns at once, and what the server answers is taken up by Advance.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/pulse_calls.h"
#include "platform/wav_clip.h"

namespace koratsu::platform {

class SoundChannel {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // An effect still waiting for the server this long after it was asked for
  // is dropped: heard later, it would belong to nothing on screen.
  static constexpr std::chrono::milliseconds kLongestWait{2000};

  // `clips` are the effects by kind (a missing one plays nothing); `report`
  // hears a line when the sound stops working, once until it works again.
  SoundChannel(PulseCalls& pulse, pa_mainloop_api* loop, std::vector<std::optional<WavClip>> clips,
               std::function<void(const std::string&)> report, Clock clock = std::chrono::steady_clock::now);
  // Lets every stream and the connection go, without waiting for the server.
  ~SoundChannel();
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  // Asks for effect `kind`; it starts once the server has a stream ready.
  void Play(int kind);
  // Takes up whatever the server answered; called after each turn of the loop.
  void Advance();

 private:
  // An effect asked for and not yet heard.
  struct Effect {
    int kind = 0;
    std::chrono::steady_clock::time_point asked;
    bool connected = false;  // a connection was made for it
  };
  struct Stream {
    pa_stream* handle = nullptr;
    Effect effect;
    size_t written = 0;
    pa_operation* drain = nullptr;
  };

  void ConnectionLost();
  void Connect();
  // The stream opening takes the effect wanted if it has the same format.
  void Retarget();
  void OpenStream();
  // Writes what the server takes of the sounding effect; false once it has played out.
  bool Feed(Stream& stream);
  bool Stale(std::chrono::steady_clock::time_point asked) const;
  // Never for a stream still opening on a live connection: libpulse cannot
  // disconnect it, and the connection would keep it on the server.
  void Drop(std::optional<Stream>& stream);
  void DropAll();
  void Report(int error);

  PulseCalls& pulse_;
  pa_mainloop_api* loop_;
  std::vector<std::optional<WavClip>> clips_;
  std::function<void(const std::string&)> report_;
  Clock clock_;
  pa_context* context_ = nullptr;
  std::optional<Stream> opening_;   // a stream not yet ready: at most one at a time
  std::optional<Stream> sounding_;  // the effect being heard
  std::optional<Effect> wanted_;    // the latest effect, when no stream holds it yet
  bool reported_ = false;
};

}  // namespace koratsu::platform
