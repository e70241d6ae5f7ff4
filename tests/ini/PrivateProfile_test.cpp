/*
 * Exercises reading, writing and deleting single values of an INI file by section and key, against
 * real files in a temporary folder. Most tests put exact bytes on disk, call the profile and
 * compare the whole file, so that line ends, spacing, comments and encoding are checked along with
 * the value. Some disk failures are played by swapping entries in the table that fileSystemCalls()
 * returns, which guard objects restore at the end of their scope; others come from real file
 * modes, links and folders.
 */
#include "ini/PrivateProfile.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "support/TempDir.h"

namespace {

class PrivateProfileTest : public testing::Test {
protected:
    // Members are built in the order of declaration: m_path needs m_dir, and m_profile needs
    // m_path. Reordering them would use a member before it exists. The settings file itself is not
    // created here, so each test starts without one.
    TempDir m_dir;
    std::string m_path = m_dir.file("Tervalo.INI");
    PrivateProfile m_profile{m_path};
};

// Makes every file replace fail at its last step while it lives.
class FailingRename {
public:
    // The table is copied before its entry is replaced; the other way round, the destructor would
    // put the failing function back.
    FailingRename() : m_saved(fileSystemCalls()) {
        fileSystemCalls().rename = [](const char*, const char*) {
            errno = EIO;
            return -1;
        };
    }
    // This puts back the whole table, not just one entry, so a guard made inside the scope of
    // another must end first, as nested blocks ensure.
    ~FailingRename() { fileSystemCalls() = m_saved; }
    // A copy would restore the table a second time when it is destroyed, perhaps while another
    // replacement is meant to be active.
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;

private:
    FileSystemCalls m_saved;
};

// One text gathers many reading rules: a key above any section, blanks round names and values,
// matched and unmatched quotes, a second equals sign, a comment, blanks inside section brackets,
// mixed line ends and a last line without one. Changing a line here changes what the lookup table
// below and the section listing test expect.
const std::string SampleFile =
    "Cats=9\r\n"
    "[Preferences]\r\n"
    "  AlertText  =  We have a match  \r\n"
    "\tWavFile\t=\t\"  quoted wav  \"\r\n"
    "Single='x'\r\n"
    "Mixed=\"x'\r\n"
    "LoneQuote=\"\r\n"
    "Empty=\r\n"
    "Equation=a=b\r\n"
    "; FormStyle=fsStayOnTop\r\n"
    "[ Category ]\n"
    "Cats=3\n"
    "2=Family\n"
    "3=Work";

// An expected std::nullopt means that the key is not found, which differs from the empty string
// that "Empty=" gives.
struct LookupCase {
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.section << '/' << c.key;
}

class PrivateProfileLookupTest : public PrivateProfileTest,
                                 public testing::WithParamInterface<LookupCase> {};

TEST_P(PrivateProfileLookupTest, FindsTheStoredValue) {
    writeWholeFile(m_path, SampleFile);
    EXPECT_EQ(m_profile.readString(GetParam().section, GetParam().key), GetParam().expected);
}

// Quotes come off only as a matching pair: 'x' gives x, and the quoted WavFile keeps its inner
// blanks, while "x' and a lone quote stay as they are. Only the first equals sign splits a line,
// so Equation gives a=b. Cats=9 stands above the first header and belongs to no section, so
// Preferences has no Cats, and Category finds its own 3.
INSTANTIATE_TEST_SUITE_P(SampleFile, PrivateProfileLookupTest,
                         testing::Values(LookupCase{"PREFERENCES", "alerttext", "We have a match"},
                                         LookupCase{"Preferences", "WavFile", "  quoted wav  "},
                                         LookupCase{"Preferences", "Single", "x"},
                                         LookupCase{"Preferences", "Mixed", "\"x'"},
                                         LookupCase{"Preferences", "LoneQuote", "\""},
                                         LookupCase{"Preferences", "Empty", ""},
                                         LookupCase{"Preferences", "Equation", "a=b"},
                                         LookupCase{"Preferences", "FormStyle", std::nullopt},
                                         LookupCase{"Preferences", "Cats", std::nullopt},
                                         LookupCase{"category", "CATS", "3"},
                                         LookupCase{"Category", "2", "Family"},
                                         LookupCase{"Category", "3", "Work"},
                                         LookupCase{"Category", "4", std::nullopt},
                                         LookupCase{"Colours", "Cats", std::nullopt}));

TEST_F(PrivateProfileTest, ReadsAtMost2047Characters) {
    // The limit counts characters after the quotes are taken off. Quoted fills 2049 characters in
    // the file and still comes back whole, while Longer has 2050 and loses its "bcd" without an
    // error.
    const std::string longest(2047, 'a');
    writeWholeFile(m_path, "[S]\r\nExact=" + longest + "\r\nLonger=" + longest +
                               "bcd\r\nQuoted=\"" + longest + "\"\r\n");
    EXPECT_EQ(m_profile.readString("S", "Exact"), longest);
    EXPECT_EQ(m_profile.readString("S", "Longer"), longest);
    EXPECT_EQ(m_profile.readString("S", "Quoted"), longest);
}

TEST_F(PrivateProfileTest, MissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite) {
    // Reading must not create the file, which the next check confirms.
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), std::nullopt);
    EXPECT_FALSE(fileExists(m_path));

    // Under this mask a file created with the usual 0666 would end up as 0644, so the 0600 checked
    // below can only come from a mode that the write asks for itself. The mask belongs to the
    // whole process and is put back for the other tests.
    const mode_t savedMask = ::umask(022);
    m_profile.writeString("Preferences", "AlertText", "Hi");
    ::umask(savedMask);

    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\r\nAlertText=Hi\r\n");
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), "Hi");
    // The settings are the user's alone.
    struct stat status {};
    ASSERT_EQ(::stat(m_path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

// Mixed line ends, uneven spacing, a lower-case key, a quoted value, a blank separator line and an
// unfinished last line are all things that a careless rewrite would tidy up.
const std::string HandEditedFile =
    "; my settings\n"
    "[Preferences]\r\n"
    "WindowPosition = 0 \n"
    "  alerttext=\"old\"\r\n"
    "WavFile=ding.wav\r\n"
    "\r\n"
    "[Category]\r\n"
    "Cats=1";

TEST_F(PrivateProfileTest, ReplacesAValueInPlaceKeepingEveryOtherByte) {
    writeWholeFile(m_path, HandEditedFile);

    // The whole line is rebuilt from the caller's spelling, so the indented alerttext="old"
    // becomes AlertText=new, without indent or quotes but with its CR LF. The last line had no
    // line end and gets none. The header keeps its own spelling although the next call asks for
    // CATEGORY.
    m_profile.writeString("Preferences", "AlertText", "new");
    m_profile.writeString("CATEGORY", "Cats", "2");

    EXPECT_EQ(readWholeFile(m_path),
              "; my settings\n"
              "[Preferences]\r\n"
              "WindowPosition = 0 \n"
              "AlertText=new\r\n"
              "WavFile=ding.wav\r\n"
              "\r\n"
              "[Category]\r\n"
              "Cats=2");
}

// A line without "=" names a key without a value: it reads as missing, and a write of that key
// replaces the line, as the system's profile functions do.
TEST_F(PrivateProfileTest, ALineWithoutEqualsSignIsAKeyWithoutValue) {
    writeWholeFile(m_path, "[s]\r\n Flag \r\n; Note\r\nj=w\r\n");
    EXPECT_EQ(m_profile.readString("s", "Flag"), std::nullopt);
    EXPECT_EQ(m_profile.readSection("s"),
              (std::vector<std::pair<std::string, std::string>>{{"j", "w"}}));

    m_profile.writeString("s", "flag", "1");
    // A comment is not a key without a value, even if its text equals the key asked for. The
    // comment line stays, and a new line is added at the end of the section.
    m_profile.writeString("s", "; Note", "2");

    EXPECT_EQ(readWholeFile(m_path), "[s]\r\nflag=1\r\n; Note\r\nj=w\r\n; Note=2\r\n");
}

TEST_F(PrivateProfileTest, AddsANewKeyAtTheEndOfItsSection) {
    writeWholeFile(m_path, HandEditedFile);

    // The new line goes before the blank line that separates the sections, not after it. In the
    // last section, Cats=1 had no line end and must get one first, or 2=Family would run on in the
    // same line.
    m_profile.writeString("Preferences", "SortPrefer", "3");
    m_profile.writeString("Category", "2", "Family");

    EXPECT_EQ(readWholeFile(m_path),
              "; my settings\n"
              "[Preferences]\r\n"
              "WindowPosition = 0 \n"
              "  alerttext=\"old\"\r\n"
              "WavFile=ding.wav\r\n"
              "SortPrefer=3\r\n"
              "\r\n"
              "[Category]\r\n"
              "Cats=1\r\n"
              "2=Family\r\n");
}

// A file in the code page of Windows programs reads as text and stays in that code page; a value
// it cannot hold is refused rather than written in another encoding.
TEST_F(PrivateProfileTest, AFileInTheWindowsCodePageIsWrittenBackInIt) {
    // The byte D6 followed by an ASCII letter is not valid UTF-8, so the file counts as code page
    // text. Callers still pass and receive UTF-8: the letter given below as C3 BC reaches the disk
    // as the single byte FC.
    const std::string windows = "[Category]\r\nCats=2\r\n2=\xD6sterreich\r\n";
    writeWholeFile(m_path, windows);
    EXPECT_EQ(m_profile.readString("Category", "2"), "\xC3\x96sterreich");

    m_profile.writeString("Category", "3", "Z\xC3\xBCrich");
    const std::string written = windows + "3=Z\xFCrich\r\n";
    EXPECT_EQ(readWholeFile(m_path), written);

    EXPECT_THROW(m_profile.writeString("Category", "4", "\xE6\x97\xA5"), FileError);
    EXPECT_EQ(readWholeFile(m_path), written);
    // The refused write must leave no trace in memory either: the value stored before it still
    // reads back.
    EXPECT_EQ(m_profile.readString("Category", "3"), "Z\xC3\xBCrich");
}

// Added lines end as most lines of the file do, CR LF where as many end so.
TEST_F(PrivateProfileTest, AddedLinesEndAsTheFilesLinesDo) {
    struct Case {
        std::string before;
        std::string after;
    };
    // One LF against one CR LF is a tie and gives CR LF, while two LF against one CR LF give LF. A
    // lone header without a line end and an empty file tie at none each, so they also get CR LF.
    const Case cases[] = {
        {"[Preferences]\nAlertDate=1\n", "[Preferences]\nAlertDate=1\nSortPrefer=3\n"},
        {"[Preferences]\r\nAlertDate=1\r\n", "[Preferences]\r\nAlertDate=1\r\nSortPrefer=3\r\n"},
        {"[Preferences]\nAlertDate=1\r\n", "[Preferences]\nAlertDate=1\r\nSortPrefer=3\r\n"},
        {"[Preferences]\nX=1\nAlertDate=1\r\n",
         "[Preferences]\nX=1\nAlertDate=1\r\nSortPrefer=3\n"},
        {"[Preferences]", "[Preferences]\r\nSortPrefer=3\r\n"},
        {"", "[Preferences]\r\nSortPrefer=3\r\n"},
    };
    for (const Case& c : cases) {
        writeWholeFile(m_path, c.before);
        m_profile.writeString("Preferences", "SortPrefer", "3");
        EXPECT_EQ(readWholeFile(m_path), c.after) << c.before;
    }
}

TEST_F(PrivateProfileTest, AddsAMissingSectionAtTheEndOfTheFile) {
    writeWholeFile(m_path, "[Preferences]\nAlertDate=1");

    // The only line end in the file is LF, so LF completes the unfinished AlertDate line and ends
    // both added lines.
    m_profile.writeString("Category", "Cats", "2");

    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\nAlertDate=1\n[Category]\nCats=2\n");
    EXPECT_EQ(m_profile.readString("Category", "Cats"), "2");
    EXPECT_EQ(m_profile.readString("Preferences", "AlertDate"), "1");
}

TEST_F(PrivateProfileTest, DeleteRemovesOnlyTheKeysLine) {
    writeWholeFile(m_path, HandEditedFile);

    // The line goes together with its line end, so no blank line is left in its place. Section and
    // key match in any letter case, and true reports that a line was removed.
    EXPECT_TRUE(m_profile.deleteKey("preferences", "ALERTTEXT"));

    EXPECT_EQ(readWholeFile(m_path),
              "; my settings\n"
              "[Preferences]\r\n"
              "WindowPosition = 0 \n"
              "WavFile=ding.wav\r\n"
              "\r\n"
              "[Category]\r\n"
              "Cats=1");
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), std::nullopt);
}

