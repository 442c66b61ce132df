#pragma once
// Helpers for tests that save and load games: a game's save file as bytes,
// where two of them first differ, files read and written whole.

#include <filesystem>
#include <string>

#include "state/game_state.h"

namespace koratsu::testing {

// The save file of `g`, made in memory; a failure to make it fails the test.
std::string SavedBytes(const GameState& g);

// Where two files first differ, for a readable failure: the line number and
// both lines from there.
std::string FirstDifference(const std::string& a, const std::string& b);

// A file's bytes, and a file made of the given bytes.
std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);

}  // namespace koratsu::testing
