/*
 * Sets or removes an environment variable for an object's life, restoring its earlier value or
 * absence when destroyed.
 */
#include "support/environment_value.h"

#include <cstdlib>

namespace koratsu::testing {

namespace {

void Put(const std::string& name, const char* value) {
  if (value) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

EnvironmentValue::EnvironmentValue(const char* name, const char* value) : name_(name) {
  // An absent variable leaves old_ empty, so destruction unsets it.
  if (const char* old = std::getenv(name)) old_ = old;
  Put(name_, value);
}

EnvironmentValue::~EnvironmentValue() { Put(name_, old_ ? old_->c_str() : nullptr); }

}  // namespace koratsu::testing
