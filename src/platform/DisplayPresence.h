#pragma once

#include <string>

// The environment facts that say whether a window can open.
struct DisplayEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// Whether the toolkit can find a screen in this environment: a platform that needs none
// ("offscreen", "minimal", a framebuffer...), an X display for "xcb", a Wayland socket for
// "wayland"; without a chosen platform, either display. A platform it does not know is trusted.
bool displayPresent(const DisplayEnvironment& environment);

// The facts of this process's environment. Outside Linux and the BSDs every start has a display.
bool processHasDisplay();
