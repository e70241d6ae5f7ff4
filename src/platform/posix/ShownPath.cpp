/*
 * Hands the path back as it is, with no conversion for display.
 */
#include "platform/ShownPath.h"

std::string shownPath(const std::string& path) {
    return path;
}
