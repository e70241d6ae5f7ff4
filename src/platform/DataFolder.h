#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the program keeps its reminder and settings files. A program in a folder of its own keeps
// them beside itself, so that the folder can be carried to another machine whole. An installed
// program shares its folder (/usr/bin) with every other program and every user: it keeps them in
// the user's data folder instead.

// The folders that hold the system's programs: never a program's own folder.
std::vector<std::string> systemProgramFolders();

// Whether a program folder is the program's own: it belongs to the user, its mode lets the user
// write it and neither others nor its group (unless that is the user's private group, which
// holds nobody else), the user can write it, and it is not one of systemFolders (on Windows, where
// every writable folder passes the first tests, nor a folder below one).
bool isOwnProgramFolder(const std::string& folder, const std::vector<std::string>& systemFolders);

// Throws FileError unless folder (with or without its trailing "/") is a folder of the user's,
// reached through no link another user planted, that nobody else may write: its group only when
// that is the user's private group. The message names the folder and says how to mend it.
void requireOwnDataFolder(const std::string& folder);

// The user's data folder for the program, with a trailing "/": $XDG_DATA_HOME/tervalo/ when that
// variable holds an absolute path, otherwise home + "/.local/share/tervalo/".
std::string userDataFolder(const char* xdgDataHome, const std::string& home);

// The folder of the data files, with a trailing "/": the program's folder when it is its own and
// its list has not moved to the user's data folder (see recordListMove), otherwise the user's
// data folder, created private (0700) when missing.
std::string dataDirectory();

// A file of the reminder list and the name of the scratch file its crash-safe writes go through.
struct ListFile {
    std::string name;
    std::string scratchName;
};

// Copies the reminder list that a program folder keeps into the data folder, for a program whose
// folder is no longer its own (the user may not write it, or others may): the settings file
// first, then the reminder file, each through a crash-safe replace. It copies only when the two
// folders differ, programFolder holds a reminder file, and dataFolder has none yet (or an empty
// one, which a start without the list left there); a file is copied only when it is a plain file
// of the user's, reached through no link another user planted. Returns the names of the files
// copied, none when it copied nothing. Throws FileError when a copy cannot be written.
std::vector<std::string> copyReminderList(const std::string& programFolder,
                                          const std::string& dataFolder, const ListFile& reminders,
                                          const ListFile& settings);

// The file in a data folder that names, one a line, the program folders whose reminder list moved
// into it. Once a program folder is named there, the list in the data folder is that program's
// list, also when the program folder becomes its own again: the program never goes back to the
// older list beside it on its own.
inline constexpr const char* MovedListsFileName = "Tervalo.MOVED";

// Records that the reminder list of programFolder is the one in dataFolder from now on; nothing
// when it is recorded already. Throws FileError when the record cannot be written.
void recordListMove(const std::string& programFolder, const std::string& dataFolder);
// Whether dataFolder records that the reminder list of programFolder moved into it.
bool listMovedFrom(const std::string& programFolder, const std::string& dataFolder);

// What copyReminderList asks the system.
// Whether the two names name the same folder, by the system's rule for file names.
bool isSameFolder(const std::string& one, const std::string& other);
// Whether path holds reminders: a file with at least one byte, or something it cannot tell about.
bool holdsReminders(const std::string& path);
// The content of a plain file of the user's at path; nothing when it is anything else or cannot
// be read.
std::optional<std::string> ownPlainFileContent(const std::string& path);
