#include "platform/ProgramPath.h"

#include <optional>

#include <windows.h>

#include "platform/windows/WideText.h"

namespace {

std::optional<std::string>& overriddenPath() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

std::string programFilePath() {
    if (overriddenPath()) {
        return *overriddenPath();
    }
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return programPath(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string programDirectory() {
    const std::string path = programFilePath();
    return path.substr(0, path.rfind('/') + 1);
}

void overrideProgramFilePath(const std::string& path) {
    overriddenPath() = path;
}
