#pragma once

#include <string>

// Throws FileError when others may write folder (see requireOwnDataFolder), or when the reminder
// file or the settings file in it is a link that the user does not own, or leads through a link
// that another user may have planted: nothing of the program may then read or write them. Checked
// at every start and every load of the list.
void requireOwnDataFiles(const std::string& folder);
