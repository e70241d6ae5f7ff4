#include "platform/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "store/FailingFileStep.h"
#include "support/TempDir.h"
#include "text/UiText.h"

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

// A new data file is the user's alone whatever the umask; a file for others gets what it leaves.
TEST_F(FileReplaceTest, ANewFileIsPrivateUnlessMadeForOthers) {
    const mode_t saved = ::umask(022);
    replace("new");
    const std::string document = m_dir.file("calendar.ics");
    replaceFileWith(document, document + ".part", "new", NewFileAccess::UserDefault);
    ::umask(saved);
    EXPECT_EQ(modeOf(m_target), 0600U);
    EXPECT_EQ(modeOf(document), 0644U);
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

// A full disk, a failed flush or a folder that takes no new file: the file stays, no scratch file
// remains, and the error names the file the user knows, not the scratch file.
TEST_F(FileReplaceTest, AFailedReplaceLeavesTheFileAndNoScratch) {
    struct Failure {
        FileStep step;
        const char* message;
    };
    for (const Failure& failure :
         {Failure{FileStep::Write, "Cannot write \"%1\": No space left on device"},
          Failure{FileStep::Fsync, "Cannot flush \"%1\": Input/output error"},
          Failure{FileStep::Open, "Cannot write \"%1\": Permission denied"}}) {
        writeWholeFile(m_target, "old");
        try {
            const FailingFileStep failing(failure.step, "Tervalo.INI.new");
            replace("new");
            ADD_FAILURE() << "no error raised";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), withArguments(failure.message, {m_target}));
        }
        EXPECT_EQ(readWholeFile(m_target), "old");
        EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI"}));
    }
}

// Content made while it is written arrives whole, in order; a failure while it is made leaves the
// file as it was, however much had been written, and no scratch file.
TEST_F(FileReplaceTest, ContentMadeWhileWrittenArrivesWholeOrNotAtAll) {
    const std::string block(100000, 'x');
    writeWholeFile(m_target, "old");
    replaceFileWith(m_target, m_dir.file("Tervalo.INI.new"), [&](const ContentWriter& write) {
        write("first ");
        write(block);
        write(" last");
    });
    EXPECT_EQ(readWholeFile(m_target), "first " + block + " last");

    writeWholeFile(m_target, "old");
    EXPECT_THROW(replaceFileWith(m_target, m_dir.file("Tervalo.INI.new"),
                                 [&](const ContentWriter& write) {
                                     write(block);
                                     throw ConversionError("made no further");
                                 }),
                 ConversionError);
    EXPECT_EQ(readWholeFile(m_target), "old");
    EXPECT_EQ(filesIn(m_dir.path()), (Names{"Tervalo.INI"}));
}

TEST_F(FileReplaceTest, StartUpRemovesOnlyScratchFilesOfTheReplace) {
    const Names removed = {"Tervalo.INI.new~a1B2c3", "Tervalo.INI.new~zzzzzz",
                           "Tervalo.INI.new~ABCXYZ", "Tervalo.INI.new~098765"};
    // Neighbours one step away from a scratch name: the clean-up must leave every one alone.
    const Names kept = {
        "Tervalo.INI",
        "Tervalo.INI.new",
        "Tervalo.INI.new~abcde",    // one letter short
        "Tervalo.INI.new~abcdefg",  // one letter long
        "Tervalo.INI.new-abcdef",   // another mark
        "Tervalo.INI.new.abcdef",   // another mark
        "Tervalo.INI.new~ab-def",   // a letter outside the alphabet
        "Tervalo.INI.new~abcde_",   // the last letter outside the alphabet
        "Tervalo.INI.new~_bcdef",   // the first letter outside the alphabet
        "Tervalo.INX.new~abcdef",   // another file's scratch name of the same length
        "Tervalo.BAK~a1B2c3",
        "notes~abcdef",
    };
    for (const Names& names : {removed, kept}) {
        for (const std::string& name : names) {
            writeWholeFile(m_dir.file(name), "x");
        }
    }
    std::filesystem::create_directory(m_dir.file("Tervalo.INI.new~folder"));
    std::filesystem::create_symlink("/nonexistent", m_dir.file("Tervalo.INI.new~linked"));

    removeStaleScratchFiles(m_target, m_dir.file("Tervalo.INI.new"));

    Names expected = kept;
    expected.push_back("Tervalo.INI.new~folder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(m_dir.path()), expected);
}

// The calls of one replace, in order, each with the path it acted on.
std::vector<std::string>& recordedCalls() {
    static std::vector<std::string> calls;
    return calls;
}

std::map<int, std::string>& openPaths() {
    static std::map<int, std::string> paths;
    return paths;
}

TEST_F(FileReplaceTest, TheFolderIsFlushedAfterTheRename) {
    writeWholeFile(m_target, "old");
    const FileSystemCalls saved = fileSystemCalls();
    recordedCalls().clear();
    fileSystemCalls().open = [](const char* path, int flags, mode_t mode) {
        const int fd = ::open(path, flags, mode);
        openPaths()[fd] = path;
        return fd;
    };
    fileSystemCalls().fsync = [](int fd) {
        recordedCalls().push_back("fsync " + openPaths()[fd]);
        return ::fsync(fd);
    };
    fileSystemCalls().rename = [](const char* from, const char* to) {
        recordedCalls().push_back("rename to " + std::string(to));
        return ::rename(from, to);
    };
    replace("new");
    fileSystemCalls() = saved;

    const std::string folder = m_dir.path();
    const auto renamed =
        std::find(recordedCalls().begin(), recordedCalls().end(), "rename to " + m_target);
    ASSERT_NE(renamed, recordedCalls().end());
    EXPECT_NE(std::find(renamed, recordedCalls().end(), "fsync " + folder), recordedCalls().end());
    EXPECT_EQ(readWholeFile(m_target), "new");
}

}  // namespace
