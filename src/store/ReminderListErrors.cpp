#include "store/ReminderListErrors.h"

#include <cerrno>

#include "platform/UiText.h"

ReminderListReadOnly::ReminderListReadOnly(const std::string& path)
    : FileError(withArguments(uiText("ReminderList",
                                     "The reminder list \"%1\" is read-only; "
                                     "changes cannot be saved."),
                              {path}),
                EACCES) {}

ReminderListChangedOnDisk::ReminderListChangedOnDisk(const std::string& path)
    : FileError(withArguments(
          uiText("ReminderList",
                 "The reminder list \"%1\" was changed by another program, so nothing was "
                 "saved. The list is loaded again as it is now."),
          {path})) {}
