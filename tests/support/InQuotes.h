#pragma once

#include <string>

// The text between double quotes, as a message names a file. (Built by appending: for
// "\"" + text, GCC 12's optimiser warns of an overlapping copy that cannot happen.)
inline std::string inQuotes(const std::string& text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}
