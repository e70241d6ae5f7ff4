#include "store/ReminderListErrors.h"

#include <cerrno>

ReminderListReadOnly::ReminderListReadOnly(const std::string& path)
    : FileError("The reminder list \"" + path + "\" is read-only; changes cannot be saved.",
                EACCES) {}

ReminderListChangedOnDisk::ReminderListChangedOnDisk(const std::string& path)
    : FileError("The reminder list \"" + path +
                "\" was changed by another program, so nothing was saved. The list is loaded "
                "again as it is now.") {}
