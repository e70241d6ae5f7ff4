#pragma once

#include <string>

// Throws FileError when others may write folder (see requireOwnDataFolder), or when the reminder
// file or the settings file in it is a link that the user does not own, or leads through a link
// that another user may have planted: nothing of the program may then read or write them. Checked
// at every start and every load of the list.
void requireOwnDataFiles(const std::string& folder);

// Throws FileError when standard output writes to one of the program's own files of folder
// (see ProgramOwnFiles.h): what a command prints would be written into it, as an export to that
// file would.
void requireOutputElsewhere(const std::string& folder);
