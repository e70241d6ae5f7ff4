/*
 * Checks that the date format is taken from the locale once and then kept in the settings file.
 * pinnedDateFormat returns the stored format, normalised, when it can hold a full date, and
 * otherwise stores and returns the normalised locale format.
 */
#include "settings/PinnedDateFormat.h"

#include <gtest/gtest.h>

#include "settings/SettingKeys.h"
#include "support/TempDir.h"

namespace {

// Written with single letters so that normalising shows: "M/d/yyyy" has to come back as
// "MM/dd/yyyy".
const ShortDateFormat UnitedStates{"M/d/yyyy", '/'};

class PinnedDateFormatTest : public testing::Test {
protected:
    std::string storedText() const {
        // The default text tells a missing key from one stored empty.
        return m_settings.ReadString(settings::Preferences, settings::DateFormat, "(missing)");
    }

    TempDir m_dir;
    SettingsFile m_settings{m_dir.file("Tervalo.INI")};
};

TEST_F(PinnedDateFormatTest, TheFirstRunStoresItsNormalisedLocaleFormat) {
    const ShortDateFormat format = pinnedDateFormat(m_settings, UnitedStates);
    EXPECT_EQ(format.format, "MM/dd/yyyy");
    EXPECT_EQ(format.separator, '/');
    EXPECT_EQ(storedText(), "MM/dd/yyyy");
}

TEST_F(PinnedDateFormatTest, LaterRunsUseTheStoredFormatWhateverTheLocale) {
    // Plays the first run, under another locale; the next call must ignore the locale it is given.
    pinnedDateFormat(m_settings, {"dd.MM.yyyy", '.'});
    const ShortDateFormat format = pinnedDateFormat(m_settings, UnitedStates);
    EXPECT_EQ(format.format, "dd.MM.yyyy");
    EXPECT_EQ(format.separator, '.');
    EXPECT_EQ(storedText(), "dd.MM.yyyy");
}

TEST_F(PinnedDateFormatTest, AHandEditedFormatIsUsedNormalisedAndKeptAsTyped) {
    m_settings.WriteString(settings::Preferences, settings::DateFormat, "yyyy-M-d");
    const ShortDateFormat format = pinnedDateFormat(m_settings, UnitedStates);
    EXPECT_EQ(format.format, "yyyy-MM-dd");
    EXPECT_EQ(format.separator, '-');
    EXPECT_EQ(storedText(), "yyyy-M-d");
}

TEST_F(PinnedDateFormatTest, AValueThatCannotHoldADateIsReplacedByTheLocaleFormat) {
    for (const char* value :
         {"", "hello", "dd-MMM-yyyy", "ddd dd/MM/yyyy", "dd/MM", "MM/yyyy/dd", "dd.MM.yyyy.dd"}) {
        SCOPED_TRACE(value);
        m_settings.WriteString(settings::Preferences, settings::DateFormat, value);
        // Has to come before pinnedDateFormat, which overwrites the unusable value.
        EXPECT_FALSE(storedDateFormat(m_settings));
        EXPECT_EQ(pinnedDateFormat(m_settings, UnitedStates).format, "MM/dd/yyyy");
        EXPECT_EQ(storedText(), "MM/dd/yyyy");
    }
}

}  // namespace
