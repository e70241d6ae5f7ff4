/*
 * Judges from three environment strings whether a window can open. processHasDisplay gathers them
 * on Linux and the BSDs, displayPresent walks the list of chosen platforms, and platformHasScreen
 * judges one name; the first platform with a screen settles the answer.
 */
#include "platform/DisplayPresence.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

// The platforms that draw without a display server.
constexpr std::array<std::string_view, 7> DisplaylessPlatforms{
    "offscreen", "minimal", "minimalegl", "eglfs", "linuxfb", "vnc", "vkkhrdisplay"};

bool platformHasScreen(std::string_view platform, const DisplayEnvironment& environment) {
    // Options follow the name after a ":" ("offscreen:fontconfig").
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") {
        return !environment.display.empty();
    }
    // The prefix also takes in longer names such as "wayland-egl".
    if (platform.starts_with("wayland")) {
        return !environment.waylandDisplay.empty();
    }
    for (const std::string_view displayless : DisplaylessPlatforms) {
        if (platform == displayless) {
            return true;
        }
    }
    // An unknown name passes, but an empty item, as after the ";" in "xcb;", does not.
    return !platform.empty();
}

}  // namespace

bool displayPresent(const DisplayEnvironment& environment) {
    if (environment.qtPlatform.empty()) {
        return !environment.display.empty() || !environment.waylandDisplay.empty();
    }
    // The toolkit tries the platforms of a ";" list in turn.
    std::string_view platforms = environment.qtPlatform;
    // With "wayland;xcb" and only DISPLAY set, "wayland" fails, its 8 characters with the ";" are
    // dropped, and "xcb" succeeds.
    while (true) {
        const std::size_t end = platforms.find(';');
        if (platformHasScreen(platforms.substr(0, end), environment)) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        platforms.remove_prefix(end + 1);
    }
}

bool processHasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty string, so unset and empty count alike.
        return value == nullptr ? std::string() : std::string(value);
    };
    return displayPresent(
        {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")});
#else
    return true;
#endif
}
