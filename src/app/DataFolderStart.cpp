#include "app/DataFolderStart.h"

#include "platform/DataFolder.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramPath.h"
#include "platform/ShownPath.h"
#include "platform/UiText.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"

namespace {

void copyListLeftInTheProgramFolder(const std::string& dataFolder) {
    const std::string programFolder = programDirectory();
    const std::vector<std::string> copied = copyReminderList(
        programFolder, dataFolder, {ReminderFileName, BackupFileName},
        {settings::FileName, std::string(settings::FileName) + ProfileScratchSuffix});
    if (!copied.empty()) {
        messageBoxes().show({MessageKind::Information,
                             listCopiedMessage(programFolder, dataFolder, copied),
                             {MessageButton::Ok},
                             std::nullopt});
    }
}

}  // namespace

void prepareDataFolder() {
    const std::string folder = dataDirectory();
    requireOwnDataFiles(folder);
    copyListLeftInTheProgramFolder(folder);
    removeStaleProfileScratchFiles(folder + settings::FileName);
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
