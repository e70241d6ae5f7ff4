/*
 * Handles paths purely as text with "/" as the separator, and never looks at the disk.
 */
#include "platform/UserFolders.h"

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string userBaseFolder(const char* variableValue, const std::string& home,
                           const std::string& belowHome) {
    // A relative value such as "cfg" counts as unset: with home "/home/u" and ".config" the result
    // is "/home/u/.config".
    return withoutTrailingSlash(variableValue != nullptr && variableValue[0] == '/'
                                    ? std::string(variableValue)
                                    : home + "/" + belowHome);
}
