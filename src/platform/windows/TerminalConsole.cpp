#include "platform/TerminalConsole.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <windows.h>

#include "platform/windows/WideText.h"
#include "text/WholeCharacterBuffer.h"

namespace {

bool isUsable(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return isUsable(handle) && ::GetConsoleMode(handle, &mode) != 0;
}

// Sends the program's UTF-8 text to a console as UTF-16, which the console shows whatever its
// code page; bytes would be read in that code page ("JÃ¼rgen" in code page 850).
bool writeToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = wideText(std::string(text));
    const wchar_t* next = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(left, 16384));
        if (!::WriteConsoleW(console, next, part, &written, nullptr) || written == 0) {
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// A stream whose handle is a console writes through a console buffer; one sent to a file or a
// pipe keeps writing UTF-8 bytes. The buffer lives as long as the process: the streams flush at
// its very end.
void writeWideToConsole(std::ostream& stream, HANDLE handle) {
    if (isConsole(handle)) {
        stream.flush();
        stream.rdbuf(new WholeCharacterBuffer(
            [handle](std::string_view text) { return writeToConsole(handle, text); }));
    }
}

HANDLE consoleOutput() {
    return ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

void useStartingConsole() {
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
    if ((!isUsable(output) || !isUsable(errors)) && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = consoleOutput();
        if (!isUsable(output)) {
            std::freopen("CONOUT$", "w", stdout);
            output = console;
        }
        if (!isUsable(errors)) {
            std::freopen("CONOUT$", "w", stderr);
            errors = console;
        }
    }
    writeWideToConsole(std::cout, output);
    writeWideToConsole(std::cerr, errors);
}
