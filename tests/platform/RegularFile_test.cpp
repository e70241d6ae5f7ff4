/*
 * Checks the two readers of regular files: readRegularFile, which refuses a file over its limit,
 * and regularFileStart, which returns just the beginning. Failures are compared as text through
 * failureOf, so the exact messages are part of what is tested.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "support/TempDir.h"

namespace {

// Gives the message of a FileError, or the empty text when nothing was thrown. Other exceptions
// pass through and fail the test.
std::string failureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

TEST(RegularFileTest, ReadsUpToTheLimitAndRefusesOneByteMore) {
    TempDir folder;
    const std::string path = folder.file("cards.vcf");
    writeWholeFile(path, "0123456789");
    EXPECT_EQ(readRegularFile(path, 10), "0123456789");
    EXPECT_EQ(failureOf([&] { readRegularFile(path, 9); }),
              "Cannot read \"" + path + "\": it is larger than 9 bytes");
    // The files of /proc say they are empty: the read itself stops at the limit.
    const std::string arguments = "/proc/self/cmdline";
    // The length of the command line differs between runs, so it is measured with ample room
    // before the exact limits are tried.
    const std::size_t size = readRegularFile(arguments, 1 << 20).size();
    ASSERT_GT(size, 0u);
    EXPECT_EQ(readRegularFile(arguments, size).size(), size);
    EXPECT_EQ(failureOf([&] { readRegularFile(arguments, size - 1); }),
              "Cannot read \"" + arguments + "\": it is larger than " + std::to_string(size - 1) +
                  " bytes");
    writeWholeFile(folder.file("empty"), "");
    EXPECT_EQ(readRegularFile(folder.file("empty"), 0), "");
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileWithoutWaitingOrReading) {
    TempDir folder;
    const std::string fifo = folder.file("fifo");
    // A plain open of a FIFO for reading waits for a writer. None ever comes here, so a reader
    // that waited would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::symlink("/dev/zero", folder.file("zero").c_str());
    for (const std::string& path : {fifo, folder.file("zero"), folder.path()}) {
        EXPECT_EQ(failureOf([&] { readRegularFile(path, 1024); }),
                  "Cannot read \"" + path +
                      "\": it is not a regular file but a folder, a device, a FIFO or a socket");
        EXPECT_NE(failureOf([&] { regularFileStart(path, 4); }), "");
    }
    EXPECT_EQ(failureOf([&] { readRegularFile(folder.file("missing"), 1024); }),
              "Cannot open \"" + folder.file("missing") + "\": No such file or directory");
}

TEST(RegularFileTest, TheStartOfAFileIsItsFirstBytes) {
    TempDir folder;
    writeWholeFile(folder.file("calendar"), "BEGIN:VCALENDAR\r\n");
    EXPECT_EQ(regularFileStart(folder.file("calendar"), 5), "BEGIN");
    // Asking for more than the 17 bytes there are is no error and returns them all.
    EXPECT_EQ(regularFileStart(folder.file("calendar"), 100), "BEGIN:VCALENDAR\r\n");
}

}  // namespace
