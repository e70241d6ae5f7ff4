/*
 * Gives a copy of the path with backslashes for forward slashes.
 */
#include "platform/ShownPath.h"

#include <algorithm>

std::string shownPath(const std::string& path) {
    std::string shown = path;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    return shown;
}
