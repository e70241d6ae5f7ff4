#pragma once

#include <string>

// The names of the scratch files that crash-safe replaces write before they put them in place.

// The file name of a scratch path, without its folder.
std::string scratchFileName(const std::string& scratchPath);

// A new scratch name: stem, a mark and random letters.
std::string newScratchName(const std::string& stem);

// Whether a file name is one that newScratchName made from a stem whose name is scratchName.
bool isScratchOf(const std::string& name, const std::string& scratchName);
