#pragma once

#include <string>

#include "platform/Errors.h"

// The reminder file may be read but not written: every change is refused before anything
// changes.
class ReminderListReadOnly : public FileError {
public:
    explicit ReminderListReadOnly(const std::string& path);

protected:
    ReminderListReadOnly(const std::string& message, int systemError);
};

// The reminder file holds a text, not records: an old list that is not converted yet, or some
// other file. It is shown (an old list with its reminders, any other text as an empty list) but
// never written into; the message names the file and says what to do.
class ReminderListIsText : public ReminderListReadOnly {
public:
    ReminderListIsText(const std::string& path, bool isOldList);
};

// The reminder file is no longer the file that was loaded (or last written by us): another
// program replaced, removed, truncated, extended or rewrote it. Record numbers of the shown list
// no longer name the right records, so nothing was written; the list must be loaded again.
class ReminderListChangedOnDisk : public FileError {
public:
    explicit ReminderListChangedOnDisk(const std::string& path);
};