TEST_F(PrivateProfileTest, DeleteOfAMissingKeyChangesNothing) {
    EXPECT_FALSE(m_profile.deleteKey("Category", "2"));
    EXPECT_FALSE(fileExists(m_path));

    writeWholeFile(m_path, HandEditedFile);
    EXPECT_FALSE(m_profile.deleteKey("Category", "2"));
    // Cats exists in Category only. The search has to stop at the next header, or this call would
    // remove a key of another section.
    EXPECT_FALSE(m_profile.deleteKey("Preferences", "Cats"));
    EXPECT_EQ(readWholeFile(m_path), HandEditedFile);
}

TEST_F(PrivateProfileTest, WriteIntoAMissingFolderFailsWithThePath) {
    const std::string path = m_dir.file("missing/Tervalo.INI");
    PrivateProfile profile(path);
    try {
        profile.writeString("Preferences", "AlertDate", "1");
        // FAIL() records the failure and returns; it throws nothing here, so the catch below
        // cannot hide it.
        FAIL() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + path + "\nNo such file or directory");
    }
    // Without a file there is no key to remove, so the answer is a plain false, not the error that
    // a write gives.
    EXPECT_FALSE(profile.deleteKey("Preferences", "AlertDate"));
}

TEST_F(PrivateProfileTest, FailedWriteKeepsEarlierValues) {
    m_profile.writeString("Preferences", "AlertText", "kept");
    const std::string before = readWholeFile(m_path);
    {
        FailingRename failing;
        EXPECT_THROW(m_profile.writeString("Preferences", "AlertText", "lost"), FileError);
        EXPECT_THROW(m_profile.writeString("Category", "Cats", "2"), FileError);
        // Outside a batch, a failed delete is reported by false, where writeString throws. The
        // result is thus the same for a missing key and for a file that could not be replaced.
        EXPECT_FALSE(m_profile.deleteKey("Preferences", "AlertText"));
    }
    EXPECT_EQ(readWholeFile(m_path), before);
    // Nothing but the settings file may remain, so whatever the failed replace had prepared under
    // another name must have been removed.
    EXPECT_EQ(filesIn(m_dir.path()), std::vector<std::string>{"Tervalo.INI"});
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), "kept");
}

