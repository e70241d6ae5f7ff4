/*
 * Runs the list conversion that precedes a command against real files in a temporary folder. The
 * call has two outcomes: it returns a message, empty when nothing was converted, or it throws a
 * FileError that names the list. The fixture's refusal() turns the second outcome into a string,
 * so one table of cases can check both the wording and that the list stayed as it was.
 */
#include "store/CommandListCheck.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/ShownPath.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/DiskRoom.h"
#include "store/RecordBytes.h"
#include "store/ReminderListErrors.h"
#include "support/InQuotes.h"
#include "support/TempDir.h"

namespace {

// One name line and one date line, without the two further fields a record has; the conversion
// fills those in as 18 and All.
const std::string OldList = "Anna\r\n12/03/1970\r\n";

class CommandListCheckTest : public testing::Test {
protected:
    std::string dataFile() const { return m_dir.file("Tervalo.DAT"); }
    // The message of the refusal, empty when the check let the command go on.
    std::string refusal() const {
        // Only a FileError counts as a refusal; an exception of another type leaves this method
        // and fails the test.
        try {
            convertListBeforeCommand(m_dir.path());
        } catch (const FileError& error) {
            return error.what();
        }
        return {};
    }

    TempDir m_dir;
};

TEST_F(CommandListCheckTest, ConvertsAnOldListAndTellsItInTerminalLines) {
    writeWholeFile(dataFile(), OldList);
    EXPECT_EQ(convertListBeforeCommand(m_dir.path()),
              "Database was converted to new format\n\nThe old list was kept as " +
                  inQuotes(shownPath(m_dir.file("Tervalo.DAT.txt"))) + ".");
    EXPECT_EQ(readWholeFile(dataFile()), recordBytes("Anna", "12/03/1970|18|All"));
    // Records, a missing list and an empty one go on without a word.
    EXPECT_EQ(convertListBeforeCommand(m_dir.path()), "");
    writeWholeFile(dataFile(), "");
    EXPECT_EQ(convertListBeforeCommand(m_dir.path()), "");
}

TEST_F(CommandListCheckTest, RefusesATextThatStaysATextNamingTheFile) {
    struct Case {
        const char* what;
        std::string content;
        std::string subVersion;
        std::size_t diskRoom;
    };
    // The second and third case have disk room to spare, so the refusal there comes from the text
    // itself or from the stored SubVersion.
    const Case cases[] = {
        {"a full disk", OldList, "1", 0},
        {"no list", "BEGIN:VCARD\nFN:Anna\nEND:VCARD\n", "1", 1'000'000},
        {"a list the settings call converted", OldList, "3", 1'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeWholeFile(dataFile(), c.content);
        SettingsFile(m_dir.file("Tervalo.INI"))
            .WriteString(settings::Preferences, settings::SubVersion, c.subVersion);
        std::string message;
        {
            const DiskRoom disk(c.diskRoom);
            message = refusal();
        }
        // An empty message fails here too, so this line also proves that the command was refused.
        EXPECT_NE(message.find(inQuotes(shownPath(dataFile()))), std::string::npos) << message;
        EXPECT_EQ(message.find('\r'), std::string::npos) << message;
        EXPECT_EQ(readWholeFile(dataFile()), c.content);
        EXPECT_EQ(filesIn(m_dir.path()), (std::vector<std::string>{"Tervalo.DAT", "Tervalo.INI"}));
    }
}

}  // namespace
