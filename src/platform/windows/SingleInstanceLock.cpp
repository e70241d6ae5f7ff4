#include "platform/SingleInstanceLock.h"

#include <cstdlib>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/UserFolders.h"
#include "platform/windows/WideText.h"
#include "text/UiText.h"

namespace {

// A test run's lock is a mutex of its own, named after its lock folder, so that it does not
// count as an instance of the user's program.
std::string mutexName(const std::string& name) {
    const char* override = std::getenv(LockFolderOverride);
    if (override == nullptr) {
        return name;
    }
    std::string folder = override;
    for (char& c : folder) {
        if (c == '\\') {
            c = '/';
        }
    }
    return name + "-" + folder;
}

}  // namespace

// The files that must not be written over while the program runs are beside the program, where
// the user sees them; the lock itself is a mutex of the session.
std::string lockFolder() {
    if (const char* override = std::getenv(LockFolderOverride)) {
        return override;
    }
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0) {
        throw FileError(uiText("FileError", "Cannot find your temporary folder"));
    }
    return withoutTrailingSlash(programPath(std::wstring(folder, length)));
}

std::string lockFilePath(const std::string& name) {
    return lockFolder() + "/" + name + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_held != -1) {
        ::CloseHandle(reinterpret_cast<HANDLE>(m_held));
    }
}

SingleInstanceLock::Result SingleInstanceLock::acquire(const std::string& name) {
    m_failure.clear();
    const HANDLE mutex = ::CreateMutexA(nullptr, TRUE, mutexName(name).c_str());
    if (mutex == nullptr) {
        m_failure = fileErrorMessage("lock", name, lastSystemError());
        return Result::Failed;
    }
    m_held = reinterpret_cast<std::intptr_t>(mutex);
    return ::GetLastError() == ERROR_ALREADY_EXISTS ? Result::HeldElsewhere : Result::Acquired;
}
