/*
 * Moves a reminder list from a program folder to a data folder and remembers the move in a text
 * file of folder names, one a line. recordListMove and listMovedFrom both read that record through
 * movedListFolders and compare names with isSameFolder. Copying and recording are separate steps:
 * copyReminderList leaves the record alone.
 */
#include "platform/DataFolder.h"

#include <algorithm>

#include "platform/FileReplace.h"
#include "platform/UserFolders.h"

namespace {

// The program folders named in a data folder's record of moved lists.
std::vector<std::string> movedListFolders(const std::string& dataFolder) {
    std::vector<std::string> folders;
    const auto text = ownPlainFileContent(dataFolder + MovedListsFileName);
    if (!text) {
        // A record that is missing or unreadable counts as naming no folder.
        return folders;
    }
    for (std::size_t start = 0; start < text->size();) {
        // A last line without a line break ends at the text's end; start then passes the size and
        // the loop stops.
        const std::size_t end = std::min(text->find('\n', start), text->size());
        if (end > start) {
            folders.push_back(text->substr(start, end - start));
        }
        start = end + 1;
    }
    return folders;
}

bool namesFolder(const std::vector<std::string>& folders, const std::string& folder) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& named) { return isSameFolder(named, folder); });
}

}  // namespace

void recordListMove(const std::string& programFolder, const std::string& dataFolder) {
    std::vector<std::string> folders = movedListFolders(dataFolder);
    if (namesFolder(folders, programFolder)) {
        return;
    }
    folders.push_back(withoutTrailingSlash(programFolder));
    std::string text;
    // The record is written anew with the earlier folders kept, since the replace swaps the whole
    // file.
    for (const std::string& folder : folders) {
        text += folder + '\n';
    }
    const std::string record = dataFolder + MovedListsFileName;
    replaceFileWith(record, record + ".new", text);
}

bool listMovedFrom(const std::string& programFolder, const std::string& dataFolder) {
    return namesFolder(movedListFolders(dataFolder), programFolder);
}

std::vector<std::string> copyReminderList(const std::string& programFolder,
                                          const std::string& dataFolder, const ListFile& reminders,
                                          const ListFile& settings) {
    // A list already in the data folder is never overwritten by the older one.
    if (isSameFolder(programFolder, dataFolder) || holdsReminders(dataFolder + reminders.name)) {
        return {};
    }
    // Read before anything is written, so that without a reminder file the settings are not copied
    // either.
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
    // The result names the reminder file first, although it was written last.
    copied.insert(copied.begin(), reminders.name);
    return copied;
}
