/*
 * Checks where the program keeps its files: beside itself when its folder is the user's own,
 * otherwise in a private data folder, into which an existing list can be copied. Path and group
 * rules are fed from tables, while the other checks use temporary folders with real owners and
 * modes. dataDirectory() depends on the program path and the environment, which are process-wide,
 * so helpers put both back after each test. Checks that need a second user run only as root.
 */
#include "platform/DataFolder.h"
#include "platform/posix/PrivateGroup.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProgramPath.h"
#include "support/TempDir.h"

namespace {

// A null xdgDataHome stands for an unset variable, which the table keeps apart from an empty one.
struct DataHomeCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(UserDataFolder, FollowsAnAbsoluteXdgDataHomeAndFallsBackToTheHome) {
    // Unset, empty and relative values fall back to the home folder; only an absolute path is
    // followed. Each result ends in exactly one slash, whether or not the variable had one.
    const DataHomeCase cases[] = {
        {nullptr, "/home/anna", "/home/anna/.local/share/tervalo/"},
        {"", "/home/anna", "/home/anna/.local/share/tervalo/"},
        {"relative/data", "/home/anna", "/home/anna/.local/share/tervalo/"},
        {"/srv/anna/data", "/home/anna", "/srv/anna/data/tervalo/"},
        {"/srv/anna/data/", "/home/anna", "/srv/anna/data/tervalo/"},
    };
    for (const DataHomeCase& c : cases) {
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.expected)
            << (c.xdgDataHome != nullptr ? c.xdgDataHome : "(unset)");
    }
}

TEST(IsOwnProgramFolder, APrivateFolderOfTheUserIsTheProgramsOwn) {
    TempDir folder;
    EXPECT_TRUE(isOwnProgramFolder(folder.path(), systemProgramFolders()));
    EXPECT_TRUE(isOwnProgramFolder(folder.path() + "/", {}));
    // path() ends in a slash, so these two calls try the same folder with a second slash and with
    // none.
    EXPECT_TRUE(isOwnProgramFolder(folder.path().substr(0, folder.path().size() - 1), {}));
}

TEST(IsOwnProgramFolder, SystemFoldersAndMissingFoldersAreNot) {
    TempDir folder;
    // The folder that passed in the test above is refused once the list names it, and the extra
    // slash must not hide the match.
    EXPECT_FALSE(isOwnProgramFolder(folder.path(), {"/usr/bin", folder.path() + "/"}));
    for (const std::string& system : systemProgramFolders()) {
        EXPECT_FALSE(isOwnProgramFolder(system, systemProgramFolders())) << system;
    }
    EXPECT_FALSE(isOwnProgramFolder(folder.file("missing"), {}));
}

enum class FolderGroup { UsersPrivate, Shared };

struct FolderModeCase {
    mode_t mode;
    FolderGroup group;
    bool own;
};

// Only a folder that the user alone may write keeps the files: one that a shared group or others
// may write lets them plant links or lists there, and one the user may not write cannot keep
// them. The write bit of the user's private group, which holds nobody else, lets nobody in.
TEST(IsOwnProgramFolder, OnlyAFolderTheUserAloneMayWrite) {
    using enum FolderGroup;
    // 0755 passes with a shared group because the group cannot write, while 0720 fails on that one
    // bit. 0775 passes only with the private group. 0702 and 0777 let others write, and the sticky
    // bit in 01777 does not help. 0577 fails because the user's own write bit is missing.
    const FolderModeCase cases[] = {
        {0700, UsersPrivate, true},  {0755, Shared, true},        {0750, Shared, true},
        {0200, UsersPrivate, true},  {0500, UsersPrivate, false}, {0555, UsersPrivate, false},
        {0720, Shared, false},       {0770, Shared, false},       {02775, Shared, false},
        {0775, UsersPrivate, true},  {02775, UsersPrivate, true}, {0577, UsersPrivate, false},
        {0702, UsersPrivate, false}, {0777, UsersPrivate, false}, {01777, UsersPrivate, false},
    };
    TempDir folder;
    // A group the user may give the folder, with nobody in it: played by root with "nogroup".
    const gid_t sharedGroup = 65534;
    for (const FolderModeCase& c : cases) {
        // The condition itself gives the folder to the shared group; the case is skipped only if
        // that fails.
        if (c.group == Shared && ::chown(folder.path().c_str(), -1, sharedGroup) != 0) {
            continue;  // only root can give the folder to that group
        }
        // Root's group is root's alone; another user's primary group may be shared.
        if (c.group == UsersPrivate && (c.mode & S_IWGRP) != 0 && ::getuid() != 0) {
            continue;
        }
        // The folder may still belong to the shared group from an earlier case, so the user's
        // group is set again.
        if (c.group == UsersPrivate) {
            ASSERT_EQ(::chown(folder.path().c_str(), -1, ::getgid()), 0);
        }
        ASSERT_EQ(::chmod(folder.path().c_str(), c.mode), 0);
        EXPECT_EQ(isOwnProgramFolder(folder.path(), {}), c.own)
            << std::oct << c.mode << (c.group == Shared ? " shared" : " private");
    }
    ::chmod(folder.path().c_str(), 0700);
}

