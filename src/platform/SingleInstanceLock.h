#pragma once

#include <string>

// The per-user lock that lets one instance of the program run. The system releases it when the
// process ends, however it ends.
class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock named name; false when another process holds it or it cannot be had.
    bool acquire(const std::string& name);

private:
    int m_fd = -1;
};

// Where the lock file lives: $XDG_RUNTIME_DIR, or a private folder of the user's own.
std::string lockFolder();
