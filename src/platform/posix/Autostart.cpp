/*
 * Writes the desktop entry that controls whether the program starts at log-in. Switching it off
 * also writes the entry, with enabled passed on to its text, instead of deleting the file.
 */
#include "platform/Autostart.h"

#include <cstdlib>
#include <filesystem>

#include "ini/DesktopEntry.h"
#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "platform/UserFolders.h"
#include "text/UiText.h"

const char* const AutostartBoxCaption = UI_TEXT_NOOP("Autostart", "Auto Run [ start at log-in ]");

namespace {

constexpr const char* EntryFileName = "tervalo.desktop";

std::filesystem::path configFolder() {
    return userBaseFolder(std::getenv("XDG_CONFIG_HOME"), homeFolder(), ".config");
}

}  // namespace

std::string autostartEntryPath() {
    return (configFolder() / "autostart" / EntryFileName).string();
}

void writeAutostartEntry(const std::string& programPath, bool enabled) {
    const std::string path = autostartEntryPath();
    try {
        std::error_code error;
        // The error is not looked at here: without the folder the write below cannot succeed, and
        // its FileError is rethrown with a message that names the entry's path.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        replaceFileWith(path, path + ".new", autostartEntryText(programPath, enabled),
                        NewFileAccess::UserDefault);
    } catch (const FileError&) {
        throw FileError(unableToWriteMessage(path));
    }
}
