#pragma once

#include <string>

// Symbolic links that another user may have planted. The program resolves its links itself, so
// the system's guard against links planted in shared folders does not protect it: it applies the
// same guard itself, and a stricter one. A link is followed only when the user owns it, or when
// the link's owner also owns the folder that holds it and nobody else (group or others) may write
// that folder. A link at one of the program's own data files must be the user's.

// The file that path leads to after its links, those of its folders included; path itself as it
// is written when no name on the way is a link. Every link on the way is held to the rule above,
// not only one at the last name: a folder of the path may be a link that another user planted.
// Throws FileError naming the first link on the way that may not be followed.
std::string followedLinkTarget(const std::string& path);

// Makes sure one of the program's data files may be read and written at path: a link there must
// be the user's own, and the links after it must pass the rule above. Throws FileError naming
// the link otherwise; a missing file or a plain file passes.
void requireOwnDataFile(const std::string& path);
