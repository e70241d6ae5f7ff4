#pragma once

#include <string>
#include <vector>

#include "app/OwnDataFiles.h"

// Readies the data folder for a window run; only while the single-instance lock is held. The
// folder and its two data files are checked (see requireOwnDataFiles); a reminder list left in a
// program folder that is no longer the program's own is copied into the data folder, and a box
// says so; while a program folder whose list moved still holds a list, a box says at every start
// which of the two lists is used; the scratch files of writes that a kill or a power cut stopped
// are removed. Throws FileError when a data file must not be used or the list cannot be copied.
void prepareDataFolder();

// The box that tells where the list was copied from and to, naming the files copied.
std::string listCopiedMessage(const std::string& programFolder, const std::string& dataFolder,
                              const std::vector<std::string>& files);
// The box that names the two folders that hold a list and the one whose list is used.
std::string twoListsMessage(const std::string& programFolder, const std::string& dataFolder);
