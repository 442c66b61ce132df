#pragma once
// An environment variable set, or taken away, for the life of a test.

#include <optional>
#include <string>

namespace koratsu::testing {

class EnvironmentValue {
 public:
  // Sets `name` to `value`; a null `value` takes the variable away.
  EnvironmentValue(const char* name, const char* value);
  ~EnvironmentValue();
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace koratsu::testing
