#include "platform/FileReplace.h"

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

mode_t modeOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class FileReplaceTest : public testing::Test {
protected:
    void replace(const std::string& content) {
        replaceFileWith(m_target, m_dir.file("Tervalo.INI.new"), content);
    }

    TempDir m_dir;
    std::string m_target = m_dir.file("Tervalo.INI");
};

TEST_F(FileReplaceTest, LinksPlantedAtScratchNamesAreNeitherFollowedNorInstalled) {
    TempDir elsewhere;
    const std::string victim = elsewhere.file("victim");
    writeWholeFile(victim, "untouched");
    writeWholeFile(m_target, "old");
    std::filesystem::create_symlink(victim, m_dir.file("Tervalo.INI.new"));

    replace("new");

    EXPECT_EQ(readWholeFile(victim), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(m_target));
    EXPECT_EQ(readWholeFile(m_target), "new");
    EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI", "Tervalo.INI.new"}));
}

// A replace of the file that starts while another is writing its scratch file: each has a
// scratch file of its own, so both end whole and the last rename wins.
TEST_F(FileReplaceTest, TwoReplacesAtOnceDoNotShareTheirScratchFile) {
    writeWholeFile(m_target, "old");
    const FileSystemCalls saved = fileSystemCalls();
    static std::string target;
    target = m_target;
    fileSystemCalls().write = [](int fd, const void* data, size_t size) {
        fileSystemCalls().write = ::write;
        replaceFileWith(target, target + ".new", "second writer");
        return ::write(fd, data, size);
    };
    EXPECT_NO_THROW(replace("first writer"));
    fileSystemCalls() = saved;

    EXPECT_EQ(readWholeFile(m_target), "first writer");
    EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI"}));
}

class FileReplaceModeTest : public FileReplaceTest, public testing::WithParamInterface<mode_t> {};

TEST_P(FileReplaceModeTest, KeepsTheModeOfTheOldFile) {
    writeWholeFile(m_target, "old");
    ::chmod(m_target.c_str(), GetParam());
    replace("new");
    EXPECT_EQ(modeOf(m_target), GetParam());
    EXPECT_EQ(readWholeFile(m_target), "new");
}

INSTANTIATE_TEST_SUITE_P(Modes, FileReplaceModeTest, testing::Values(0600, 0640, 0644, 0664, 0606));

TEST_F(FileReplaceTest, ANewFileGetsTheModeTheUmaskLeaves) {
    const mode_t saved = ::umask(027);
    replace("new");
    ::umask(saved);
    EXPECT_EQ(modeOf(m_target), 0640U);
}

TEST_F(FileReplaceTest, AReadOnlyFileIsRefusedWithTheReason) {
    writeWholeFile(m_target, "old");
    ::chmod(m_target.c_str(), 0444);
    try {
        replace("new");
        FAIL() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemError(), EACCES);
    }
    EXPECT_EQ(readWholeFile(m_target), "old");
    EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI"}));
}

TEST_F(FileReplaceTest, ALinkedFileIsReplacedAtItsTargetAndTheLinksStay) {
    std::filesystem::create_directory(m_dir.file("real"));
    const std::string real = m_dir.file("real/settings.ini");
    writeWholeFile(real, "old");
    ::chmod(real.c_str(), 0600);
    // A relative link to a link to the file.
    std::filesystem::create_symlink(real, m_dir.file("real/latest"));
    std::filesystem::create_symlink("real/latest", m_target);

    replace("new");

    EXPECT_TRUE(std::filesystem::is_symlink(m_target));
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir.file("real/latest")));
    EXPECT_EQ(readWholeFile(real), "new");
    EXPECT_EQ(modeOf(real), 0600U);
    EXPECT_EQ(filesIn(m_dir.file("real")), (Names{"latest", "settings.ini"}));
}

TEST_F(FileReplaceTest, AFailedReplaceLeavesTheFileAndNoScratch) {
    writeWholeFile(m_target, "old");
    const FileSystemCalls saved = fileSystemCalls();
    fileSystemCalls().write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    try {
        replace("new");
        ADD_FAILURE() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.systemError(), ENOSPC);
    }
    fileSystemCalls() = saved;
    EXPECT_EQ(readWholeFile(m_target), "old");
    EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI"}));
}

TEST_F(FileReplaceTest, StartUpRemovesOnlyScratchFilesOfTheReplace) {
    for (const char* name : {"Tervalo.INI", "Tervalo.INI.new~a1B2c3", "Tervalo.INI.new~zzzzzz",
                             "Tervalo.INI.new", "Tervalo.INI.new~abc", "Tervalo.INI.new~abcdefg",
                             "Tervalo.INI.new~ab-def", "Tervalo.BAK~a1B2c3", "notes~abcdef"}) {
        writeWholeFile(m_dir.file(name), "x");
    }
    std::filesystem::create_directory(m_dir.file("Tervalo.INI.new~folder"));
    std::filesystem::create_symlink("/nonexistent", m_dir.file("Tervalo.INI.new~linked"));

    removeStaleScratchFiles(m_target, m_dir.file("Tervalo.INI.new"));

    EXPECT_EQ(filesIn(m_dir.path()),
              (Names{"Tervalo.BAK~a1B2c3", "Tervalo.INI", "Tervalo.INI.new",
                     "Tervalo.INI.new~ab-def", "Tervalo.INI.new~abc", "Tervalo.INI.new~abcdefg",
                     "Tervalo.INI.new~folder", "notes~abcdef"}));
}

}  // namespace
