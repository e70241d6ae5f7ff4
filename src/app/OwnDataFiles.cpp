/*
 * Keeps the program's files apart from what others could have put in their place and from what a
 * command prints. Both checks report through FileError and return nothing when all is well.
 */
#include "app/OwnDataFiles.h"

#include <optional>

#include "platform/ApplicationTitle.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/LinkFollowing.h"
#include "platform/SingleInstanceLock.h"
#include "settings/SettingKeys.h"
#include "store/ProgramOwnFiles.h"
#include "store/ReminderLoader.h"
#include "text/UiText.h"

// The file names are appended to folder as it stands, with no separator added here. The folder
// comes first, and the first check that fails ends the rest.
void requireOwnDataFiles(const std::string& folder) {
    requireOwnDataFolder(folder);
    requireOwnDataFile(folder + settings::FileName);
    requireOwnDataFile(folder + ReminderFileName);
}

void requireOutputElsewhere(const std::string& folder) {
    std::string lockPath;
    try {
        lockPath = lockFilePath(ApplicationTitle);
    } catch (const FileError&) {
        // Without a lock folder there is no lock file to keep apart.
    }
    const std::optional<std::string> own =
        ownFileAtStandardOutput(programOwnFiles(folder, lockPath));
    if (own) {
        throw FileError(withArguments(
            uiText("OwnDataFiles",
                   "Cannot write to standard output: it is Tervalo's own file \"%1\""),
            {*own}));
    }
}
