/*
 * Resolves the kernel's link to the running program; a failure gives an empty text.
 */
#include "platform/ProgramPath.h"

#include <filesystem>

std::string systemProgramFilePath() {
    std::error_code error;
    const auto path = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string() : path.string();
}
