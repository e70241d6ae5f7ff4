/*
 * Names the files the program keeps for itself and finds out whether standard output goes into one
 * of them. The comparison is by device and inode instead of by path, so another name for the same
 * file is recognised too.
 */
#include "store/ProgramOwnFiles.h"

#include "platform/Errors.h"
#include "platform/FileIdentity.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"

namespace {

// Whether path names the file that output is; a file that cannot be looked at is no match.
bool isFileOf(const std::string& path, const FileIdentity& output) {
    try {
        const std::optional<FileIdentity> file = fileIdentityAt(path);
        // Both numbers are needed, since an inode number is unique only within its device.
        return file && file->device == output.device && file->inode == output.inode;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> programOwnFiles(const std::string& dataDir, const std::string& lockPath) {
    return {dataDir + ReminderFileName, dataDir + settings::FileName, lockPath};
}

std::optional<std::string> ownFileAtStandardOutput(const std::vector<std::string>& ownFiles) {
    const std::optional<FileIdentity> output = standardOutputIdentity();
    if (!output) {
        return std::nullopt;
    }
    // The first match ends the search, and the path is returned as the list spells it.
    for (const std::string& own : ownFiles) {
        if (isFileOf(own, *output)) {
            return own;
        }
    }
    return std::nullopt;
}
