#include "platform/Autostart.h"

#include <algorithm>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/windows/WideText.h"
#include "text/UiText.h"

const char* const AutostartBoxCaption = UI_TEXT_NOOP("Autostart", "Auto Run [ start w/ Windows ]");

namespace {

constexpr const wchar_t* RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* ValueName = L"Tervalo";

// The program as the Run value names it: its path in quotes, with the system's separators.
std::wstring runCommand(const std::string& programPath) {
    std::wstring path = wideText(programPath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return L"\"" + path + L"\"";
}

}  // namespace

std::string autostartEntryPath() {
    return "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Tervalo";
}

// The Run value of the current user holds the command while the start is on; turning it off
// leaves the value in place with empty data.
void writeAutostartEntry(const std::string& programPath, bool enabled) {
    HKEY key = nullptr;
    LSTATUS status = ::RegCreateKeyExW(HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE,
                                       nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        const std::wstring command = enabled ? runCommand(programPath) : std::wstring();
        status = ::RegSetValueExW(key, ValueName, 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(command.c_str()),
                                  static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) {
        throw FileError(unableToWriteMessage(autostartEntryPath()));
    }
}
