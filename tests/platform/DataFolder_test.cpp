#include "platform/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ProgramPath.h"
#include "support/TempDir.h"

namespace {

struct DataHomeCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(UserDataFolder, FollowsAnAbsoluteXdgDataHomeAndFallsBackToTheHome) {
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
    EXPECT_TRUE(isOwnProgramFolder(folder.path().substr(0, folder.path().size() - 1), {}));
}

TEST(IsOwnProgramFolder, SystemFoldersAndFoldersOthersMayWriteAreShared) {
    TempDir folder;
    EXPECT_FALSE(isOwnProgramFolder(folder.path(), {"/usr/bin", folder.path() + "/"}));
    for (const std::string& system : systemProgramFolders()) {
        EXPECT_FALSE(isOwnProgramFolder(system, systemProgramFolders())) << system;
    }
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    EXPECT_FALSE(isOwnProgramFolder(folder.path(), {}));
    EXPECT_FALSE(isOwnProgramFolder(folder.file("missing"), {}));
    if (::getuid() != 0) {
        ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
        EXPECT_FALSE(isOwnProgramFolder(folder.path(), {}));
    }
    ::chmod(folder.path().c_str(), 0700);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class DataDirectoryTest : public testing::Test {
protected:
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

}  // namespace
