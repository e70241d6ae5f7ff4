/*
 * Checks ReminderFile on real files in a temporary folder: reading and writing records by
 * position, opening read-only, refusing to write over a file that another program changed, and
 * reading a text in place of records. The shared fixture gives each test its own path, an unopened
 * file and two sample records, and the parameterised tests build on it. A test usually writes the
 * file, opens it, moves to a record and then compares the bytes on disk. Failures are brought
 * about by a failing file step or by exchanging the table of system calls, and both must end with
 * the test that set them up.
 */
#include "store/ReminderFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "platform/ShownPath.h"
#include "store/FailingFileStep.h"
#include "store/RecordBytes.h"
#include "store/ReminderListErrors.h"
#include "support/InQuotes.h"
#include "support/TempDir.h"

namespace {

using std::filesystem::perms;

class ReminderFileTest : public testing::Test {
protected:
    TempDir m_dir;
    // Members are initialised in the order they are declared, so m_dir has to stay above this
    // line.
    std::string m_path = m_dir.file("Tervalo.DAT");
    ReminderFile m_file;
    std::string m_first = recordBytes("First", "01/01/2000|01|All");
    std::string m_second = recordBytes("Second", "02/02/2000|02|Work");
};

TEST_F(ReminderFileTest, ReadsWholeRecordsAndIgnoresAnIncompleteTail) {
    writeWholeFile(m_path, m_first + m_second + "tail");
    m_file.open(m_path);
    // The file has 82 + 82 + 4 bytes; the four are not counted as a record.
    EXPECT_EQ(m_file.sizeInRecords(), 2);

    RecordBuffer buffer;
    m_file.seek(1);
    m_file.read(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), m_second);
    EXPECT_EQ(m_file.position(), 2);
    // At position 2 just the tail is left, and a read raises an error rather than hand back a
    // partly filled buffer.
    EXPECT_THROW(m_file.read(buffer), FileError);
}

TEST_F(ReminderFileTest, WritesAtThePositionAndOverwritesAnIncompleteTail) {
    writeWholeFile(m_path, m_first + "tail");
    m_file.open(m_path);
    // Record 1 starts at byte 82, where the tail begins. The 82 bytes written cover its four, so
    // the file ends cleanly at 164.
    m_file.seek(1);
    m_file.write(recordBuffer(m_second));
    EXPECT_EQ(m_file.position(), 2);
    m_file.seek(0);
    m_file.write(recordBuffer(m_second));
    EXPECT_EQ(readWholeFile(m_path), m_second + m_second);
    EXPECT_EQ(m_file.sizeInRecords(), 2);
}

TEST_F(ReminderFileTest, OpenDoesNotCreateAndCreateEmptyTruncates) {
    EXPECT_THROW(m_file.open(m_path), FileError);
    // The failed open must not leave an empty file behind, which would later pass for an empty
    // list.
    EXPECT_FALSE(fileExists(m_path));
    ReminderFile::createEmpty(m_path);
    EXPECT_EQ(readWholeFile(m_path), "");
    writeWholeFile(m_path, m_first);
    ReminderFile::createEmpty(m_path);
    EXPECT_EQ(readWholeFile(m_path), "");
    // createEmpty works on the path alone and leaves m_file as the failed open left it, closed.
    EXPECT_FALSE(m_file.isOpen());
}

#ifndef _WIN32
// Windows files have no such modes: their rights come from the folder.
TEST_F(ReminderFileTest, ANewListIsTheUsersAloneAndAnEmptiedOneKeepsItsMode) {
    // A mask of 022 lets group and others keep their read rights, so the narrow mode found below
    // must have been asked for by createEmpty. The mask belongs to the whole process and is put
    // back before the last check.
    const mode_t savedMask = ::umask(022);
    ReminderFile::createEmpty(m_path);
    EXPECT_EQ(std::filesystem::status(m_path).permissions(),
              perms::owner_read | perms::owner_write);
    writeWholeFile(m_path, m_first);
    // The group's read right sets this file apart from a newly created one, so emptying it by
    // deleting and creating it again would show.
    std::filesystem::permissions(m_path,
                                 perms::owner_read | perms::owner_write | perms::group_read);
    ReminderFile::createEmpty(m_path);
    ::umask(savedMask);
    EXPECT_EQ(std::filesystem::status(m_path).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read);
}
#endif

