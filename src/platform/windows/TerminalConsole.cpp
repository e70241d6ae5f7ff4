#include "platform/TerminalConsole.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

#include <windows.h>

#include "platform/Utf8.h"
#include "platform/windows/WideText.h"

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
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        m_pending += traits_type::to_char_type(character);
        return writeWholeCharacters() ? character : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        m_pending.append(text, static_cast<std::size_t>(count));
        return writeWholeCharacters() ? count : 0;
    }

private:
    // Writes the pending text up to its last whole character; a character split between two
    // writes waits for its other bytes.
    bool writeWholeCharacters() {
        std::size_t whole = m_pending.size();
        std::size_t start = whole;
        while (start > 0 && whole - start < 4 && isUtf8ContinuationByte(m_pending[start - 1])) {
            --start;
        }
        if (start > 0) {
            const auto lead = static_cast<unsigned char>(m_pending[start - 1]);
            const std::size_t length = utf8SequenceLength(lead);
            if (length > 1 && start - 1 + length > m_pending.size()) {
                whole = start - 1;
            }
        }
        const std::wstring wide = wideText(m_pending.substr(0, whole));
        m_pending.erase(0, whole);
        const wchar_t* next = wide.data();
        std::size_t left = wide.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD part = static_cast<DWORD>(std::min<std::size_t>(left, 16384));
            if (!::WriteConsoleW(m_console, next, part, &written, nullptr) || written == 0) {
                return false;
            }
            next += written;
            left -= written;
        }
        return true;
    }

    HANDLE m_console;
    std::string m_pending;
};

// A stream whose handle is a console writes through a console buffer; one sent to a file or a
// pipe keeps writing UTF-8 bytes. The buffer lives as long as the process: the streams flush at
// its very end.
void writeWideToConsole(std::ostream& stream, HANDLE handle) {
    if (isConsole(handle)) {
        stream.flush();
        stream.rdbuf(new ConsoleBuffer(handle));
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
