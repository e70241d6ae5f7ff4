#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells one state of a file from another: which file it is (device and inode), its size, the
// time its content last changed and the time its status last changed. Another program that
// replaces, truncates, extends or rewrites the file changes at least one of them. A program may
// set the modification time back (sync tools and editors that keep times do), but not the status
// change time, which every write and every setting of times moves to the present; only a file
// system whose times are coarser than the changes can miss a rewrite in place.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t statusChangedSeconds = 0;
    std::int64_t statusChangedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The state of an open file, whether any of its permission bits allows writing, and whether it is
// a regular file (not a folder, a device, a FIFO or a socket).
struct OpenFileStatus {
    FileIdentity identity;
    bool hasWriteBit = false;
    bool regular = false;
};

// The state of the file open as fd; throws FileError naming path when the system refuses.
OpenFileStatus openFileStatus(int fd, const std::string& path);

// The state of the file that path names now, following links; nothing when no file is there.
// Throws FileError when the system refuses for another reason.
std::optional<FileIdentity> fileIdentityAt(const std::string& path);

// The state of the file that standard output writes to; nothing when the system tells none (a
// console, or no standard output at all).
std::optional<FileIdentity> standardOutputIdentity();