TEST_F(ReminderFileTest, ReopeningStartsAtRecordZero) {
    writeWholeFile(m_path, m_first + m_second);
    m_file.open(m_path);
    // Position 2 is the end of the two records, which seek allows, since a write there appends.
    m_file.seek(2);
    m_file.open(m_path);
    EXPECT_EQ(m_file.position(), 0);
    m_file.close();
    EXPECT_FALSE(m_file.isOpen());
    // Closing a closed file is allowed and does nothing, whereas asking it for its size raises an
    // error instead of answering 0.
    m_file.close();
    EXPECT_THROW(m_file.sizeInRecords(), FileError);
}

TEST_F(ReminderFileTest, FailingWriteRaisesFileErrorNamingTheFile) {
    writeWholeFile(m_path, m_first);
    FailingFileStep failure(FileStep::Write, "Tervalo.DAT");
    m_file.open(m_path);
    // The error is caught by hand because its message is looked at: it has to contain the path in
    // the form shown to the user.
    try {
        m_file.write(recordBuffer(m_second));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(shownPath(m_path)), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(readWholeFile(m_path), m_first);
}

TEST_F(ReminderFileTest, AWriteThatDoesNotReachTheDiskFails) {
    writeWholeFile(m_path, m_first);
    // A write includes the fsync. When that fails the write must fail too, as the bytes may still
    // be in the system's cache and not on the disk.
    FailingFileStep failure(FileStep::Fsync, "Tervalo.DAT");
    m_file.open(m_path);
    EXPECT_THROW(m_file.write(recordBuffer(m_second)), FileError);
}

// Makes every open for writing fail with one system error, for as long as the object lives; opens
// for reading go through.
class RefusedOpenForWriting {
public:
    explicit RefusedOpenForWriting(int systemError) : m_saved(fileSystemCalls()) {
        // The error number is set before the new table goes in, so no open can meet the refusal
        // with an old number.
        error() = systemError;
        FileSystemCalls calls = m_saved;
        calls.open = [](const char* path, int flags, mode_t mode) {
            // O_RDONLY is 0 on the usual systems and cannot be tested as a bit, so the access mode
            // is cut out with the mask and compared.
            if ((flags & O_ACCMODE) != O_RDONLY) {
                errno = error();
                return -1;
            }
            return ::open(path, flags, mode);
        };
        fileSystemCalls() = calls;
    }
    // This puts back the table found at construction, so objects that overlap must end in the
    // reverse order of their creation.
    ~RefusedOpenForWriting() { fileSystemCalls() = m_saved; }
    // A copy would put the saved table back when it ends and so stop the refusal while the first
    // object still lives.
    RefusedOpenForWriting(const RefusedOpenForWriting&) = delete;
    RefusedOpenForWriting& operator=(const RefusedOpenForWriting&) = delete;

private:
    // The lambda captures nothing and reaches the number through this static function. The value
    // is shared by all objects of the class, so a second one alive at the same time would change
    // the error of the first.
    static int& error() {
        static int value = 0;
        return value;
    }
    FileSystemCalls m_saved;
};

// Fails means that open itself raises an error; with ReadOnly it succeeds, and the later write is
// what is refused.
enum class OpenOutcome { Writable, ReadOnly, Fails };

struct ReadOnlyCase {
    const char* name;
    std::filesystem::perms mode;
    int refusal;  // the error of an open for writing; 0 when the system allows it
    OpenOutcome outcome;
};

class ReadOnlyDecisionTest : public ReminderFileTest,
                             public testing::WithParamInterface<ReadOnlyCase> {};

// The permission bits are checked by the program itself, so the cases hold for root as well.
TEST_P(ReadOnlyDecisionTest, OpensReadOnlyOnlyWhenWritingIsRefused) {
    const ReadOnlyCase& given = GetParam();
    writeWholeFile(m_path, m_first);
    std::filesystem::permissions(m_path, given.mode);
    // Being optional, the refusal is set up just for the cases with an error number and can be
    // lifted in the middle of the test.
    std::optional<RefusedOpenForWriting> refusal;
    if (given.refusal != 0) {
        refusal.emplace(given.refusal);
    }
    // An error that says nothing about rights must not pass as read-only, or a failing disk would
    // look like a protected file.
    if (given.outcome == OpenOutcome::Fails) {
        EXPECT_THROW(m_file.open(m_path), FileError);
        return;
    }
    m_file.open(m_path);
    // From here on the system allows opening for writing again, so a write refused below is
    // refused because of what open found out.
    refusal.reset();
    RecordBuffer buffer;
    m_file.read(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), m_first);
    EXPECT_EQ(m_file.isReadOnly(), given.outcome == OpenOutcome::ReadOnly);
    // This is the end of the single record: an allowed write appends, which leaves the first
    // record to compare.
    m_file.seek(1);
    if (given.outcome == OpenOutcome::ReadOnly) {
        try {
            m_file.write(recordBuffer(m_second));
            FAIL() << "written";
        } catch (const ReminderListReadOnly& error) {
            EXPECT_EQ(std::string(error.what()), "The reminder list \"" + shownPath(m_path) +
                                                     "\" is read-only; changes cannot be saved.");
        }
        EXPECT_EQ(readWholeFile(m_path), m_first);
    } else {
        m_file.write(recordBuffer(m_second));
        EXPECT_EQ(readWholeFile(m_path), m_first + m_second);
    }
}