TEST(IsPrivateGroup, OnlyTheUsersPrimaryGroupOfItsNameWithNobodyElseInIt) {
    struct Case {
        GroupEntry group;
        bool isPrivate;
    };
    // All three conditions must hold: the id is the user's primary group, the group bears the
    // user's name, and nobody but the user is listed. Being listed in one's own group does no
    // harm, but bob beside anna does.
    const Case cases[] = {
        {{1000, "anna", {}}, true},       {{1000, "anna", {"anna"}}, true},
        {{1000, "anna", {"bob"}}, false}, {{1000, "anna", {"anna", "bob"}}, false},
        {{1000, "share", {}}, false},     {{1001, "anna", {}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPrivateGroup(c.group, 1000, "anna"), c.isPrivate)
            << c.group.id << " " << c.group.name << " members " << c.group.members.size();
    }
}

TEST(IsOwnProgramFolder, AFolderOfAnotherUserIsNot) {
    TempDir folder;
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs root to give the folder away";
    }
    ASSERT_EQ(::chown(folder.path().c_str(), 65534, -1), 0);
    EXPECT_FALSE(isOwnProgramFolder(folder.path(), {}));
    // Giving the folder back to root, the user running the test, makes it acceptable again, so the
    // owner alone made the difference.
    ASSERT_EQ(::chown(folder.path().c_str(), 0, -1), 0);
    EXPECT_TRUE(isOwnProgramFolder(folder.path(), {}));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        // No old value means that the variable was unset, so it is removed again instead of being
        // left empty.
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

class DataDirectoryTest : public testing::Test {
protected:
    // The member below stores the path before the test body overrides it, and the destructor
    // restores it even when an assertion ends the test early.
    ~DataDirectoryTest() override { overrideProgramFilePath(programFilePathBefore); }
    std::string programFilePathBefore = programFilePath();
};

TEST_F(DataDirectoryTest, AProgramInAFolderOfItsOwnKeepsItsFilesBesideItself) {
    TempDir programFolder;
    TempDir dataHome;
    const ScopedVariable xdg("XDG_DATA_HOME", dataHome.path());
    overrideProgramFilePath(programFolder.file("tervalo"));
    EXPECT_EQ(dataDirectory(), programFolder.path());
    EXPECT_FALSE(fileExists(dataHome.file("tervalo")));
}

TEST_F(DataDirectoryTest, AnInstalledProgramKeepsItsFilesInAPrivateDataFolder) {
    TempDir dataHome;
    // Neither "deeper" nor "data" exists yet, so the parent folders have to be created as well.
    const ScopedVariable xdg("XDG_DATA_HOME", dataHome.file("deeper/data"));
    overrideProgramFilePath("/usr/bin/tervalo");
    EXPECT_EQ(dataDirectory(), dataHome.file("deeper/data/tervalo/"));
    struct stat info {};
    ASSERT_EQ(::stat(dataHome.file("deeper/data/tervalo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A second start finds the folder as it left it.
    EXPECT_EQ(dataDirectory(), dataHome.file("deeper/data/tervalo/"));
}

const ListFile Reminders{"Tervalo.DAT", "Tervalo.BAK"};
const ListFile Settings{"Tervalo.INI", "Tervalo.INI.new"};
using Names = std::vector<std::string>;

// A program folder that is no longer the program's own and the user's data folder.
class CopyReminderListTest : public testing::Test {
protected:
    // The result names the files copied, the list first; an empty result means that nothing was
    // copied.
    Names copy() { return copyReminderList(m_program.path(), m_data.path(), Reminders, Settings); }

    TempDir m_program;
    TempDir m_data;
};

TEST_F(CopyReminderListTest, TheListIsCopiedIntoADataFolderWithoutOne) {
    writeWholeFile(m_program.file("Tervalo.DAT"), "records");
    writeWholeFile(m_program.file("Tervalo.INI"), "[Category]\r\nCats=2\r\n2=Work\r\n");
    ::chmod(m_program.file("Tervalo.DAT").c_str(), 0644);

    EXPECT_EQ(copy(), (Names{"Tervalo.DAT", "Tervalo.INI"}));
    // The copies are the user's alone, whatever the originals allowed.
    for (const char* name : {"Tervalo.DAT", "Tervalo.INI"}) {
        struct stat info {};
        ASSERT_EQ(::stat(m_data.file(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600U) << name;
    }

    EXPECT_EQ(readWholeFile(m_data.file("Tervalo.DAT")), "records");
    EXPECT_EQ(readWholeFile(m_data.file("Tervalo.INI")), "[Category]\r\nCats=2\r\n2=Work\r\n");
    EXPECT_EQ(filesIn(m_data.path()), (Names{"Tervalo.DAT", "Tervalo.INI"}));
    EXPECT_EQ(readWholeFile(m_program.file("Tervalo.DAT")), "records");
}

// The empty file that a start without the list created counts as no list; one reminder does not.
TEST_F(CopyReminderListTest, OnlyWhenTheDataFolderHasNoListYet) {
    writeWholeFile(m_program.file("Tervalo.DAT"), "records");
    writeWholeFile(m_program.file("Tervalo.INI"), "[Preferences]\r\n");
    writeWholeFile(m_data.file("Tervalo.DAT"), "");
    writeWholeFile(m_data.file("Tervalo.INI"), "[Preferences]\r\nDateFormat=dd/MM/yyyy\r\n");
    // The state of the list decides for both files: as the list here is empty, the settings are
    // replaced too, although they already hold a preference.
    EXPECT_EQ(copy(), (Names{"Tervalo.DAT", "Tervalo.INI"}));
    EXPECT_EQ(readWholeFile(m_data.file("Tervalo.DAT")), "records");

    // A single byte is enough to count as a list, and then neither file is touched.
    writeWholeFile(m_data.file("Tervalo.DAT"), "x");
    writeWholeFile(m_data.file("Tervalo.INI"), "mine");
    EXPECT_EQ(copy(), Names{});
    EXPECT_EQ(readWholeFile(m_data.file("Tervalo.DAT")), "x");
    EXPECT_EQ(readWholeFile(m_data.file("Tervalo.INI")), "mine");
}

TEST_F(CopyReminderListTest, AListWithoutSettingsIsCopiedAlone) {
    writeWholeFile(m_program.file("Tervalo.DAT"), "records");
    EXPECT_EQ(copy(), Names{"Tervalo.DAT"});
    EXPECT_EQ(filesIn(m_data.path()), Names{"Tervalo.DAT"});
}

TEST_F(CopyReminderListTest, NothingIsCopiedWithoutAReminderFileOrIntoTheSameFolder) {
    writeWholeFile(m_program.file("Tervalo.INI"), "[Preferences]\r\n");
    EXPECT_EQ(copy(), Names{});
    EXPECT_EQ(filesIn(m_data.path()), Names{});

    writeWholeFile(m_program.file("Tervalo.DAT"), "records");
    // Without its final slash the path differs as text from m_program.path(), yet it must be
    // recognised as the same folder.
    const std::string sameFolder = m_program.path().substr(0, m_program.path().size() - 1);
    EXPECT_EQ(copyReminderList(m_program.path(), sameFolder, Reminders, Settings), Names{});
    EXPECT_EQ(filesIn(m_program.path()), (Names{"Tervalo.DAT", "Tervalo.INI"}));
}

// What another user left in a shared program folder is not the user's list.
TEST_F(CopyReminderListTest, OnlyPlainFilesOfTheUserAreCopied) {
    // Opening a FIFO for reading normally waits for a writer, so a copy that did not check the
    // file type could hang here.
    ASSERT_EQ(::mkfifo(m_program.file("Tervalo.DAT").c_str(), 0600), 0);
    EXPECT_EQ(copy(), Names{});
    std::filesystem::remove(m_program.file("Tervalo.DAT"));

    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to play another user";
    }
    TempDir elsewhere;
    writeWholeFile(elsewhere.file("notes"), "private notes");
    std::filesystem::create_symlink(elsewhere.file("notes"), m_program.file("Tervalo.DAT"));
    // The notes belong to the user and only the link has a foreign owner, so looking at the
    // target's owner would not be enough.
    ASSERT_EQ(::lchown(m_program.file("Tervalo.DAT").c_str(), 65534, -1), 0);
    EXPECT_EQ(copy(), Names{});
    std::filesystem::remove(m_program.file("Tervalo.DAT"));

    writeWholeFile(m_program.file("Tervalo.DAT"), "records");
    ASSERT_EQ(::chown(m_program.file("Tervalo.DAT").c_str(), 65534, -1), 0);
    EXPECT_EQ(copy(), Names{});
    ASSERT_EQ(::chown(m_program.file("Tervalo.DAT").c_str(), 0, -1), 0);
    writeWholeFile(m_program.file("Tervalo.INI"), "[Preferences]\r\n");
    // Each file is judged by its own owner: the list, given back to the user, is copied, and the
    // foreign settings are left out.
    ASSERT_EQ(::chown(m_program.file("Tervalo.INI").c_str(), 65534, -1), 0);
    EXPECT_EQ(copy(), Names{"Tervalo.DAT"});
    EXPECT_EQ(filesIn(m_data.path()), Names{"Tervalo.DAT"});
}

}  // namespace
