#include "platform/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include <shlobj.h>
#include <windows.h>

#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/NewFile.h"
#include "platform/ProgramPath.h"
#include "platform/RegularFile.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"

namespace {

constexpr const char* ProgramFolderName = "Tervalo";
// The reminder and settings files are small; a larger file is not one of them.
constexpr std::size_t LargestListFile = std::size_t{1} << 30;

std::string environmentFolder(const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    return value == nullptr ? std::string() : withoutTrailingSlash(programPath(value));
}

// Whether the user may create files in folder: the only sure answer is to create one.
bool userMayWriteIn(const std::string& folder) {
    const std::wstring probe = wideText(withoutTrailingSlash(folder) + "/Tervalo.write-test");
    const HANDLE handle =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(handle);
    return true;
}

// A program installed for every user of the machine lies in a folder below Program Files: such a
// folder is shared as the system folder itself is, whoever may write it.
bool isInOrBelow(const std::string& folder, const std::string& system) {
    std::string path = withoutTrailingSlash(folder);
    while (!isSameFolder(path, system)) {
        const std::size_t slash = path.find_last_of("/\\");
        if (slash == std::string::npos || slash == 0) {
            return false;
        }
        path.erase(slash);
    }
    return true;
}

}  // namespace

std::vector<std::string> systemProgramFolders() {
    std::vector<std::string> folders;
    for (const wchar_t* name : {L"SystemRoot", L"ProgramFiles", L"ProgramFiles(x86)"}) {
        if (std::string folder = environmentFolder(name); !folder.empty()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

bool isOwnProgramFolder(const std::string& folder, const std::vector<std::string>& systemFolders) {
    const bool isSystemFolder =
        std::any_of(systemFolders.begin(), systemFolders.end(),
                    [&](const std::string& system) { return isInOrBelow(folder, system); });
    return !isSystemFolder && userMayWriteIn(folder);
}

// The access rights that a user's folders inherit from the profile keep other users out; what is
// left to check is that a folder is there.
void requireOwnDataFolder(const std::string& folder) {
    const DWORD attributes = ::GetFileAttributesW(wideText(withoutTrailingSlash(folder)).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        failFileOperation("open", folder, lastSystemError());
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        failFileOperation("open", folder, ENOTDIR);
    }
}

std::string userDataFolder(const char* appData, const std::string& home) {
    const std::string base = appData != nullptr && *appData != '\0' ? withoutTrailingSlash(appData)
                                                                    : home + "/AppData/Roaming";
    return base + "/" + ProgramFolderName + "/";
}

std::string dataDirectory() {
    const std::string programFolder = programDirectory();
    const std::string appData = environmentFolder(L"APPDATA");
    const std::string folder = userDataFolder(appData.c_str(), homeFolder());
    if (isOwnProgramFolder(programFolder, systemProgramFolders()) &&
        !listMovedFrom(programFolder, folder)) {
        return programFolder;
    }
    ::SHCreateDirectoryExW(nullptr, wideText(withoutTrailingSlash(folder)).c_str(), nullptr);
    return folder;
}

// Folder names match without regard to letter case.
bool isSameFolder(const std::string& one, const std::string& other) {
    return ::CompareStringOrdinal(wideText(withoutTrailingSlash(one)).c_str(), -1,
                                  wideText(withoutTrailingSlash(other)).c_str(), -1,
                                  TRUE) == CSTR_EQUAL;
}

bool holdsReminders(const std::string& path) {
    const auto size = regularFileSize(path);
    return size ? *size > 0 : somethingIsAt(path);
}

std::optional<std::string> ownPlainFileContent(const std::string& path) {
    try {
        return readRegularFile(path, LargestListFile);
    } catch (const FileError&) {
        return std::nullopt;
    }
}
