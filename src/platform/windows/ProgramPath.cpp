/*
 * Finds the running program's own path, growing the buffer until the path fits.
 */
#include "platform/ProgramPath.h"

#include <windows.h>

#include "platform/windows/WideText.h"

std::string systemProgramFilePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A length equal to the buffer's size means a cut-off path: 260 characters are retried
        // with 520.
        if (length < path.size()) {
            path.resize(length);
            return programPath(path);
        }
        path.resize(path.size() * 2);
    }
}
