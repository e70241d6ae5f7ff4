#pragma once

#include <string>

// Starting the program when the user logs in: the desktop session's autostart entry.

// The caption of the preference that switches it, naming this platform's session.
extern const char* const AutostartBoxCaption;

// The entry's file: tervalo.desktop in the "autostart" folder of the user's configuration
// folder ($XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute path).
std::string autostartEntryPath();

// Writes the entry that starts the program at programPath, enabled or kept in place but
// disabled, replacing the file whole. Throws FileError naming the entry's file.
void writeAutostartEntry(const std::string& programPath, bool enabled);
