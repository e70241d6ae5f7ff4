/*
 * Passes content held in memory to the producer overload as a single piece.
 */
#include "platform/FileReplace.h"

void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const std::string& content, NewFileAccess access) {
    replaceFileWith(
        target, scratchPath, [&content](const ContentWriter& write) { write(content); }, access);
}
