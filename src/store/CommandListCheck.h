#pragma once

#include <string>

// What every terminal command does before it reads or writes the reminder file in dataDir: an
// old text list is converted first, as a start of the window converts it (with the settings file
// in dataDir telling whether it is due). Returns the message of a conversion that was done, empty
// when there was none. Throws FileError naming the file and saying what to do when the file is a
// text afterwards: a conversion that could not finish, or a text that is no list; nothing is read
// from or written to it then. The messages break their lines with LF, as a terminal does.
std::string convertListBeforeCommand(const std::string& dataDir);

// Whether the reminder file in dataDir holds a text in place of records.
bool holdsTextInPlace(const std::string& dataDir);
