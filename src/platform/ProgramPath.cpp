/*
 * Answers where the program file is, preferring an override kept for the whole process.
 */
#include "platform/ProgramPath.h"

#include <optional>

namespace {

std::optional<std::string>& overriddenPath() {
    static std::optional<std::string> path;
    return path;
}

}  // namespace

std::string programFilePath() {
    return overriddenPath() ? *overriddenPath() : systemProgramFilePath();
}

std::string programDirectory() {
    const std::string path = programFilePath();
    // Without a slash, npos + 1 wraps to 0 and the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

void overrideProgramFilePath(const std::string& path) {
    overriddenPath() = path;
}
