#include "app/DataFolderStart.h"

#include "ini/PrivateProfile.h"
#include "platform/DataFolder.h"
#include "platform/FileReplace.h"
#include "platform/ProgramPath.h"
#include "platform/ShownPath.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"
#include "text/UiText.h"

namespace {

// A list beside the program while the data folder is used: it is copied there when the data
// folder has none yet, and either way the data folder's list is the one from now on. The user is
// told which list is used, at every start while both are there.
void settleListLeftInTheProgramFolder(const std::string& dataFolder) {
    const std::string programFolder = programDirectory();
    if (isSameFolder(programFolder, dataFolder) ||
        !holdsReminders(programFolder + ReminderFileName)) {
        return;
    }
    // Recorded first: a start that a kill stops before the copy is whole copies again next time,
    // into the data folder, whatever has become of the program folder's mode.
    recordListMove(programFolder, dataFolder);
    const std::vector<std::string> copied = copyReminderList(
        programFolder, dataFolder, {ReminderFileName, BackupFileName},
        {settings::FileName, std::string(settings::FileName) + ProfileScratchSuffix});
    messageBoxes().show({MessageKind::Information,
                         copied.empty() ? twoListsMessage(programFolder, dataFolder)
                                        : listCopiedMessage(programFolder, dataFolder, copied),
                         {MessageButton::Ok},
                         std::nullopt});
}

}  // namespace

void prepareDataFolder() {
    const std::string folder = dataDirectory();
    requireOwnDataFiles(folder);
    settleListLeftInTheProgramFolder(folder);
    removeStaleProfileScratchFiles(folder + settings::FileName);
    removeStaleScratchFiles(folder + MovedListsFileName, folder + MovedListsFileName + ".new");
    removeStaleReminderScratchFiles(folder);
}

std::string listCopiedMessage(const std::string& programFolder, const std::string& dataFolder,
                              const std::vector<std::string>& files) {
    std::string names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        names += (i == 0 ? "" : uiText("DataFolderStart", " and ")) + files[i];
    }
    const char* copied =
        files.size() == 1
            ? UI_TEXT_NOOP("DataFolderStart",
                           "Your reminders were kept beside the program in\r%1\rbut that folder "
                           "is no longer the program's own: you may not write it, or others may "
                           "write it too.\r\r%2 was copied to\r%3\rwhere the program keeps "
                           "them from now on.")
            : UI_TEXT_NOOP("DataFolderStart",
                           "Your reminders were kept beside the program in\r%1\rbut that folder "
                           "is no longer the program's own: you may not write it, or others may "
                           "write it too.\r\r%2 were copied to\r%3\rwhere the program keeps "
                           "them from now on.");
    return withArguments(uiText("DataFolderStart", copied),
                         {shownPath(programFolder), names, shownPath(dataFolder)});
}

std::string twoListsMessage(const std::string& programFolder, const std::string& dataFolder) {
    return withArguments(
        uiText("DataFolderStart",
               "There are two reminder lists: one beside the program in\r%1\rand one in\r%2\r\r"
               "Tervalo uses the one in %2, where your list was moved when the program's folder "
               "was no longer its own, and leaves the other as it is. Move the list beside the "
               "program away to stop this notice."),
        {programFolder, dataFolder});
}
