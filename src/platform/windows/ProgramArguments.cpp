#include "platform/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/windows/WideText.h"

// The C library's argv is in the ANSI code page, which cannot hold every name: the arguments
// are read again from the wide command line, split by the same rules.
std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(utf8Text(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}
