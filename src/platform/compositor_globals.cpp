#include "platform/compositor_globals.h"

#include <algorithm>

#include <wayland-client.h>

namespace koratsu::platform {

namespace {

void Listed(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  static_cast<std::vector<std::string>*>(data)->emplace_back(interface);
}

void Removed(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kListener{Listed, Removed};

}  // namespace

std::vector<std::string> CompositorGlobals() {
  std::vector<std::string> globals;
  // A connection of our own, asked once: the toolkit keeps its display to
  // itself. It names the display the toolkit took from the same environment.
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return globals;
  if (wl_registry* registry = wl_display_get_registry(display)) {
    wl_registry_add_listener(registry, &kListener, &globals);
    if (wl_display_roundtrip(display) < 0) globals.clear();
    wl_registry_destroy(registry);
  }
  wl_display_disconnect(display);
  return globals;
}

bool MaximisesFixedSizeWindows(const std::vector<std::string>& globals) {
  return std::find(globals.begin(), globals.end(), "weston_desktop_shell") != globals.end();
}

}  // namespace koratsu::platform
