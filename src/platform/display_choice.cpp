/*
 * Sets the Qt platform request before the application object exists, and can take it back
 * afterwards.
 */
#include "platform/display_choice.h"

#include <cstdlib>

namespace koratsu::platform {

namespace {

// A variable that is unset and one that is empty count alike.
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> PlatformToAskFor(const EnvironmentLookup& environment) {
  if (IsSet(environment("QT_QPA_PLATFORM"))) return std::nullopt;
  if (!IsSet(environment("DISPLAY"))) return std::nullopt;
  return "xcb;wayland";
}

PlatformRequest::PlatformRequest() {
  if (const auto platform = PlatformToAskFor([](const char* name) { return std::getenv(name); })) {
    setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    set_ = true;
  }
}

void PlatformRequest::Forget() {
  // The variable is removed only if this object set it, so a player's own value stays in place.
  if (set_) unsetenv("QT_QPA_PLATFORM");
  set_ = false;
}

}  // namespace koratsu::platform
