#include "platform/DisplayPresence.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    DisplayEnvironment environment;
    bool present;
};

class DisplayPresenceTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayPresenceTest, NeedsTheDisplayThatThePlatformDrawsOn) {
    const DisplayEnvironment& environment = GetParam().environment;
    EXPECT_EQ(displayPresent(environment), GetParam().present)
        << "QT_QPA_PLATFORM=" << environment.qtPlatform << " DISPLAY=" << environment.display
        << " WAYLAND_DISPLAY=" << environment.waylandDisplay;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayPresenceTest,
    testing::Values(
        DisplayCase{{"", "", ""}, false}, DisplayCase{{"", ":0", ""}, true},
        DisplayCase{{"", "", "wayland-0"}, true}, DisplayCase{{"xcb", "", ""}, false},
        DisplayCase{{"xcb", ":1", ""}, true}, DisplayCase{{"xcb", "", "wayland-0"}, false},
        DisplayCase{{"wayland", ":0", ""}, false},
        DisplayCase{{"wayland-egl", "", "wayland-1"}, true},
        // Each of the Wayland platforms needs a Wayland display.
        DisplayCase{{"wayland-egl", ":0", ""}, false}, DisplayCase{{"wayland-brcm", "", ""}, false},
        DisplayCase{{"offscreen", "", ""}, true},
        DisplayCase{{"offscreen:fontengine=freetype", "", ""}, true},
        DisplayCase{{"minimal", "", ""}, true},
        // A list is tried in turn until one platform finds its screen.
        DisplayCase{{"wayland;xcb", ":0", ""}, true}, DisplayCase{{"wayland;xcb", "", ""}, false},
        DisplayCase{{"xcb;", "", ""}, false},
        // A platform of another system is left to the toolkit.
        DisplayCase{{"windows", "", ""}, true}));

}  // namespace
