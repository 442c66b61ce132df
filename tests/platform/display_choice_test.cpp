// Which display the game asks Qt for, from the environment it starts in.

#include "platform/display_choice.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/environment_value.h"

namespace koratsu {
namespace {

// One starting environment; asked is the value expected for QT_QPA_PLATFORM, or nullopt when
// nothing should be requested.
struct Start {
  const char* what;
  std::map<std::string, std::string> environment;
  std::optional<std::string> asked;
};

// xcb;wayland is asked for only when DISPLAY is non-empty and QT_QPA_PLATFORM is unset or empty; a
// player's value, a missing or empty DISPLAY, or an empty environment all give nothing.
TEST(DisplayChoiceTest, XFirstWhereTheXDisplayIsNamedAndThePlayersOwnChoiceAsItStands) {
  const Start starts[] = {
      {"a Wayland desktop with its X display, nothing chosen",
       {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
       "xcb;wayland"},
      {"an X desktop, nothing chosen", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, "xcb;wayland"},
      {"an empty choice is no choice", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       "xcb;wayland"},
      {"the player's wayland", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       std::nullopt},
      {"the player's xcb", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, std::nullopt},
      {"the player's list", {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       std::nullopt},
      {"Wayland without an X display: Qt's own choice",
       {{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}},
       std::nullopt},
      {"an empty X display name", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
      {"no display at all: Qt's own report", {}, std::nullopt},
  };
  for (const Start& start : starts) {
    // Answers from the row's map as getenv would, with null for a name that is not set, so the
    // process environment is never read.
    const auto lookup = [&start](const char* name) -> const char* {
      const auto found = start.environment.find(name);
      return found == start.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(platform::PlatformToAskFor(lookup), start.asked) << start.what;
  }
}

// The request stands while the application object is made, and is gone
// afterwards; a player's own choice is never touched.
TEST(DisplayChoiceTest, TheRequestLastsUntilForgottenAndLeavesThePlayersChoice) {
  // Set for both blocks, so a request would apply.
  const testing::EnvironmentValue display("DISPLAY", ":0");
  {
    const testing::EnvironmentValue nothing("QT_QPA_PLATFORM", nullptr);
    // Constructing the request writes QT_QPA_PLATFORM at once, and Forget removes it again.
    platform::PlatformRequest request;
    ASSERT_NE(std::getenv("QT_QPA_PLATFORM"), nullptr);
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb;wayland");
    request.Forget();
    EXPECT_EQ(std::getenv("QT_QPA_PLATFORM"), nullptr);
  }
  {
    // With the player's own choice already set, neither the constructor nor Forget changes it.
    const testing::EnvironmentValue chosen("QT_QPA_PLATFORM", "wayland");
    platform::PlatformRequest request;
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
    request.Forget();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "wayland");
  }
}

}  // namespace
}  // namespace koratsu
