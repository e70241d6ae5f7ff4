#pragma once

#include <string>

// Replaces the file at target with content so that a crash or a full disk leaves either the old
// file or the new one, never a mix: the content goes to scratchPath (in the same folder), is
// flushed to disk, renamed over target, and the folder is flushed. Throws FileError; on failure
// target is untouched and the scratch file is removed.
void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const std::string& content);
