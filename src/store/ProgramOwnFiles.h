#pragma once

#include <optional>
#include <string>
#include <vector>

// The files that only the program itself may write: no export and no output sent there.

// dataDir's reminder file and settings file, and the lock file at lockPath.
std::vector<std::string> programOwnFiles(const std::string& dataDir, const std::string& lockPath);

// The one of ownFiles that standard output writes to (compared as files, so through links and
// hard links too); nothing when it writes to a terminal, a pipe or any other file.
std::optional<std::string> ownFileAtStandardOutput(const std::vector<std::string>& ownFiles);
