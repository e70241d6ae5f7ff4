#pragma once

#include <cerrno>
#include <string>

#include "platform/FileSystemCalls.h"

enum class FileStep { Open, Write, Fsync, Close, Rename };

// Makes one step fail on the files of a given name, or on the scratch files made from that name
// (the name, "~" and a unique suffix), for as long as the object lives. A failing close still
// closes, as the system does.
class FailingFileStep {
public:
    FailingFileStep(FileStep step, std::string fileName) : m_saved(fileSystemCalls()) {
        state() = State{step, std::move(fileName), -1, m_saved};
        fileSystemCalls() = FileSystemCalls{open, write, fsync, close, rename};
    }
    ~FailingFileStep() { fileSystemCalls() = m_saved; }
    FailingFileStep(const FailingFileStep&) = delete;
    FailingFileStep& operator=(const FailingFileStep&) = delete;

private:
    struct State {
        FileStep step;
        std::string fileName;
        int fileDescriptor;  // of the last open of the file
        FileSystemCalls real;
    };

    static State& state() {
        static State current;
        return current;
    }

    static bool isTarget(const char* path) {
        const std::string text = path;
        const std::string fileName = text.substr(text.rfind('/') + 1);
        const std::string& name = state().fileName;
        return fileName == name || fileName.starts_with(name + "~");
    }

    static bool failsOn(FileStep step, int fd) {
        return state().step == step && fd >= 0 && fd == state().fileDescriptor;
    }

    static int open(const char* path, int flags, mode_t mode) {
        if (!isTarget(path)) {
            return state().real.open(path, flags, mode);
        }
        if (state().step == FileStep::Open) {
            errno = EACCES;
            return -1;
        }
        state().fileDescriptor = state().real.open(path, flags, mode);
        return state().fileDescriptor;
    }

    static ssize_t write(int fd, const void* data, size_t size) {
        if (failsOn(FileStep::Write, fd)) {
            errno = ENOSPC;
            return -1;
        }
        return state().real.write(fd, data, size);
    }

    static int fsync(int fd) {
        if (failsOn(FileStep::Fsync, fd)) {
            errno = EIO;
            return -1;
        }
        return state().real.fsync(fd);
    }

    static int close(int fd) {
        const bool fails = failsOn(FileStep::Close, fd);
        // The number goes to the next file opened, which may be another one.
        if (fd == state().fileDescriptor) {
            state().fileDescriptor = -1;
        }
        const int result = state().real.close(fd);
        if (fails) {
            errno = EIO;
            return -1;
        }
        return result;
    }

    static int rename(const char* from, const char* to) {
        if (state().step == FileStep::Rename && isTarget(from)) {
            errno = EXDEV;
            return -1;
        }
        return state().real.rename(from, to);
    }

    FileSystemCalls m_saved;
};
