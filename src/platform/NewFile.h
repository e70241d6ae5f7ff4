#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/types.h>

// Taking a name for a new file beside others without touching anything that is already there.

// Writes content as a new file at path, whole or not at all, never over anything there and never
// through a link, with the owner's permission bits of the file at modelPath and none for others:
// a copy of that file is the user's alone, and no more open than the file itself. The content goes
// to a scratch file beside path (named after scratchPath's file name with a unique suffix), is
// flushed to disk and then takes the name in one step that replaces nothing. False when something
// is at path already. Throws FileError when a step fails (a full disk); then nothing is at path and
// no scratch file remains.
bool writeNewFile(const std::string& path, const std::string& scratchPath,
                  const std::string& content, const std::string& modelPath);
// Gives the file at from the name to in one step, unless something is at to: then false, and
// nothing changes. Throws FileError when the system refuses for another reason.
bool moveWithoutReplacing(const std::string& from, const std::string& to);
// The permission bits that a new file modelled on the file at modelPath gets. Throws FileError
// when nothing is at modelPath.
mode_t newFileMode(const std::string& modelPath);

// The size of the regular file at path; nothing when path names nothing, a link or anything but
// a regular file.
std::optional<std::uintmax_t> regularFileSize(const std::string& path);
