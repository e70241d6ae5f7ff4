#pragma once

#include <string>

// The user's home: $HOME, or the account's home folder when the variable is not set; empty when
// neither is known.
std::string homeFolder();

// The folder that holds path, with a trailing "/"; empty for a name without a folder.
std::string folderOf(const std::string& path);

// The folder path without trailing "/" ("/" stays "/").
std::string withoutTrailingSlash(std::string folder);

// A base folder of the user's files: the environment variable's value when it holds an absolute
// path, otherwise home + "/" + belowHome (".config", ".local/share"). No trailing "/".
std::string userBaseFolder(const char* variableValue, const std::string& home,
                           const std::string& belowHome);
