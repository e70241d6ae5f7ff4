/*
 * Checks how PrivateProfile reads and edits an INI file, comparing whole files byte for byte after
 * each change. Lookups run over one sample full of odd spellings, and edits start from a
 * hand-edited file with mixed line ends. FailingRename then breaks the last step of a replace, to
 * show that a failed write or batch leaves both the file and the values read back as they were.
 */
#include "platform/PrivateProfile.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "support/TempDir.h"

namespace {

// The members are built in this order because each needs the one before. The profile exists before
// its file does; tests write the file afterwards and still expect lookups to see it.
class PrivateProfileTest : public testing::Test {
protected:
    TempDir m_dir;
    std::string m_path = m_dir.file("Tervalo.INI");
    PrivateProfile m_profile{m_path};
};

// Makes every file replace fail at its last step while it lives.
class FailingRename {
public:
    // Keeps a copy of the whole call table and swaps only rename, so the scratch file is still
    // written for real. The destructor puts the copy back, so tests that follow get the real call
    // even if this one throws.
    FailingRename() : m_saved(fileSystemCalls()) {
        fileSystemCalls().rename = [](const char*, const char*) {
            errno = EIO;
            return -1;
        };
    }
    ~FailingRename() { fileSystemCalls() = m_saved; }
    // A copy would restore the table a second time, possibly undoing a later change.
    FailingRename(const FailingRename&) = delete;
    FailingRename& operator=(const FailingRename&) = delete;

private:
    FileSystemCalls m_saved;
};

// The first Cats stands before any section, so no lookup may find it. The last line has no line
// end and must still be read.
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

// An expected std::nullopt means the key is absent, while "" means it is there with nothing after
// the equals sign.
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

// Blanks around a value go first, then one pair of matching quotes, so blanks inside the quotes
// stay. The unmatched "x' keeps both marks, and a lone quote is no pair. A line splits at its
// first equals sign, so Equation gives a=b.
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
    const std::string longest(2047, 'a');
    // The quoted value is 2049 characters long with its quotes. Getting all 2047 letters back
    // shows that the quotes are removed before the limit is applied; cutting first would leave the
    // opening quote and 2046 letters.
    writeWholeFile(m_path, "[S]\r\nExact=" + longest + "\r\nLonger=" + longest +
                               "bcd\r\nQuoted=\"" + longest + "\"\r\n");
    EXPECT_EQ(m_profile.readString("S", "Exact"), longest);
    EXPECT_EQ(m_profile.readString("S", "Longer"), longest);
    EXPECT_EQ(m_profile.readString("S", "Quoted"), longest);
}

TEST_F(PrivateProfileTest, MissingFileReadsAsEmptyAndIsCreatedByTheFirstWrite) {
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), std::nullopt);
    EXPECT_FALSE(fileExists(m_path));

    m_profile.writeString("Preferences", "AlertText", "Hi");

    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\r\nAlertText=Hi\r\n");
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), "Hi");
}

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

    m_profile.writeString("Preferences", "AlertText", "new");
    m_profile.writeString("CATEGORY", "Cats", "2");

    // The matched line is rewritten whole, with the caller's spelling of the key and without the
    // old indent and quotes, but it keeps its own line end. Cats therefore still ends the file
    // without one, and the [Category] header keeps its spelling although CATEGORY was asked for.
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

TEST_F(PrivateProfileTest, AddsANewKeyAtTheEndOfItsSection) {
    writeWholeFile(m_path, HandEditedFile);

    m_profile.writeString("Preferences", "SortPrefer", "3");
    m_profile.writeString("Category", "2", "Family");

    // SortPrefer goes before the blank line that closes its section, not after it. Cats=1 had no
    // line end and gets one first, or the new key would run on in the same line.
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

TEST_F(PrivateProfileTest, AddsAMissingSectionAtTheEndOfTheFile) {
    writeWholeFile(m_path, "[Preferences]\nAlertDate=1");

    m_profile.writeString("Category", "Cats", "2");

    // The unfinished last line is closed before the header is added; otherwise the file would read
    // AlertDate=1[Category]. The existing bare line feed stays as it was.
    EXPECT_EQ(readWholeFile(m_path), "[Preferences]\nAlertDate=1\r\n[Category]\r\nCats=2\r\n");
    EXPECT_EQ(m_profile.readString("Category", "Cats"), "2");
    EXPECT_EQ(m_profile.readString("Preferences", "AlertDate"), "1");
}

TEST_F(PrivateProfileTest, DeleteRemovesOnlyTheKeysLine) {
    writeWholeFile(m_path, HandEditedFile);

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
    // Cats exists, but in the other section, so a search that ran past the end of Preferences
    // would delete the wrong line.
    EXPECT_FALSE(m_profile.deleteKey("Preferences", "Cats"));
    EXPECT_EQ(readWholeFile(m_path), HandEditedFile);
}

TEST_F(PrivateProfileTest, WriteIntoAMissingFolderFailsWithThePath) {
    const std::string path = m_dir.file("missing/Tervalo.INI");
    PrivateProfile profile(path);
    try {
        profile.writeString("Preferences", "AlertDate", "1");
        FAIL() << "no error raised";
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + path);
    }
    // Unlike a write, a delete here reports false and does not throw: without a file there is no
    // key to remove.
    EXPECT_FALSE(profile.deleteKey("Preferences", "AlertDate"));
}

TEST_F(PrivateProfileTest, FailedWriteKeepsEarlierValues) {
    m_profile.writeString("Preferences", "AlertText", "kept");
    const std::string before = readWholeFile(m_path);
    {
        // The inner block limits the failure to these three calls; the checks after it run with
        // the real rename again.
        FailingRename failing;
        EXPECT_THROW(m_profile.writeString("Preferences", "AlertText", "lost"), FileError);
        EXPECT_THROW(m_profile.writeString("Category", "Cats", "2"), FileError);
        // A delete that cannot reach the disk returns false, where a write throws.
        EXPECT_FALSE(m_profile.deleteKey("Preferences", "AlertText"));
    }
    EXPECT_EQ(readWholeFile(m_path), before);
    // The scratch file must not stay behind after the failed rename.
    EXPECT_FALSE(fileExists(m_path + ".new"));
    EXPECT_EQ(m_profile.readString("Preferences", "AlertText"), "kept");
}

}  // namespace

TEST_F(PrivateProfileTest, BatchWritesOnceAndKeepsTheFileWhenItFails) {
    writeWholeFile(m_path, HandEditedFile);
    // Changes made in the batch are seen at once by reads through the same profile, but reach the
    // disk in one replace when the function returns.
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

    // An exception from the function passes through batch and drops the pending change, so Cats
    // must still read 2 below and not 1.
    EXPECT_THROW(m_profile.batch([&] {
        m_profile.writeString("Category", "Cats", "1");
        throw FileError("Unable to write to record");
    }),
                 FileError);
    {
        FailingRename failing;
        // Inside a batch the replace comes at the end, so its failure is thrown by batch itself,
        // although a single deleteKey would only return false.
        EXPECT_THROW(m_profile.batch([&] { m_profile.deleteKey("Category", "2"); }), FileError);
    }
    EXPECT_EQ(readWholeFile(m_path), written);
    EXPECT_EQ(m_profile.readString("Category", "Cats"), "2");
}
