#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include "platform/FileReplace.h"

// The scratch files that crash-safe replaces write before they put them in place: their names,
// their creation and their content.

// The file name of a scratch path, without its folder.
std::string scratchFileName(const std::string& scratchPath);

// A new scratch name: stem, a mark and random letters.
std::string newScratchName(const std::string& stem);

// Whether a file name is one that newScratchName made from a stem whose name is scratchName.
bool isScratchOf(const std::string& name, const std::string& scratchName);

// Creates a scratch file of a new name made from stem, never over anything there nor through a
// link, with mode; path gets its name. Returns the open file; throws FileError when the folder
// refuses.
int createScratchFile(const std::string& stem, mode_t mode, std::string& path);
// createScratchFile for a replace of target: its error names target, the file the user knows,
// not the scratch file that was never made.
int createScratchFileFor(const std::string& target, const std::string& stem, mode_t mode,
                         std::string& path);

// Runs prepare (when given) on the open scratch file fd, writes content to it, flushes it to disk
// and closes it. Throws FileError naming target, the file that the scratch file is to replace,
// when a step fails (a full disk names the user's file); the file is closed either way.
void fillScratchFile(int fd, const std::string& target, const std::string& content,
                     const std::function<void()>& prepare = {});
// The same with content that produce makes while it is written.
void fillScratchFile(int fd, const std::string& target, const ContentProducer& produce,
                     const std::function<void()>& prepare = {});
