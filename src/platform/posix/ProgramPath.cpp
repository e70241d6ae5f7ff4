#include "platform/ProgramPath.h"

#include <filesystem>
#include <optional>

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
    std::error_code error;
    const auto path = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string programDirectory() {
    const std::string path = programFilePath();
    return path.substr(0, path.rfind('/') + 1);
}

void overrideProgramFilePath(const std::string& path) {
    overriddenPath() = path;
}
