// The Windows side of the platform layer on the system's own calls, under wine.

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "platform/Autostart.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileIdentity.h"
#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "platform/FileSystemCalls.h"
#include "platform/KeyCollator.h"
#include "platform/LegacyCodePage.h"
#include "platform/ProgramFileVersion.h"
#include "platform/ShownPath.h"
#include "platform/SingleInstanceLock.h"
#include "platform/windows/WideText.h"
#include "support/TempDir.h"

namespace {

// The string is compared exactly, so a new version number in the program's resource has to be
// entered here too.
TEST(WindowsVersionResource, IsReadFromTheProgramFile) {
    EXPECT_EQ(GetFileVersionText(TERVALO_BINARY), "1.1.3.0");
}

// A missing file gives the same empty string as one without the resource, so the result alone does
// not tell them apart.
TEST(WindowsVersionResource, IsEmptyForAFileWithoutOne) {
    TempDir dir;
    writeWholeFile(dir.file("plain.exe"), "MZ not a program");
    EXPECT_EQ(GetFileVersionText(dir.file("plain.exe")), "");
    EXPECT_EQ(GetFileVersionText(dir.file("missing.exe")), "");
}

// The program's own paths use forward slashes and are converted for display. The file error
// message must also put the path in double quotes.
TEST(WindowsMessages, ShowPathsWithTheSystemSeparators) {
    EXPECT_EQ(shownPath("C:/ro/Tervalo.INI"), "C:\\ro\\Tervalo.INI");
    EXPECT_NE(fileErrorMessage("open", "C:/ro/Tervalo.INI", EACCES).find("\"C:\\ro\\Tervalo.INI\""),
              std::string::npos);
    EXPECT_NE(unableToWriteMessage("C:/ro/Tervalo.INI").find("C:\\ro\\Tervalo.INI"),
              std::string::npos);
}

// Settings files of Windows programs are read in the ANSI code page (Windows-1252 where the
// system's is UTF-8); a character it has no byte for is refused, not given a look-alike.
TEST(WindowsLegacyCodePage, IsTheAnsiCodePage) {
    // The byte values below hold for Windows-1252, so a system with another ANSI code page skips
    // the test.
    const UINT ansi = ::GetACP();
    if (ansi != 1252 && ansi != CP_UTF8) {
        GTEST_SKIP() << "the ANSI code page is " << ansi;
    }
    EXPECT_EQ(legacyCodePageToUtf8("\xD6sterreich \x80"), "\xC3\x96sterreich \xE2\x82\xAC");
    EXPECT_EQ(utf8ToLegacyCodePage("\xC3\x96sterreich \xE2\x82\xAC"), "\xD6sterreich \x80");
    // U+0100 is the look-alike case: a best-fit conversion would turn it into a plain A. U+65E5
    // has no near match at all. Both must give nullopt.
    EXPECT_EQ(utf8ToLegacyCodePage("\xC4\x80"), std::nullopt);
    EXPECT_EQ(utf8ToLegacyCodePage("\xE6\x97\xA5"), std::nullopt);
}

// Both locks belong to one thread, which may take a Windows mutex it already owns again. Waiting
// for ownership would therefore let the second in; the refusal has to come from the name being in
// use.
TEST(WindowsSingleInstance, TheNamedMutexIsHeldOncePerSession) {
    SingleInstanceLock first;
    ASSERT_EQ(first.acquire("TervaloWineTest"), SingleInstanceLock::Result::Acquired);
    {
        SingleInstanceLock second;
        EXPECT_EQ(second.acquire("TervaloWineTest"), SingleInstanceLock::Result::HeldElsewhere);
    }
    SingleInstanceLock other;
    EXPECT_EQ(other.acquire("TervaloWineTestOther"), SingleInstanceLock::Result::Acquired);
}

// No release is called: leaving the inner scope destroys the holder, and that alone must free the
// name.
TEST(WindowsSingleInstance, IsFreeAgainOnceTheHolderEnds) {
    {
        SingleInstanceLock held;
        ASSERT_EQ(held.acquire("TervaloWineTestEnds"), SingleInstanceLock::Result::Acquired);
    }
    SingleInstanceLock next;
    EXPECT_EQ(next.acquire("TervaloWineTestEnds"), SingleInstanceLock::Result::Acquired);
}

std::wstring runValue() {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    const LSTATUS status =
        ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                       L"Tervalo", RRF_RT_REG_SZ, nullptr, data, &size);
    return status == ERROR_SUCCESS ? data : L"<none>";
}

