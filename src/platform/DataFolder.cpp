#include "platform/DataFolder.h"

#include "platform/FileReplace.h"

std::vector<std::string> copyReminderList(const std::string& programFolder,
                                          const std::string& dataFolder, const ListFile& reminders,
                                          const ListFile& settings) {
    if (isSameFolder(programFolder, dataFolder) || holdsReminders(dataFolder + reminders.name)) {
        return {};
    }
    const auto reminderBytes = ownPlainFileContent(programFolder + reminders.name);
    if (!reminderBytes) {
        return {};
    }
    std::vector<std::string> copied;
    // The reminder file comes last: once it is there, the list counts as copied.
    if (const auto settingsBytes = ownPlainFileContent(programFolder + settings.name)) {
        replaceFileWith(dataFolder + settings.name, dataFolder + settings.scratchName,
                        *settingsBytes);
        copied.push_back(settings.name);
    }
    replaceFileWith(dataFolder + reminders.name, dataFolder + reminders.scratchName,
                    *reminderBytes);
    copied.insert(copied.begin(), reminders.name);
    return copied;
}
