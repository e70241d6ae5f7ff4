#pragma once

#include <string>

// Writes content to a new file in the system's temporary folder that only the user can read,
// named prefix + random letters + suffix, and returns its path. Throws FileError on failure.
std::string writePrivateTempFile(const std::string& prefix, const std::string& suffix,
                                 const std::string& content);

// Removes a file made by writePrivateTempFile; one that is gone already is no failure.
void removePrivateTempFile(const std::string& path);
