/*
 * Test helpers that make a game's save file in memory, find where two strings first differ, and
 * read or write whole binary files.
 */
#include "support/save_bytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "save/writer.h"

namespace koratsu::testing {

std::string SavedBytes(const GameState& g) {
  std::string bytes;
  save::Result made = save::SaveFileBytes(g, bytes);
  EXPECT_TRUE(made) << made.error;
  return bytes;
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // The line number is one plus the newlines before the first differing byte.
  std::size_t line = static_cast<std::size_t>(std::count(a.begin(), a.begin() + static_cast<long>(at), '\n')) + 1;
  // With no earlier newline rfind gives npos, which plus one wraps to 0; each excerpt runs up to
  // 60 bytes.
  return "line " + std::to_string(line) + ": " + a.substr(a.rfind('\n', at) + 1, 60) + " / " +
         b.substr(b.rfind('\n', at) + 1, 60);
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

}  // namespace koratsu::testing