TEST(WindowsAutostart, TheRunValueHoldsTheQuotedPathAndIsEmptiedWhenOff) {
    writeAutostartEntry("C:/Program Files/Tervalo/tervalo.exe", true);
    EXPECT_EQ(runValue(), L"\"C:\\Program Files\\Tervalo\\tervalo.exe\"");
    writeAutostartEntry("C:/Program Files/Tervalo/tervalo.exe", false);
    EXPECT_EQ(runValue(), L"");
}

TEST(WindowsCollation, OrdersByTheUserLocaleIgnoringLetterCase) {
    const KeyCollator collator;
    EXPECT_LT(collator.compare("apple", "Banana"), 0);
    EXPECT_GT(collator.compare("cherry", "Banana"), 0);
    EXPECT_EQ(collator.compare("anna", "ANNA"), 0);
    EXPECT_LT(collator.compare("", "a"), 0);
    // By bytes the accented letter would sort after F, so this needs the locale's order.
    EXPECT_LT(collator.compare("Émile", "Fred"), 0);
    // Sort keys have to order names the same way compare does, including the empty name coming
    // first.
    EXPECT_LT(collator.sortKey("apple"), collator.sortKey("Banana"));
    EXPECT_EQ(collator.sortKey("anna"), collator.sortKey("ANNA"));
    EXPECT_LT(collator.sortKey(""), collator.sortKey(" "));
    EXPECT_TRUE(equalIgnoringCase("Émile", "éMILE"));
    // Only letter case is ignored; an accent still makes two names different.
    EXPECT_FALSE(equalIgnoringCase("Emile", "Émile"));
}

class WindowsFileReplace : public testing::Test {
protected:
    // Members are initialised in the order they are declared, and each path is built from the one
    // above it, so this order must stay.
    TempDir m_dir;
    // A folder whose name is not in any one code page: only UTF-16 names reach it.
    std::string m_folder = m_dir.file("Grüße Ωμέγα 日本");
    std::string m_file = m_folder + "/Tervalo.INI";

    void SetUp() override { ASSERT_TRUE(::CreateDirectoryW(wideText(m_folder).c_str(), nullptr)); }

    // Lists what is really in the folder, so a leftover scratch file shows up. A failed search
    // gives an empty list.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileW(wideText(m_folder + "/*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            return names;
        }
        // FindFirstFileW has already filled in the first entry, so it is handled before the next
        // is asked for.
        do {
            const std::string name = utf8Text(found.cFileName);
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
        return names;
    }
};

TEST_F(WindowsFileReplace, WritesAndReplacesInAFolderOfAnyName) {
    replaceFileWith(m_file, m_file + ".new", "first");
    replaceFileWith(m_file, m_file + ".new", "second, longer");
    EXPECT_EQ(readFileContent(m_file), "second, longer");
    // The ".new" scratch file must be gone after both the first write and the replacement.
    EXPECT_EQ(entries(), std::vector<std::string>{"Tervalo.INI"});
    EXPECT_EQ(fileKind(m_file), FileKind::Regular);
    EXPECT_EQ(fileIdentityAt(m_file)->size, 14);
}