// EACCES, EROFS and EPERM all say that writing is not permitted, and lead to a read-only list. EIO
// stands for the other errors and is raised. With NoWriteBit the system calls are left alone and
// the file's mode decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOnlyDecisionTest,
    testing::Values(ReadOnlyCase{"OwnerMayWrite", perms::owner_read | perms::owner_write, 0,
                                 OpenOutcome::Writable},
                    ReadOnlyCase{"NoWriteBit",
                                 perms::owner_read | perms::group_read | perms::others_read, 0,
                                 OpenOutcome::ReadOnly},
                    ReadOnlyCase{"PermissionDenied", perms::owner_read | perms::owner_write, EACCES,
                                 OpenOutcome::ReadOnly},
                    ReadOnlyCase{"ReadOnlyFileSystem", perms::owner_read | perms::owner_write,
                                 EROFS, OpenOutcome::ReadOnly},
                    ReadOnlyCase{"ImmutableFile", perms::owner_read | perms::owner_write, EPERM,
                                 OpenOutcome::ReadOnly},
                    ReadOnlyCase{"AnyOtherError", perms::owner_read | perms::owner_write, EIO,
                                 OpenOutcome::Fails}),
    [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.name; });

// What another program does to the file after it was opened. The time of the last change is put
// back where the change would move it, so that each case changes one thing only.
struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool changed;
};

// Putting the modification time back is itself a change to the file's status, so on POSIX systems
// the status change time still moves.
void keepingTheTime(const std::string& path, const std::function<void()>& change) {
    const auto time = std::filesystem::last_write_time(path);
    change();
    std::filesystem::last_write_time(path, time);
}

// Both records are 82 bytes long, so writing one over the other keeps the size. They stand outside
// the fixture because the case table cannot reach its members.
const std::string Unchanged = recordBytes("First", "01/01/2000|01|All");
const std::string Other = recordBytes("Other", "03/03/2003|03|All");

