#pragma once
// Which of the desktop's displays the game opens its windows on.

#include <functional>
#include <optional>
#include <string>

namespace koratsu::platform {

// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The Qt platform list to start with, or nothing to leave Qt's own choice.
// A platform the player names in QT_QPA_PLATFORM is kept. Otherwise, where an
// X display is named the game asks for X11 first and Wayland only if that
// display cannot be reached: on Wayland a program cannot place its own
// windows, and the windows here sit where the game puts them.
std::optional<std::string> PlatformToAskFor(const EnvironmentLookup& environment);

// Asks Qt for that platform list for the application object about to be
// made (Qt reads it once, as the object is made); `Forget` then takes the
// request back, so a program the game starts (a web page's browser) makes its
// own choice.
class PlatformRequest {
 public:
  PlatformRequest();
  void Forget();

 private:
  bool set_ = false;
};

}  // namespace koratsu::platform
