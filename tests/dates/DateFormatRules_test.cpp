/*
 * Checks how date formats are derived from C library forms and adjusted for use as the short date
 * format. A strftime form is first turned into a pattern of day, month and year letters, then its
 * year is widened to four digits, and the separator is read from the result. Most checks run over
 * tables of input and expected text, and a failing row prints its input.
 */
#include "dates/DateFormatRules.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dates/DateText.h"

namespace {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// Three or more letters in a row, as in "MMM" or "ddd", stand for a name; one or two stand for a
// number.
TEST(DateFormatRulesTest, TellsFormatsThatNameTheMonthOrWeekday) {
    EXPECT_TRUE(namesMonthOrWeekday("dd-MMM-yyyy"));
    EXPECT_TRUE(namesMonthOrWeekday("d MMMM yyyy"));
    EXPECT_TRUE(namesMonthOrWeekday("ddd d/M/yy"));
    EXPECT_FALSE(namesMonthOrWeekday("dd/MM/yyyy"));
    EXPECT_FALSE(namesMonthOrWeekday("M/d/yy"));
    EXPECT_FALSE(namesMonthOrWeekday("yyyy-MM-dd"));
}

TEST(DateFormatRulesTest, TurnsCLibraryFormsIntoFormats) {
    const TextPairs cases = {
        {"%d/%m/%Y", "dd/MM/yyyy"},
        {"%m/%d/%y", "MM/dd/yy"},
        {"%d.%m.%Y", "dd.MM.yyyy"},
        {"%e/%m/%Y", "d/MM/yyyy"},
        {"%D", "MM/dd/yy"},
        {"%F", "yyyy-MM-dd"},
        {"%Y. %m. %d.", "yyyy. MM. dd."},
        // Era and alternative-digit modifiers name the same fields.
        {"%Ey/%Om/%Od", "yy/MM/dd"},
        // Other conversions leave with the text that joins them to the rest, or with the
        // whole tail after the last field.
        {"%a %d/%m/%Y", "dd/MM/yyyy"},
        {"%d/%m/%Y %a", "dd/MM/yyyy"},
        {"%d/%m/%Y, %A.", "dd/MM/yyyy"},
        {"%d/%m/%Y (%a)", "dd/MM/yyyy"},
        {"%d/%a/%m/%Y", "dd/MM/yyyy"},
        // Letters of the joining text are quoted; "%%" is a percent sign.
        {"%d de %m de %Y", "dd 'de' MM 'de' yyyy"},
        {"%d%%%m", "dd%MM"},
        {"", ""},
    };
    for (const auto& [form, expected] : cases) {
        EXPECT_EQ(formatFromStrftime(form), expected) << form;
    }
}

TEST(DateFormatRulesTest, QuotedLettersAreWrittenAsTheyStand) {
    // Unquoted, the "d" of "de" would be read as the day, giving "05 5e 03 5e 2024".
    const std::string format = formatFromStrftime("%d de %m de %Y");
    EXPECT_EQ(formatDate({2024, 3, 5}, format, '/'), "05 de 03 de 2024");
}

TEST(DateFormatRulesTest, WidensShortYearsOnly) {
    // One or two year letters become four, while three stay as they are. Quoted letters are
    // skipped: in "dd 'yy' MM/yy" only the last pair grows.
    const TextPairs cases = {
        {"dd/MM/yy", "dd/MM/yyyy"},           {"yy-MM-dd", "yyyy-MM-dd"}, {"d.M.y", "d.M.yyyy"},
        {"dd/MM/yyyy", "dd/MM/yyyy"},         {"dd/MM/yyy", "dd/MM/yyy"}, {"dd/MM", "dd/MM"},
        {"dd 'yy' MM/yy", "dd 'yy' MM/yyyy"},
    };
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(withFourDigitYear(format), expected) << format;
    }
}

TEST(DateFormatRulesTest, ShortDateFormatTakesItsSeparatorFromTheWidenedFormat) {
    const ShortDateFormat dotted = shortDateFormatFor("d.M.yy");
    EXPECT_EQ(dotted.format, "d.M.yyyy");
    EXPECT_EQ(dotted.separator, '.');

    // The whole chain: "%F" gives "yyyy-MM-dd", which needs no widening, and its first character
    // that is no format letter is "-".
    const ShortDateFormat fromCLibrary = shortDateFormatFor(formatFromStrftime("%F"));
    EXPECT_EQ(fromCLibrary.format, "yyyy-MM-dd");
    EXPECT_EQ(fromCLibrary.separator, '-');

    // A year-first short form keeps its separator after widening.
    EXPECT_EQ(shortDateFormatFor("yy/MM/dd").separator, '/');
}

}  // namespace
