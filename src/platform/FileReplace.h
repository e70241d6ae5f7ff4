#pragma once

#include <functional>
#include <string>
#include <string_view>

// Who may read a file that a replace creates; a file that is there already keeps its own mode.
enum class NewFileAccess {
    // The user alone (0600): the reminder list, the settings and the copies kept of them.
    Private,
    // What the user's umask leaves: files the user makes for other programs and people.
    UserDefault,
};

// Replaces the file at target with content so that a crash, a kill or a full disk leaves either
// the old file or the new one, never a mix. The content goes to a scratch file beside the file,
// named after scratchPath's file name with a unique suffix and created new (never through a link
// planted there); it is flushed to disk, given the old file's mode, owner and group (a new file
// gets the mode that access says), renamed over the file, and the folder is flushed. A target
// that is a symbolic link is replaced at the file it points to, so the link stays; a link that
// another user may have planted is not followed (see LinkFollowing.h) and the replace is refused.
// A file the user may not write is refused. Throws FileError with the system's reason; on failure
// target is untouched and no scratch file remains.
void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const std::string& content, NewFileAccess access = NewFileAccess::Private);

// Takes the content of a replace, a piece at a time, in order.
using ContentWriter = std::function<void(std::string_view piece)>;
// Makes the content of a replace while it is written, handing each piece to the writer; what it
// throws ends the replace as a failed write does (the file untouched, no scratch file left).
using ContentProducer = std::function<void(const ContentWriter& write)>;

// replaceFileWith for content that is made as it is written, so that a large file need not be
// held in memory whole.
void replaceFileWith(const std::string& target, const std::string& scratchPath,
                     const ContentProducer& produce, NewFileAccess access = NewFileAccess::Private);

// Removes the scratch files that replaces of target through scratchPath left when a kill or a
// power cut stopped them. Only while no other process can be replacing the file.
void removeStaleScratchFiles(const std::string& target, const std::string& scratchPath);

// The file that a replace of path writes: path itself, or the file its links lead to. Throws
// FileError when a link on the way may not be followed.
std::string replacedFilePath(const std::string& path);
