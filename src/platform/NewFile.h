#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

// Taking a name for a new file beside others without touching anything that is already there.

// Creates an empty file at path, never over anything there and never through a link, with the
// permission bits of the file at modelPath, so that a copy of that file is no more open to others
// than the file itself. False when something is at path already. Throws FileError when the
// folder refuses.
bool createEmptyFile(const std::string& path, const std::string& modelPath);
// The permission bits that a new file modelled on the file at modelPath gets. Throws FileError
// when nothing is at modelPath.
mode_t newFileMode(const std::string& modelPath);

// The size of the regular file at path; nothing when path names nothing, a link or anything but
// a regular file.
std::optional<std::uintmax_t> regularFileSize(const std::string& path);
