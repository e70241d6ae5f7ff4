#pragma once

#include <cstdint>
#include <string>

// The per-user lock that lets one instance of the program run. The system releases it when the
// process ends, however it ends.
class SingleInstanceLock {
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock named name in lockFolder().
    Result acquire(const std::string& name);
    // Why the last acquire failed, naming the path; empty unless it failed.
    const std::string& failure() const { return m_failure; }

private:
    // The system's handle of the held lock (a file descriptor, a mutex); -1 while none is held.
    std::intptr_t m_held = -1;
    std::string m_failure;
};

// The environment variable that gives the tests a lock folder of their own, so that test runs do
// not count as instances of the user's program. Nothing else sets it.
inline constexpr const char* LockFolderOverride = "TERVALO_TEST_LOCK_FOLDER";

// Where the lock file lives, the same for every process of the user whatever its environment:
// /run/user/<uid> when it is the user's own private folder, otherwise a private folder in the
// user's home directory as the password database names it (created when missing). Every
// process of the user finds it, and no other user can create it first. Throws FileError when
// there is no such folder.
std::string lockFolder();

// The lock file that acquire(name) takes: lockFolder() + "/" + name + ".lock". Throws as
// lockFolder does.
std::string lockFilePath(const std::string& name);