// Makes every write of file content fail with a full disk while it lives.
class FullDisk {
public:
    FullDisk() : m_saved(fileSystemCalls()) {
        // No byte is accepted, and errno is set as the real call would do, because the second line
        // of the error message is taken from it.
        fileSystemCalls().write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
    }
    ~FullDisk() { fileSystemCalls() = m_saved; }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    FileSystemCalls m_saved;
};

// Turns the outcome of a write into text that a test can compare at once. The placeholder equals
// no expected message, so a write that wrongly succeeds fails the comparison. The value 300 must
// differ from what the calling tests store, since a write that changes nothing does not touch the
// file and raises no error.
std::string writeError(PrivateProfile& profile) {
    try {
        profile.writeString("Preferences", "WindowWidth", "300");
    } catch (const FileError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST_F(PrivateProfileTest, AFailedWriteGivesTheReasonOnASecondLine) {
    m_profile.writeString("Preferences", "WindowWidth", "200");
    {
        FullDisk full;
        EXPECT_EQ(writeError(m_profile),
                  "Unable to write to " + m_path + "\nNo space left on device");
    }
    ::chmod(m_path.c_str(), 0444);
    // Replacing a file by renaming another over it needs write permission on the folder alone, so
    // the refusal of a read-only file has to come from a look at the file itself.
    EXPECT_EQ(writeError(m_profile), "Unable to write to " + m_path + "\nPermission denied");
    EXPECT_EQ(m_profile.readString("Preferences", "WindowWidth"), "200");
}

// A settings file that cannot be read reads as empty, so every read gives its default, and a
// write fails with the usual message rather than replace what it could not read.
TEST_F(PrivateProfileTest, AFolderInPlaceOfTheFileReadsAsEmptyAndRefusesWrites) {
    // On Linux a folder can be opened for reading and only the read fails, so a successful open
    // does not prove that there is a file to parse.
    std::filesystem::create_directory(m_path);
    writeWholeFile(m_path + "/[Preferences]", "WindowWidth=1");
    EXPECT_EQ(m_profile.readString("Preferences", "WindowWidth"), std::nullopt);
    EXPECT_EQ(m_profile.readSection("Preferences").size(), 0U);
    EXPECT_EQ(writeError(m_profile), "Unable to write to " + m_path + "\nIs a directory");
    EXPECT_FALSE(m_profile.deleteKey("Preferences", "WindowWidth"));
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
}

// A file whose reading fails half way (here the test's own memory at address 0, which reads as
// an I/O error like a bad disk block) must not be replaced by the one value being written.
TEST_F(PrivateProfileTest, AFileWhoseReadFailsIsNeverOverwritten) {
    // Here the open succeeds and the read fails, which must not be taken for a missing file: a
    // missing one is created by the first write, whereas this one has contents that the write
    // would lose. The link belongs to the user, so it is followed.
    std::filesystem::create_symlink("/proc/self/mem", m_path);
    EXPECT_EQ(m_profile.readString("Preferences", "WindowWidth"), std::nullopt);
    EXPECT_EQ(writeError(m_profile), "Unable to write to " + m_path + "\nInput/output error");
}

// The settings file must not be read or written through a link that another user planted; a
// link of the user's own is followed.
TEST_F(PrivateProfileTest, ALinkOfAnotherUserIsNeitherReadNorWritten) {
    TempDir elsewhere;
    const std::string notes = elsewhere.file("notes");
    writeWholeFile(notes, "[Preferences]\r\nWindowWidth=777\r\n");
    std::filesystem::create_symlink(notes, m_path);
    // The link still has the user's own ownership here, so the value comes through it. This shows
    // that the later refusal depends on the owner and not on the link as such.
    EXPECT_EQ(m_profile.readString("Preferences", "WindowWidth"), "777");
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the link to another user";
    }
    // lchown changes the link itself, where chown would follow it and give away the notes file.
    // The -1 leaves the group as it is.
    ASSERT_EQ(::lchown(m_path.c_str(), 65534, -1), 0);
    EXPECT_EQ(m_profile.readString("Preferences", "WindowWidth"), std::nullopt);
    EXPECT_EQ(writeError(m_profile), "Unable to write to " + m_path + "\nCannot follow \"" +
                                         m_path + "\": it is a link that is not yours");
    EXPECT_EQ(readWholeFile(notes), "[Preferences]\r\nWindowWidth=777\r\n");
}

TEST_F(PrivateProfileTest, AWriteThatChangesNothingLeavesTheFileAlone) {
    writeWholeFile(m_path, "[Preferences]\r\nWindowWidth = 263 \r\nAlertText=\"hi\"\r\n");
    const std::string before = readWholeFile(m_path);
    // While this lives, an attempt to replace the file throws, so a call that does not throw shows
    // that no replace was tried. Stored and new value are compared as they read: "WindowWidth =
    // 263 " equals 263 and "hi" in quotes equals hi, but Hi differs from hi.
    FailingRename failing;
    EXPECT_NO_THROW(m_profile.writeString("preferences", "windowwidth", "263"));
    EXPECT_NO_THROW(m_profile.writeString("Preferences", "AlertText", "hi"));
    EXPECT_THROW(m_profile.writeString("Preferences", "AlertText", "Hi"), FileError);
    EXPECT_EQ(readWholeFile(m_path), before);
}

TEST_F(PrivateProfileTest, AHandEditIsSeenAtTheNextRead) {
    writeWholeFile(m_path, "[Preferences]\r\nSortPrefer=2\r\n");
    // This read gives the profile a chance to keep the parsed file, so the next one shows whether
    // it would wrongly answer 3 with the old 2.
    EXPECT_EQ(m_profile.readString("Preferences", "SortPrefer"), "2");
    // The same size, at once: the time stamps may well be the same too.
    writeWholeFile(m_path, "[Preferences]\r\nSortPrefer=3\r\n");
    EXPECT_EQ(m_profile.readString("Preferences", "SortPrefer"), "3");
    ::unlink(m_path.c_str());
    EXPECT_EQ(m_profile.readString("Preferences", "SortPrefer"), std::nullopt);
}

// A large file that has settled is parsed once and then read from memory until it changes: a
// full parse at every read makes these reads take many seconds.
TEST_F(PrivateProfileTest, ManyReadsOfALargeSettledFileAreQuick) {
    std::string text = "[Preferences]\r\n";
    for (int key = 0; key < 100'000; ++key) {
        text += "Key" + std::to_string(key) + "=" + std::to_string(key) + "\r\n";
    }
    writeWholeFile(m_path, text + "[Category]\r\nCats=1\r\n");
    // Files changed within the last few seconds are read again at every read.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    // The first read after the pause may parse the whole file, so it is done before the clock
    // starts.
    EXPECT_EQ(m_profile.readString("Preferences", "Key99999"), "99999");

    const auto start = std::chrono::steady_clock::now();
    // The keys run from Key0 to Key99900 in steps of 100, so they are spread over the whole
    // section. A thousand reads in under two seconds leave about 2 ms for each, which a parse of
    // 100,000 lines every time would exceed.
    for (int read = 0; read < 1000; ++read) {
        ASSERT_EQ(m_profile.readString("Preferences", "Key" + std::to_string(read * 100)),
                  std::to_string(read * 100));
    }
    EXPECT_EQ(m_profile.readString("category", "CATS"), "1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // What is kept in memory must be dropped once the settled file changes, including keys whose
    // section has gone.
    writeWholeFile(m_path, "[Category]\r\nCats=2\r\n");
    EXPECT_EQ(m_profile.readString("Category", "Cats"), "2");
    EXPECT_EQ(m_profile.readString("Preferences", "Key0"), std::nullopt);
}

TEST_F(PrivateProfileTest, ReadSectionListsEachKeyOnceInFileOrder) {
    // SampleFile ends without a line end, so the added text starts with one to keep 5=Home off the
    // 3=Work line. The repeated key 2 keeps its first value, Family, and the second category
    // section adds nothing, so 6 is not listed.
    writeWholeFile(m_path, SampleFile + "\n5=Home\n2=Again\n[category]\n6=Other\n");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(m_profile.readSection("CATEGORY"),
              (Entries{{"Cats", "3"}, {"2", "Family"}, {"3", "Work"}, {"5", "Home"}}));
    EXPECT_EQ(m_profile.readSection("Colours"), Entries{});
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string afterWrite;
};

void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

// A text of ASCII characters in UTF-16, without a mark.
std::string utf16(const std::string& text, bool bigEndian) {
    std::string bytes;
    // Each ASCII character becomes one two-byte unit: 'K' gives 4B 00 in little-endian order and
    // 00 4B in big-endian order. The strings are built from character lists because a NUL in a
    // plain literal would end the text.
    for (const char c : text) {
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return bytes;
}

class PrivateProfileEncodingTest : public PrivateProfileTest,
                                   public testing::WithParamInterface<EncodingCase> {};

TEST_P(PrivateProfileEncodingTest, ReadsTheFileAndWritesItBackInItsEncoding) {
    writeWholeFile(m_path, GetParam().bytes);
    EXPECT_TRUE(m_profile.readString("Preferences", "CheckAndExit") == "1");
    m_profile.writeString("Preferences", "CheckAndExit", "0");
    // The value holds a Latin letter and a character beyond U+FFFF. In UTF-16 the second takes two
    // units, so this write also checks that a surrogate pair survives encoding and reading back.
    m_profile.writeString("Category", "2", "Caf\xC3\xA9 \xF0\x9F\x8E\x82");
    EXPECT_EQ(readWholeFile(m_path), GetParam().afterWrite);
    EXPECT_EQ(m_profile.readString("Category", "2"), "Caf\xC3\xA9 \xF0\x9F\x8E\x82");
}

const std::string Before = "[Preferences]\r\nCheckAndExit=1\r\n";
// The text stops after "Caf" so that each case can spell the rest of the value in the bytes of its
// own encoding.
const std::string After = "[Preferences]\r\nCheckAndExit=0\r\n[Category]\r\n2=Caf";
const std::string AfterEnd = "\r\n";

// U+1F382 is the pair D83C DF82, written 3C D8 82 DF in little-endian order and D8 3C DF 82 in
// big-endian order. The literals with NUL bytes pass their length of 4, since they would otherwise
// be cut at the first NUL. A file without a mark must come back without one.
INSTANTIATE_TEST_SUITE_P(
    Marks, PrivateProfileEncodingTest,
    testing::Values(EncodingCase{"Utf8", Before, After + "\xC3\xA9 \xF0\x9F\x8E\x82" + AfterEnd},
                    EncodingCase{"Utf8WithMark", "\xEF\xBB\xBF" + Before,
                                 "\xEF\xBB\xBF" + After + "\xC3\xA9 \xF0\x9F\x8E\x82" + AfterEnd},
                    EncodingCase{"Utf16LittleEndian", "\xFF\xFE" + utf16(Before, false),
                                 "\xFF\xFE" + utf16(After, false) + std::string("\xE9\0 \0", 4) +
                                     "\x3C\xD8\x82\xDF" + utf16(AfterEnd, false)},
                    EncodingCase{"Utf16BigEndian", "\xFE\xFF" + utf16(Before, true),
                                 "\xFE\xFF" + utf16(After, true) + std::string("\0\xE9\0 ", 4) +
                                     "\xD8\x3C\xDF\x82" + utf16(AfterEnd, true)},
                    EncodingCase{"Utf16LittleEndianWithoutMark", utf16(Before, false),
                                 utf16(After, false) + std::string("\xE9\0 \0", 4) +
                                     "\x3C\xD8\x82\xDF" + utf16(AfterEnd, false)},
                    EncodingCase{"Utf16BigEndianWithoutMark", utf16(Before, true),
                                 utf16(After, true) + std::string("\0\xE9\0 ", 4) +
                                     "\xD8\x3C\xDF\x82" + utf16(AfterEnd, true)}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

}  // namespace

TEST_F(PrivateProfileTest, BatchWritesOnceAndKeepsTheFileWhenItFails) {
    writeWholeFile(m_path, HandEditedFile);
    // Inside the batch, reads see the pending changes while the disk keeps the old bytes. The file
    // is replaced after the callable has returned.
    m_profile.batch([&] {
        m_profile.writeString("Category", "Cats", "2");
        m_profile.writeString("Category", "2", "Work");
        EXPECT_EQ(readWholeFile(m_path), HandEditedFile);  // nothing on disk yet
        EXPECT_EQ(m_profile.readString("Category", "2"), "Work");
        EXPECT_TRUE(m_profile.deleteKey("Preferences", "WavFile"));
    });
    const std::string written = readWholeFile(m_path);
    EXPECT_EQ(written,
              "; my settings\n[Preferences]\r\nWindowPosition = 0 \n  alerttext=\"old\"\r\n\r\n"
              "[Category]\r\nCats=2\r\n2=Work\r\n");

    // An exception from the callable passes through and discards the pending changes: Cats=1
    // reaches neither the file nor the later read, which still gives 2.
    EXPECT_THROW(m_profile.batch([&] {
        m_profile.writeString("Category", "Cats", "1");
        throw FileError("Unable to write to record");
    }),
                 FileError);
    {
        FailingRename failing;
        // On its own a failed delete returns false, but in a batch the file is written only at the
        // end, so the failure comes out of batch() as an exception.
        EXPECT_THROW(m_profile.batch([&] { m_profile.deleteKey("Category", "2"); }), FileError);
    }
    EXPECT_EQ(readWholeFile(m_path), written);
    EXPECT_EQ(m_profile.readString("Category", "Cats"), "2");
}
