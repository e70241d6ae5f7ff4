/*
 * Writes the content to a scratch file in the target's folder and then moves it to the final name,
 * so the name never shows a half-written file.
 */
#include "platform/NewFile.h"

#include <filesystem>

#include "platform/ScratchFiles.h"
#include "platform/UserFolders.h"

namespace {

// The names are UTF-8 on every system, whatever the system's own narrow encoding.
void removeQuietly(const std::string& path) {
    // Taking the error code keeps a failed removal from throwing in place of the error being
    // rethrown.
    std::error_code ignored;
    std::filesystem::remove(std::u8string(path.begin(), path.end()), ignored);
}

}  // namespace

bool writeNewFile(const std::string& path, const std::string& scratchPath,
                  const std::string& content, const std::string& modelPath) {
    std::string scratch;
    const int fd = createScratchFile(folderOf(path) + scratchFileName(scratchPath),
                                     newFileMode(modelPath), scratch);
    bool placed = false;
    try {
        fillScratchFile(fd, scratch, content);
        placed = moveWithoutReplacing(scratch, path);
    } catch (...) {
        removeQuietly(scratch);
        throw;
    }
    if (!placed) {
        // The name was taken, so the scratch file is dropped.
        removeQuietly(scratch);
    }
    return placed;
}