class ChangedOnDiskTest : public ReminderFileTest,
                          public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangedOnDiskTest, AWriteChecksTheFileIsStillTheOneOpened) {
    writeWholeFile(m_path, Unchanged);
    m_file.open(m_path);
    GetParam().change(m_path);
    const bool existed = fileExists(m_path);
    // The content is taken after the other program's change and not before it, because that
    // version is the one a refused write has to leave alone.
    const std::string before = existed ? readWholeFile(m_path) : std::string();
    m_file.seek(0);
    if (GetParam().changed) {
        EXPECT_THROW(m_file.write(recordBuffer(m_second)), ReminderListChangedOnDisk);
        // A deleted file must not come back through a refused write.
        EXPECT_EQ(fileExists(m_path), existed);
        EXPECT_EQ(existed ? readWholeFile(m_path) : std::string(), before);
    } else {
        // Our own writes keep the file the one we know.
        m_file.write(recordBuffer(m_second));
        // The first write moved the file's times, and this one makes it grow from 82 to 164 bytes.
        // What is remembered about the file has to follow each write, or this second one would be
        // refused.
        m_file.write(recordBuffer(m_first));
        EXPECT_EQ(readWholeFile(m_path), m_second + m_first);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedOnDiskTest,
    testing::Values(
        ChangeCase{"Unchanged", [](const std::string&) {}, false},
        ChangeCase{"Replaced",
                   [](const std::string& path) {
                       writeWholeFile(path + ".new", Other + Other);
                       // On POSIX systems the open file is still the old one after the rename, no
                       // longer reached by its name. A write without the check would seem to
                       // succeed and be lost.
                       std::filesystem::rename(path + ".new", path);
                   },
                   true},
        ChangeCase{"Deleted", [](const std::string& path) { std::filesystem::remove(path); }, true},
        ChangeCase{"OtherFileOnlySameSizeAndTime",
                   [](const std::string& path) {
                       writeWholeFile(path + ".new", Unchanged);
                       // With content, size and modification time all equal, it is the identity of
                       // the file that differs.
                       std::filesystem::last_write_time(path + ".new",
                                                        std::filesystem::last_write_time(path));
                       std::filesystem::rename(path + ".new", path);
                   },
                   true},
        ChangeCase{"SizeOnlyTruncated",
                   [](const std::string& path) {
                       // Forty bytes are less than one record, and the modification time does not
                       // give the cut away.
                       keepingTheTime(path, [&] { std::filesystem::resize_file(path, 40); });
                   },
                   true},
        ChangeCase{"SizeOnlyGrown",
                   [](const std::string& path) {
                       keepingTheTime(path, [&] { writeWholeFile(path, Unchanged + Other); });
                   },
                   true},
        // A sync tool or an editor that keeps times: same file, same size, same modification
        // time, other content. Only the status change time tells.
        ChangeCase{"RewrittenInPlaceKeepingTheTime",
                   [](const std::string& path) {
                       keepingTheTime(path, [&] { writeWholeFile(path, Other); });
                   },
                   true},
        ChangeCase{"TimeOnlyBySeconds",
                   [](const std::string& path) {
                       std::filesystem::last_write_time(
                           path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
                   },
                   true},
        ChangeCase{"TimeOnlyByANanosecond",
                   [](const std::string& path) {
                       // A modification time compared in seconds or microseconds would not show
                       // this step.
                       std::filesystem::last_write_time(
                           path,
                           std::filesystem::last_write_time(path) + std::chrono::nanoseconds(1));
                   },
                   true}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

}  // namespace

namespace {

struct TextCase {
    const char* what;
    std::string content;
    // The records it reads as: an old list's converted ones, none for any other text.
    std::string records;
    bool isOldList;
};

// The first look at a file is at its first 4096 bytes: a text longer than that is read whole.
constexpr int LongListPairs = 250;

// The pairs take 23 bytes plus the digits of the number: 10 * 24 + 90 * 25 + 150 * 26 = 6390
// bytes, well beyond the first 4096.
std::string longOldList() {
    std::string text;
    for (int i = 0; i < LongListPairs; ++i) {
        text += "Reminder " + std::to_string(i) + "\r\n01/02/2000\r\n";
    }
    return text;
}

// A bare date is filled up with "|18|All", so these are 250 records of 82 bytes in the order of
// the text.
std::string longOldListRecords() {
    std::string records;
    for (int i = 0; i < LongListPairs; ++i) {
        records += recordBytes("Reminder " + std::to_string(i), "01/02/2000|18|All");
    }
    return records;
}

const std::string LongOldList = longOldList();

class TextInPlaceTest : public ReminderFileTest, public testing::WithParamInterface<TextCase> {};

// Read as what it stands for, never as records; every write refused before anything changes,
// with a message that names the file.
TEST_P(TextInPlaceTest, IsNeverReadOrWrittenAsRecords) {
    const TextCase& c = GetParam();
    writeWholeFile(m_path, c.content);
    m_file.open(m_path);
    EXPECT_TRUE(m_file.holdsText());
    EXPECT_TRUE(m_file.isReadOnly());
    // The count is asserted because the block read next depends on it; a wrong one ends the test
    // here.
    ASSERT_EQ(static_cast<std::size_t>(m_file.sizeInRecords()), c.records.size() / RecordSize);
    const std::vector<unsigned char> read = m_file.readBlock(m_file.sizeInRecords());
    EXPECT_EQ(std::string(read.begin(), read.end()), c.records);
    // The block above used up all the records, so one more raises an error. For the calendar there
    // was none to begin with.
    EXPECT_THROW(m_file.readBlock(1), FileError);

    m_file.seek(0);
    try {
        m_file.write(recordBuffer(m_first));
        ADD_FAILURE() << "written";
    } catch (const ReminderListIsText& refusal) {
        const std::string message = refusal.what();
        EXPECT_NE(message.find(inQuotes(shownPath(m_path))), std::string::npos) << message;
        // Comparing with isOldList checks both ways: the hint at an older release must be there
        // for an old list and absent for any other text.
        EXPECT_EQ(message.find("older release") != std::string::npos, c.isOldList) << message;
    }
    EXPECT_EQ(readWholeFile(m_path), c.content);
}

// Anna's bare date is filled up with "|18|All", while Bob's line has its own hour and category and
// is kept as it is. The calendar is text but no old list, so it gives no records.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextInPlaceTest,
    testing::Values(
        TextCase{
            "OldList", "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Work\r\n",
            recordBytes("Anna", "12/03/1970|18|All") + recordBytes("Bob", "02/01/1985|09|Work"),
            true},
        TextCase{"OldListLongerThanTheFirstLook", LongOldList, longOldListRecords(), true},
        TextCase{"Calendar", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", "", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.what); });

// A byte no text holds, anywhere in the file, makes it a file of records (a damaged one here).
TEST_F(ReminderFileTest, AByteNoTextHoldsMakesAFileOfRecords) {
    // The places are the first byte, the last byte of the first look, the first byte after it and
    // the very last byte, so the whole file has to be searched.
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{4'095}, std::size_t{4'096}, LongOldList.size() - 1}) {
        SCOPED_TRACE(at);
        std::string content = LongOldList;
        // The byte is replaced, not inserted, so the size stays 6390 and gives 77 whole records
        // with 76 bytes over.
        content[at] = '\0';
        writeWholeFile(m_path, content);
        m_file.open(m_path);
        EXPECT_FALSE(m_file.holdsText());
        EXPECT_EQ(static_cast<std::size_t>(m_file.sizeInRecords()), content.size() / RecordSize);
        m_file.seek(0);
        // As a file of records it can be written: the first 82 bytes are replaced in place.
        m_file.write(recordBuffer(m_first));
        EXPECT_EQ(readWholeFile(m_path).substr(0, RecordSize), m_first);
    }
}

// A text moved away (or replaced) since it was opened is the user's mend: the list is loaded
// again.
TEST_F(ReminderFileTest, ATextMovedAwayAsksForTheListToBeLoadedAgain) {
    writeWholeFile(m_path, "notes\r\n");
    m_file.open(m_path);
    std::filesystem::rename(m_path, m_path + ".moved");
    // A text refuses writes anyway, but here the answer must be that the file on disk has changed,
    // as that is what calls for loading again.
    EXPECT_THROW(m_file.checkWritable(), ReminderListChangedOnDisk);
}

}  // namespace
