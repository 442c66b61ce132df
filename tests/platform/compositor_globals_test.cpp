// Which Wayland desktops get the maximise guard, from what their compositors list.

#include "platform/compositor_globals.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wayland-server-core.h>

#include "support/environment_value.h"
#include "support/temp_folder.h"

namespace koratsu {
namespace {

using Globals = std::vector<std::string>;

// What each desktop lists, as read off weston 10, kwin 5.27, mutter 43 and sway 1.7.
const Globals kWeston{"weston_debug_v1", "weston_desktop_shell", "weston_screenshooter", "wl_compositor",
                      "wl_data_device_manager", "wl_output", "wl_seat", "wl_shm", "wl_subcompositor",
                      "wp_presentation", "wp_viewporter", "xdg_wm_base", "zwp_input_method_v1",
                      "zwp_input_panel_v1", "zwp_input_timestamps_manager_v1", "zwp_pointer_constraints_v1",
                      "zwp_relative_pointer_manager_v1", "zwp_text_input_manager_v1", "zxdg_output_manager_v1"};
// Like the other lists below, this one shares wl_compositor and xdg_wm_base with kWeston but holds
// no weston_desktop_shell, and the first test expects false for it.
const Globals kKwin{"ext_idle_notifier_v1", "kde_output_device_v2", "kde_output_management_v2",
                    "kde_output_order_v1", "org_kde_kwin_appmenu_manager", "org_kde_kwin_dpms_manager",
                    "org_kde_kwin_idle", "org_kde_kwin_server_decoration_manager",
                    "org_kde_kwin_server_decoration_palette_manager", "org_kde_kwin_shadow_manager",
                    "org_kde_plasma_shell", "org_kde_plasma_virtual_desktop_management", "wl_compositor",
                    "wl_data_device_manager", "wl_output", "wl_seat", "wl_shm", "wl_subcompositor",
                    "wp_content_type_manager_v1", "wp_fractional_scale_manager_v1", "wp_tearing_control_manager_v1",
                    "wp_viewporter", "xdg_activation_v1", "xdg_wm_base", "zwlr_data_control_manager_v1",
                    "zwlr_layer_shell_v1", "zwp_idle_inhibit_manager_v1", "zwp_keyboard_shortcuts_inhibit_manager_v1",
                    "zwp_pointer_constraints_v1", "zwp_pointer_gestures_v1", "zwp_primary_selection_device_manager_v1",
                    "zwp_relative_pointer_manager_v1", "zwp_tablet_manager_v2", "zwp_text_input_manager_v1",
                    "zwp_text_input_manager_v2", "zwp_text_input_manager_v3", "zxdg_decoration_manager_v1",
                    "zxdg_exporter_v2", "zxdg_importer_v2", "zxdg_output_manager_v1"};
const Globals kMutter{"gtk_shell1", "wl_compositor", "wl_data_device_manager", "wl_output", "wl_seat", "wl_shm",
                      "wl_subcompositor", "wp_presentation", "wp_single_pixel_buffer_manager_v1", "wp_viewporter",
                      "xdg_activation_v1", "xdg_wm_base", "zwp_keyboard_shortcuts_inhibit_manager_v1",
                      "zwp_pointer_constraints_v1", "zwp_pointer_gestures_v1",
                      "zwp_primary_selection_device_manager_v1", "zwp_tablet_manager_v2", "zwp_text_input_manager_v3",
                      "zxdg_exporter_v1", "zxdg_importer_v1", "zxdg_output_manager_v1"};
const Globals kSway{"org_kde_kwin_idle", "org_kde_kwin_server_decoration_manager", "wl_compositor",
                    "wl_data_device_manager", "wl_output", "wl_seat", "wl_shm", "wl_subcompositor", "wp_presentation",
                    "wp_viewporter", "xdg_activation_v1", "xdg_wm_base", "zwlr_data_control_manager_v1",
                    "zwlr_export_dmabuf_manager_v1", "zwlr_foreign_toplevel_manager_v1",
                    "zwlr_gamma_control_manager_v1", "zwlr_input_inhibit_manager_v1", "zwlr_layer_shell_v1",
                    "zwlr_output_manager_v1", "zwlr_output_power_manager_v1", "zwlr_screencopy_manager_v1",
                    "zwlr_virtual_pointer_manager_v1", "zwp_idle_inhibit_manager_v1", "zwp_input_method_manager_v2",
                    "zwp_keyboard_shortcuts_inhibit_manager_v1", "zwp_pointer_constraints_v1",
                    "zwp_pointer_gestures_v1", "zwp_primary_selection_device_manager_v1",
                    "zwp_relative_pointer_manager_v1", "zwp_tablet_manager_v2", "zwp_text_input_manager_v3",
                    "zwp_virtual_keyboard_manager_v1", "zxdg_decoration_manager_v1", "zxdg_exporter_v1",
                    "zxdg_exporter_v2", "zxdg_importer_v1", "zxdg_importer_v2", "zxdg_output_manager_v1"};

// Only the list holding weston_desktop_shell should give true; an unknown shell name and an empty
// list must both give false.
TEST(CompositorGlobalsTest, OnlyWestonsDesktopShellMaximisesFixedSizeWindows) {
  // Each row holds a reference to its Globals rather than a copy, so the long named lists are read
  // in place.
  const struct {
    const char* what;
    const Globals& globals;
    bool maximises;
  } desktops[] = {
      {"weston", kWeston, true},
      {"kwin", kKwin, false},
      {"mutter", kMutter, false},
      {"sway", kSway, false},
      {"a compositor not known", Globals{"wl_compositor", "wl_shm", "xdg_wm_base", "wl_seat", "example_shell_v1"},
       false},
      {"nothing listed, or no compositor", Globals{}, false},
  };
  // Streaming desktop.what names the failing row, since a single loop checks all six rows.
  for (const auto& desktop : desktops)
    EXPECT_EQ(platform::MaximisesFixedSizeWindows(desktop.globals), desktop.maximises) << desktop.what;
}

// A compositor of the test's own, listing interfaces by name on a display in
// a runtime folder of its own, answering on a thread of its own.
class FakeCompositor {
 public:
  // Creates a server display, advertises one global per name, opens a socket and runs the event
  // loop on a thread, so CompositorGlobals can connect from the test thread and read the registry.
  explicit FakeCompositor(const std::vector<const char*>& names) : display_(wl_display_create()) {
    // wl_global_create keeps a pointer to each interface; reserving first stops push_back from
    // reallocating and leaving the earlier globals pointing at freed memory.
    interfaces_.reserve(names.size());
    for (const char* name : names) {
      // Version 1, with no requests and no events: a client listing the registry sees only the
      // name.
      interfaces_.push_back(wl_interface{name, 1, 0, nullptr, 0, nullptr});
      // Binds are ignored, because the code under test only reads the globals that are announced
      // and never binds to them.
      wl_global_create(display_, &interfaces_.back(), 1, nullptr, [](wl_client*, void*, uint32_t, uint32_t) {});
    }
    // Picks a free socket name in XDG_RUNTIME_DIR and returns it, or null on failure, which the
    // test asserts against.
    socket_ = wl_display_add_socket_auto(display_);
    // The lambda captures the display pointer by value, not this, so the thread needs nothing else
    // from the object.
    runner_ = std::thread([display = display_] { wl_display_run(display); });
  }
  // The order matters: terminate makes wl_display_run return, join waits for the thread to leave
  // it, and only then is the display destroyed under no running loop.
  ~FakeCompositor() {
    wl_display_terminate(display_);
    runner_.join();
    wl_display_destroy(display_);
  }
  // A copy would leave two owners of one display and one socket, both tearing them down.
  FakeCompositor(const FakeCompositor&) = delete;
  FakeCompositor& operator=(const FakeCompositor&) = delete;

