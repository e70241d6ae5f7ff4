#pragma once

#include <string>
#include <vector>

// Where the program keeps its reminder and settings files. A program in a folder of its own keeps
// them beside itself, so that the folder can be carried to another machine whole. An installed
// program shares its folder (/usr/bin) with every other program and every user: it keeps them in
// the user's data folder instead.

// The folders that hold the system's programs: never a program's own folder.
std::vector<std::string> systemProgramFolders();

// Whether a program folder is the program's own: the user can write it, it belongs to the user,
// nobody else may write it, and it is not one of systemFolders.
bool isOwnProgramFolder(const std::string& folder, const std::vector<std::string>& systemFolders);

// The user's data folder for the program, with a trailing "/": $XDG_DATA_HOME/tervalo/ when that
// variable holds an absolute path, otherwise home + "/.local/share/tervalo/".
std::string userDataFolder(const char* xdgDataHome, const std::string& home);

// The folder of the data files, with a trailing "/": the program's folder when it is its own,
// otherwise the user's data folder, created private (0700) when missing.
std::string dataDirectory();
