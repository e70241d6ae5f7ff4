/*
 * Checks where the lock lives and who may take it, against real folders and permission bits. The
 * fixture points LockFolderOverride at a fresh temporary folder; each test then alters that folder
 * or what lies in it, calls acquire, and compares the result, the failure text and the files left
 * behind. The first test does without the override and checks the default folder. Environment
 * variables belong to the whole process, so they are changed only through scoped objects that put
 * them back.
 */
#include "platform/SingleInstanceLock.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

// Sets an environment variable (or removes it, given nothing) for as long as the object lives.
class ScopedVariable {
public:
    // The old value is copied before set() runs, because setenv may invalidate the pointer from
    // getenv. Only the pointer to the name is kept, so the name must outlive the object.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        set(value);
    }
    // A variable that was not set before is removed again, not left empty. Nested objects for one
    // name unwind correctly because they are destroyed in reverse order.
    ~ScopedVariable() { set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(m_name, value->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

std::string withoutTrailingSlash(const std::string& path) {
    // Drops the last character whatever it is, so the path has to end in a slash: "/tmp/ab/" gives
    // "/tmp/ab". Without the slash, a suffix such as "-link" names a sibling of the folder.
    return path.substr(0, path.size() - 1);
}

TEST(LockFolderTest, IsTheSameWhateverTheEnvironment) {
    // Has to come before the first lockFolder() call, or an override set outside would be compared
    // with itself.
    const ScopedVariable noOverride(LockFolderOverride, std::nullopt);
    const std::string folder = lockFolder();
    TempDir runtime;
    TempDir temp;
    for (const auto& [name, value] : std::vector<std::pair<const char*, std::string>>{
             {"XDG_RUNTIME_DIR", withoutTrailingSlash(runtime.path())},
             {"TMPDIR", withoutTrailingSlash(temp.path())},
             {"HOME", withoutTrailingSlash(temp.path())},
             {"XDG_STATE_HOME", withoutTrailingSlash(temp.path())}}) {
        // Restored at the end of each round, so every variable is tried alone.
        const ScopedVariable changed(name, value);
        EXPECT_EQ(lockFolder(), folder) << name;
    }
    struct stat info {};
    // lstat does not follow links, so a link to a folder would fail the S_ISDIR check.
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(info.st_mode & 077, 0U);
    EXPECT_FALSE(folder.starts_with("/tmp"));
}

class SingleInstanceLockTest : public testing::Test {
protected:
    TempDir m_folder;
    // Built from m_folder, so it must be declared after it; it is also destroyed first, which
    // restores the variable while the folder object still exists.
    ScopedVariable m_override{LockFolderOverride, withoutTrailingSlash(m_folder.path())};
    std::string m_path = m_folder.file("Tervalo.lock");
};

TEST_F(SingleInstanceLockTest, OneHolderAtATime) {
    // The optional lets the test release the first lock midway with reset(). All three objects
    // live in one process, so the lock must exclude a second object and not just a second process.
    std::optional<SingleInstanceLock> first(std::in_place);
    ASSERT_EQ(first->acquire("Tervalo"), SingleInstanceLock::Result::Acquired);
    SingleInstanceLock second;
    EXPECT_EQ(second.acquire("Tervalo"), SingleInstanceLock::Result::HeldElsewhere);
    EXPECT_EQ(second.failure(), "");
    first.reset();
    SingleInstanceLock third;
    EXPECT_EQ(third.acquire("Tervalo"), SingleInstanceLock::Result::Acquired);
}

TEST_F(SingleInstanceLockTest, APlantedLinkIsAFailureNamingThePathAndTheReason) {
    TempDir elsewhere;
    // The target does not exist. Opening the lock file through the link could create it, which the
    // last check rules out.
    std::filesystem::create_symlink(elsewhere.file("target"), m_path);
    SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire("Tervalo"), SingleInstanceLock::Result::Failed);
    EXPECT_EQ(lock.failure(), "Cannot lock \"" + m_path + "\": Too many levels of symbolic links");
    EXPECT_FALSE(fileExists(elsewhere.file("target")));
}

// The lock folder must be the user's alone: any permission for the group or others would let
// them take or redirect the lock.
TEST_F(SingleInstanceLockTest, OnlyAFolderOfTheUserAloneHoldsTheLock) {
    // Each refused mode adds a single group or other bit to 0700. 0300 is accepted: the owner
    // needs to write and search the folder, not list it.
    const std::pair<mode_t, bool> cases[] = {{0700, true},  {0701, false}, {0702, false},
                                             {0704, false}, {0710, false}, {0720, false},
                                             {0740, false}, {0300, true}};
    for (const auto& [mode, usable] : cases) {
        ASSERT_EQ(::chmod(m_folder.path().c_str(), mode), 0);
        // Destroyed at the end of each round, so no later mode is refused because an earlier lock
        // is still held.
        SingleInstanceLock lock;
        EXPECT_EQ(lock.acquire("Tervalo") == SingleInstanceLock::Result::Acquired, usable)
            << std::oct << mode << ": " << lock.failure();
    }
    ::chmod(m_folder.path().c_str(), 0700);
}

TEST_F(SingleInstanceLockTest, AFolderOfAnotherUserOrALinkToOneIsNoLockFolder) {
    TempDir linked;
    const ScopedVariable throughLink(LockFolderOverride,
                                     withoutTrailingSlash(m_folder.path()) + "-link");
    std::filesystem::create_symlink(withoutTrailingSlash(linked.path()),
                                    withoutTrailingSlash(m_folder.path()) + "-link");
    SingleInstanceLock viaLink;
    EXPECT_EQ(viaLink.acquire("Tervalo"), SingleInstanceLock::Result::Failed);
    EXPECT_NE(viaLink.failure().find("Too many levels of symbolic links"), std::string::npos)
        << viaLink.failure();
    // The link lies beside m_folder, not in it, so it is removed by hand. The checks above are
    // EXPECTs, which carry on after a failure and still reach this line.
    std::filesystem::remove(withoutTrailingSlash(m_folder.path()) + "-link");
    EXPECT_FALSE(fileExists(linked.file("Tervalo.lock")));

    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the folder away";
    }
    // Hides throughLink for the rest of the test, so the folder is reached by its own path again.
    const ScopedVariable direct(LockFolderOverride, withoutTrailingSlash(m_folder.path()));
    ASSERT_EQ(::chown(m_folder.path().c_str(), 65534, -1), 0);
    SingleInstanceLock foreign;
    EXPECT_EQ(foreign.acquire("Tervalo"), SingleInstanceLock::Result::Failed);
    // Given back to show that the owner alone caused the refusal. The -1 leaves the group as it
    // is.
    ASSERT_EQ(::chown(m_folder.path().c_str(), ::geteuid(), -1), 0);
    SingleInstanceLock own;
    EXPECT_EQ(own.acquire("Tervalo"), SingleInstanceLock::Result::Acquired) << own.failure();
}

TEST_F(SingleInstanceLockTest, AFolderOthersCanWriteIsAFailureNamingIt) {
    ::chmod(m_folder.path().c_str(), 0777);
    SingleInstanceLock lock;
    EXPECT_EQ(lock.acquire("Tervalo"), SingleInstanceLock::Result::Failed);
    EXPECT_NE(lock.failure().find(withoutTrailingSlash(m_folder.path())), std::string::npos)
        << lock.failure();
    // The refusal has to come before the lock file is created.
    EXPECT_FALSE(fileExists(m_path));
}

}  // namespace