TEST_F(WindowsFileReplace, AFailedReplaceKeepsTheOldFileAndLeavesNoScratch) {
    replaceFileWith(m_file, m_file + ".new", "old");
    // The call table is shared by the whole process, so a copy is kept and put back before the
    // checks; otherwise later tests would also get the failing rename.
    const FileSystemCalls saved = fileSystemCalls();
    fileSystemCalls().rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    EXPECT_THROW(replaceFileWith(m_file, m_file + ".new", "new"), FileError);
    fileSystemCalls() = saved;
    EXPECT_EQ(fileIdentityAt(m_file)->size, 3);
    EXPECT_EQ(entries(), std::vector<std::string>{"Tervalo.INI"});
}

// The attribute is on the target file, while its folder still accepts new files.
TEST_F(WindowsFileReplace, AReadOnlyFileIsRefused) {
    replaceFileWith(m_file, m_file + ".new", "kept");
    ASSERT_TRUE(::SetFileAttributesW(wideText(m_file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(replaceFileWith(m_file, m_file + ".new", "lost"), FileError);
    ::SetFileAttributesW(wideText(m_file).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(fileIdentityAt(m_file)->size, 4);
}

TEST_F(WindowsFileReplace, NamesTheSameFileWhateverTheLetterCase) {
    replaceFileWith(m_file, m_file + ".new", "x");
    EXPECT_TRUE(writesSameFile(m_file, m_folder + "/tervalo.ini"));
    // Neither of these files exists, so the answer has to come from the names and not from a
    // file's identity.
    EXPECT_TRUE(writesSameFile(m_folder + "/New.txt", m_folder + "/NEW.TXT"));
    EXPECT_FALSE(writesSameFile(m_file, m_folder + "/Tervalo.DAT"));
}

TEST(WindowsDataFolder, AWritableFolderIsTheProgramsOwnButNoSystemFolderIs) {
    TempDir dir;
    EXPECT_TRUE(isOwnProgramFolder(dir.path(), {}));
    EXPECT_TRUE(isOwnProgramFolder(dir.path(), systemProgramFolders()));
    // A folder that is itself on the system list is refused, not just those below it.
    EXPECT_FALSE(isOwnProgramFolder(dir.path(), {dir.path()}));
    EXPECT_FALSE(isOwnProgramFolder(dir.file("missing/"), {}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // the probe file is gone
}

// A per-user installation (%LOCALAPPDATA%\Programs\Tervalo) is the program's own; one below
// Program Files is the machine's, also where the user may write it. A folder whose name only
// begins with a system folder's is not below it.
TEST(WindowsDataFolder, AFolderBelowASystemFolderIsNotTheProgramsOwn) {
    TempDir dir;
    // CreateDirectoryW makes one level at a time, so parents come before their children.
    for (const char* name : {"Programs", "Programs/Tervalo", "Programs/Tervalo/bin", "Programs2"}) {
        ASSERT_TRUE(::CreateDirectoryW(wideText(dir.file(name)).c_str(), nullptr)) << name;
    }
    const std::vector<std::string> system{dir.file("Programs")};
    EXPECT_FALSE(isOwnProgramFolder(dir.file("Programs/Tervalo"), system));
    // Neither the different letter case nor the trailing slash may hide that the folder lies below
    // Programs.
    EXPECT_FALSE(isOwnProgramFolder(dir.file("PROGRAMS/Tervalo/bin/"), system));
    EXPECT_TRUE(isOwnProgramFolder(dir.file("Programs2"), system));
    // "Programs/Terv" is a prefix of the text but not a parent folder, so the match must end at a
    // separator.
    EXPECT_TRUE(isOwnProgramFolder(dir.file("Programs/Tervalo"), {dir.file("Programs/Terv")}));
}

TEST(WindowsDataFolder, TheUsersDataFolderIsInAppData) {
    EXPECT_EQ(userDataFolder("C:/Users/anna/AppData/Roaming", "C:/Users/anna"),
              "C:/Users/anna/AppData/Roaming/Tervalo/");
    // Without the first folder, the path is built from the user's home folder and comes out the
    // same, with its closing slash.
    EXPECT_EQ(userDataFolder(nullptr, "C:/Users/anna"), "C:/Users/anna/AppData/Roaming/Tervalo/");
}

}  // namespace