  // The name to put in WAYLAND_DISPLAY; the test uses it only while the compositor is in scope.
  const char* Socket() const { return socket_; }

 private:
  // Owned: created in the constructor, destroyed in the destructor.
  wl_display* display_;
  // Must outlive the globals created from it, which point at its elements.
  std::vector<wl_interface> interfaces_;
  const char* socket_ = nullptr;
  // Runs wl_display_run until the destructor terminates the display.
  std::thread runner_;
};

// Starts a compositor in a private runtime folder and expects its names back in the order they
// were created, then points at a display name with no socket and expects an empty list rather than
// a failure.
TEST(CompositorGlobalsTest, ReadsWhatTheCompositorOfTheEnvironmentsDisplayLists) {
  testing::TempFolder runtime;
  // Both the server's socket and the client's lookup go to this temporary folder, so no real
  // desktop is reached.
  const testing::EnvironmentValue folder("XDG_RUNTIME_DIR", runtime.Path().c_str());
  // libwayland-client connects through WAYLAND_SOCKET when it is set, ahead of WAYLAND_DISPLAY, so
  // it is removed for the connection to go by name.
  const testing::EnvironmentValue noSocket("WAYLAND_SOCKET", nullptr);
  {
    FakeCompositor weston({"wl_compositor", "weston_desktop_shell", "xdg_wm_base"});
    ASSERT_NE(weston.Socket(), nullptr);
    const testing::EnvironmentValue display("WAYLAND_DISPLAY", weston.Socket());
    // The names come back exactly as listed; there is nothing to sort.
    EXPECT_EQ(platform::CompositorGlobals(), (Globals{"wl_compositor", "weston_desktop_shell", "xdg_wm_base"}));
  }
  // The compositor above is gone and nothing else listens in the fresh folder, so the connection
  // fails.
  const testing::EnvironmentValue gone("WAYLAND_DISPLAY", "wayland-gone");
  EXPECT_EQ(platform::CompositorGlobals(), Globals{});
}

}  // namespace
}  // namespace koratsu
