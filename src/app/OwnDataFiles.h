#pragma once

#include <string>

// Throws FileError when the reminder file or the settings file in folder is a link that the user
// does not own, or leads through a link that another user may have planted: nothing of the
// program may then read or write them.
void requireOwnDataFiles(const std::string& folder);
