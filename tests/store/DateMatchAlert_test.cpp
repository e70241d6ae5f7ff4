/*
 * Checks that a stored date counts as today's when day and month agree, and how the alert text is
 * joined. The date is read in the process-wide short date format, so the fixture sets day, month,
 * year order before each of its tests and puts the earlier format back afterwards. A text that
 * cannot be read as a date raises an error instead of counting as no match.
 */
#include "store/DateMatchAlert.h"

#include <gtest/gtest.h>

#include "dates/ShortDateFormat.h"
#include "platform/Errors.h"

namespace {

class DateMatchAlertTest : public testing::Test {
protected:
    DateMatchAlertTest() { shortDateFormat() = {"dd/MM/yyyy", '/'}; }
    ~DateMatchAlertTest() override { shortDateFormat() = m_saved; }

private:
    // Initialised before the constructor body replaces the format, so it holds the one to restore.
    ShortDateFormat m_saved = shortDateFormat();
};

TEST_F(DateMatchAlertTest, MatchesDayAndMonthWhateverTheYear) {
    const CalendarDate twelfthOfMarch{2026, 3, 12};
    EXPECT_TRUE(isDateToday("12/03/1970", twelfthOfMarch));
    EXPECT_TRUE(isDateToday("12/03/2090", twelfthOfMarch));
    // The year may be left out and the month may have one digit.
    EXPECT_TRUE(isDateToday("12/3", twelfthOfMarch));
    EXPECT_FALSE(isDateToday("11/03/1970", twelfthOfMarch));
    EXPECT_FALSE(isDateToday("13/03/1970", twelfthOfMarch));
    EXPECT_FALSE(isDateToday("12/04/1970", twelfthOfMarch));
    // Day and month are read in the format's order, not swapped.
    EXPECT_FALSE(isDateToday("03/12/1970", twelfthOfMarch));
}

TEST_F(DateMatchAlertTest, ReadsTheDateInTheProcessFormat) {
    shortDateFormat() = {"MM/dd/yyyy", '/'};
    EXPECT_TRUE(isDateToday("03/12/1970", {2026, 3, 12}));
    EXPECT_FALSE(isDateToday("12/03/1970", {2026, 3, 12}));
}

TEST_F(DateMatchAlertTest, LeapDayMatchesOnlyOnTheLeapDay) {
    // 2025 has no 29 February, and the reminder then moves neither to 28 February nor to 1 March.
    const std::string leapDay = "29/02/2000";
    EXPECT_TRUE(isDateToday(leapDay, {2024, 2, 29}));
    EXPECT_TRUE(isDateToday(leapDay, {2028, 2, 29}));
    EXPECT_FALSE(isDateToday(leapDay, {2025, 2, 28}));
    EXPECT_FALSE(isDateToday(leapDay, {2025, 3, 1}));
    EXPECT_FALSE(isDateToday(leapDay, {2024, 2, 28}));
    EXPECT_FALSE(isDateToday(leapDay, {2024, 3, 1}));
}

TEST_F(DateMatchAlertTest, ATextThatIsNoDateRaisesTheConversionError) {
    try {
        isDateToday("31/02/1970", {2026, 3, 12});
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'31/02/1970' is not a valid date");
    }
    EXPECT_THROW(isDateToday("", {2026, 3, 12}), ConversionError);
}

TEST(AlertMessageTest, JoinsTextAndNameWithTwoCarriageReturns) {
    EXPECT_EQ(alertMessage("We have a match today !!", "Anna"), "We have a match today !!\r\rAnna");
    EXPECT_EQ(alertMessage("", "Anna"), "\r\rAnna");
}

}  // namespace
