/*
 * Works out where the user's log-in start entry belongs and writes it there. The folder comes from
 * XDG_CONFIG_HOME, or else from .config in the home folder, and is created when missing before the
 * entry is replaced as a whole.
 */
#include "platform/Autostart.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include "platform/DesktopEntry.h"
#include "platform/Errors.h"
#include "platform/FileReplace.h"

const char* const AutostartBoxCaption = "Auto Run [ start at log-in ]";

namespace {

constexpr const char* EntryFileName = "tervalo.desktop";

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    // With HOME unset or empty, the user database supplies the folder.
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::filesystem::path configFolder() {
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    // A relative path is ignored, as the entry's place would then depend on the working directory.
    if (configured != nullptr && configured[0] == '/') {
        return configured;
    }
    return std::filesystem::path(homeFolder()) / ".config";
}

}  // namespace

std::string autostartEntryPath() {
    return (configFolder() / "autostart" / EntryFileName).string();
}

void writeAutostartEntry(const std::string& programPath, bool enabled) {
    const std::string path = autostartEntryPath();
    try {
        std::error_code error;
        // The error is not examined here: without the folder, the replace below cannot succeed
        // either.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        replaceFileWith(path, path + ".new", autostartEntryText(programPath, enabled));
    } catch (const FileError&) {
        throw FileError(unableToWriteMessage(path));
    }
}
