#include "platform/TerminalConsole.h"

#include <cstdio>

#include <windows.h>

namespace {

bool hasHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void useStartingConsole() {
    const bool hasOutput = hasHandle(STD_OUTPUT_HANDLE);
    const bool hasErrors = hasHandle(STD_ERROR_HANDLE);
    if ((hasOutput && hasErrors) || !::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!hasOutput) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!hasErrors) {
        std::freopen("CONOUT$", "w", stderr);
    }
}
