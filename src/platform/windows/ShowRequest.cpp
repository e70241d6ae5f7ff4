#include "platform/ShowRequest.h"

#include <cstdio>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/SingleInstanceLock.h"
#include "platform/windows/WideText.h"

namespace {

// How long a new start waits for a running instance that is busy with another request.
constexpr DWORD BusyPipeWaitMs = 2000;

// FNV-1a: the lock folder, the user's own temporary folder, in a few letters.
unsigned long long textHash(const std::string& text) {
    unsigned long long hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

HANDLE openPipe(const std::wstring& pipe) {
    HANDLE handle =
        ::CreateFileW(pipe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PIPE_BUSY &&
        ::WaitNamedPipeW(pipe.c_str(), BusyPipeWaitMs)) {
        handle = ::CreateFileW(pipe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    return handle;
}

}  // namespace

// Pipe names are one namespace for the whole machine: the name carries the user's lock folder and
// the log-on session, as the lock's mutex belongs to the session.
std::string showRequestAddress(const std::string& name) {
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "-%lu-%016llx", static_cast<unsigned long>(session),
                  textHash(lockFolder()));
    return "\\\\.\\pipe\\" + name + suffix;
}

bool requestShow(const std::string& name) {
    std::string address;
    try {
        address = showRequestAddress(name);
    } catch (const FileError&) {
        return false;
    }
    const HANDLE pipe = openPipe(wideText(address));
    if (pipe == INVALID_HANDLE_VALUE) {
        return false;
    }
    // Windows lets only the process the user works with bring a window to the front; this one
    // passes that on to the running instance.
    ::AllowSetForegroundWindow(ASFW_ANY);
    DWORD written = 0;
    const bool sent =
        ::WriteFile(pipe, ShowRequestMessage.data(), static_cast<DWORD>(ShowRequestMessage.size()),
                    &written, nullptr) != FALSE &&
        written == ShowRequestMessage.size();
    ::CloseHandle(pipe);
    return sent;
}

// The running instance makes its pipe with an access list that admits this user alone, so every
// process that got through to it runs as this user.
bool peerIsThisUser(std::intptr_t) {
    return true;
}
