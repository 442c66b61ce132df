/*
 * Makes a uniquely named folder in the system temporary folder, lists its entries by sorted name,
 * and removes it with its contents on destruction.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace koratsu::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "koratsu_test_XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in the buffer itself, so pattern then holds the made folder's
  // name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder: " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  // Sorted because directory_iterator gives entries in no set order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace koratsu::testing
