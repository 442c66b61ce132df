#pragma once
// A folder of the running test's own for the files it writes. No gtest in
// it: the benchmarks' game player uses it too.

#include <filesystem>
#include <string>
#include <vector>

namespace koratsu::testing {

// A fresh folder in the temporary folder, removed with all it holds. Throws
// std::runtime_error where none can be made.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The names of what it holds, sorted.
  std::vector<std::string> Names() const;

  // One owner removes it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

 private:
  std::filesystem::path path_;
};

}  // namespace koratsu::testing
