// What a sound effect costs the game thread: the play call alone, while the
// sound thread does the audio server's work.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/sound_player.h"
#include "state/game_state.h"

namespace koratsu {
namespace {

// The coin and the rising sound in turn, as a points window and a payday
// ask for them. No server answers here (the one named is not there), so the
// sound thread keeps trying to connect beside the plays: the game thread's
// share is the same as with a server.
void BM_SoundPlayCall(benchmark::State& st) {
  setenv("PULSE_SERVER", "unix:/nonexistent/koratsu-bench", 1);
  auto state = std::make_unique<GameState>();
  StateScope scope(*state);
  platform::SoundPlayer player;
  int kind = 0;
  for (auto _ : st) {
    player.Play(kind);
    kind ^= 1;
  }
}
BENCHMARK(BM_SoundPlayCall);

}  // namespace
}  // namespace koratsu
