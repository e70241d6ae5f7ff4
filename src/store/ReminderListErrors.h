#pragma once

#include <string>

#include "platform/Errors.h"

// The reminder file may be read but not written: every change is refused before anything
// changes.
class ReminderListReadOnly : public FileError {
public:
    explicit ReminderListReadOnly(const std::string& path);
};

// The reminder file is no longer the file that was loaded (or last written by us): another
// program replaced, removed, truncated, extended or rewrote it. Record numbers of the shown list
// no longer name the right records, so nothing was written; the list must be loaded again.
class ReminderListChangedOnDisk : public FileError {
public:
    explicit ReminderListChangedOnDisk(const std::string& path);
};
