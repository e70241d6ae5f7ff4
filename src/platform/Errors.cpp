#include "platform/Errors.h"

#include <cstring>

std::string invalidDateMessage(const std::string& text) {
    return "'" + text + "' is not a valid date";
}

std::string invalidIntegerMessage(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

std::string unableToWriteMessage(const std::string& path, int systemError) {
    std::string message = "Unable to write to " + path;
    if (systemError != 0) {
        message += "\n";
        message += std::strerror(systemError);
    }
    return message;
}

std::string fileErrorMessage(const std::string& action, const std::string& path, int systemError) {
    return "Cannot " + action + " \"" + path + "\": " + std::strerror(systemError);
}

void failFileOperation(const std::string& action, const std::string& path, int systemError) {
    throw FileError(fileErrorMessage(action, path, systemError), systemError);
}
