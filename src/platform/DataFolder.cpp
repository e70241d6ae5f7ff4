#include "platform/DataFolder.h"

#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProgramPath.h"
#include "platform/UserFolders.h"

namespace {

constexpr const char* ProgramFolderName = "tervalo";

// Creates each missing folder of path, private to the user, as the data folder rules ask.
void createPrivateFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
}

}  // namespace

std::vector<std::string> systemProgramFolders() {
    std::vector<std::string> folders = {"/bin",       "/sbin",           "/usr/bin",
                                        "/usr/sbin",  "/usr/local/bin",  "/usr/local/sbin",
                                        "/usr/games", "/usr/local/games"};
#ifdef TERVALO_INSTALL_BINDIR
    folders.emplace_back(TERVALO_INSTALL_BINDIR);
#endif
    return folders;
}

bool isOwnProgramFolder(const std::string& folder, const std::vector<std::string>& systemFolders) {
    const std::string plain = withoutTrailingSlash(folder);
    const bool isSystemFolder = std::any_of(
        systemFolders.begin(), systemFolders.end(),
        [&](const std::string& system) { return withoutTrailingSlash(system) == plain; });
    struct stat info {};
    return !isSystemFolder && ::stat(plain.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & S_IWOTH) == 0 &&
           ::access(plain.c_str(), W_OK) == 0;
}

std::string userDataFolder(const char* xdgDataHome, const std::string& home) {
    return userBaseFolder(xdgDataHome, home, ".local/share") + "/" + ProgramFolderName + "/";
}

std::string dataDirectory() {
    const std::string programFolder = programDirectory();
    if (isOwnProgramFolder(programFolder, systemProgramFolders())) {
        return programFolder;
    }
    const std::string folder = userDataFolder(std::getenv("XDG_DATA_HOME"), homeFolder());
    createPrivateFolders(withoutTrailingSlash(folder));
    return folder;
}
