#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/FileSystemCalls.h"

// A disk with room for so many bytes more, for the program's writes, for as long as the object
// lives: a write that does not fit writes what fits, and the next one fails with ENOSPC.
class DiskRoom {
public:
    explicit DiskRoom(std::size_t bytes) : m_saved(fileSystemCalls()) {
        state() = State{bytes, m_saved.write};
        fileSystemCalls().write = write;
    }
    ~DiskRoom() { fileSystemCalls() = m_saved; }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    struct State {
        std::size_t left = 0;
        ssize_t (*realWrite)(int fd, const void* data, size_t size) = nullptr;
    };

    static State& state() {
        static State current;
        return current;
    }

    static ssize_t write(int fd, const void* data, size_t size) {
        State& disk = state();
        if (size > 0 && disk.left == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t written = disk.realWrite(fd, data, std::min(size, disk.left));
        if (written > 0) {
            disk.left -= static_cast<std::size_t>(written);
        }
        return written;
    }

    FileSystemCalls m_saved;
};
