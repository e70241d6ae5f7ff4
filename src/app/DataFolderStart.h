#pragma once

#include <string>
#include <vector>

#include "app/OwnDataFiles.h"

// Readies the data folder for a window run; only while the single-instance lock is held. The two
// data files are checked (see requireOwnDataFiles); a reminder list left in a program folder that
// is no longer the program's own is copied into the data folder, and a box says so; the scratch
// files of writes that a kill or a power cut stopped are removed. Throws FileError when a data
// file must not be used or the list cannot be copied.
void prepareDataFolder();

// The box that tells where the list was copied from and to, naming the files copied.
std::string listCopiedMessage(const std::string& programFolder, const std::string& dataFolder,
                              const std::vector<std::string>& files);
