#pragma once
// What a Wayland compositor tells every client of itself: the names of the
// interfaces it offers. Desktops differ in how they treat a window whose least
// and largest sizes are equal, and these names tell them apart where the
// session's environment may say nothing.

#include <string>
#include <vector>

namespace koratsu::platform {

// The interface names the compositor of the Wayland display in the
// environment lists; none where there is no such display or it cannot be
// reached.
std::vector<std::string> CompositorGlobals();

// Whether the compositor listing these maximises a window past its limits and
// then holds it to exactly the maximised size (weston's desktop shell does, by
// its own key). Compositors that honour the limits, and those not known, leave
// a fixed-size window at its size.
bool MaximisesFixedSizeWindows(const std::vector<std::string>& globals);

}  // namespace koratsu::platform
