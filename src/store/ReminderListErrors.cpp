/*
 * Builds the user's messages for a reminder file that cannot be written, each a translated pattern
 * with the shown path put in place of %1. The two read-only errors carry EACCES as their system
 * error; the changed-on-disk error passes none to FileError.
 */
#include "store/ReminderListErrors.h"

#include <cerrno>

#include "platform/ShownPath.h"
#include "text/UiText.h"

ReminderListReadOnly::ReminderListReadOnly(const std::string& path)
    : FileError(withArguments(uiText("ReminderList",
                                     "The reminder list \"%1\" is read-only; "
                                     "changes cannot be saved."),
                              {shownPath(path)}),
                EACCES) {}

// Lets a derived error bring its own message, as the public constructor builds the plain read-only
// one.
ReminderListReadOnly::ReminderListReadOnly(const std::string& message, int systemError)
    : FileError(message, systemError) {}

// Being a ReminderListReadOnly, it is also caught where that type is caught by reference;
// isOldList only selects the text.
ReminderListIsText::ReminderListIsText(const std::string& path, bool isOldList)
    : ReminderListReadOnly(
          withArguments(
              isOldList
                  ? uiText("ReminderList",
                           "The reminder list \"%1\" is still a text list of an older release "
                           "that could not be converted, so changes cannot be saved. Make room "
                           "on the disk and start Tervalo again to convert it.")
                  : uiText("ReminderList",
                           "\"%1\" is a text, not a reminder list, so Tervalo neither reads it "
                           "nor saves changes to it. Move it out of the folder to start a new "
                           "list."),
              {shownPath(path)}),
          EACCES) {}

ReminderListChangedOnDisk::ReminderListChangedOnDisk(const std::string& path)
    : FileError(withArguments(
          uiText("ReminderList",
                 "The reminder list \"%1\" was changed by another program, so nothing was "
                 "saved. The list is loaded again as it is now."),
          {shownPath(path)})) {}
