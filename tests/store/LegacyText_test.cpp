/*
 * Checks how an old plain-text reminder list is taken apart: first into lines, then into pairs of
 * a name and its date line, and last judged on whether enough of those date lines are dates. The
 * byte check and the date check are also tested alone, since a text has to pass them at their
 * exact limits. The tests are tables of cases, and each failure message carries the text or number
 * that tells the case.
 */
#include "store/LegacyText.h"

#include <gtest/gtest.h>

namespace {

struct LinesCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

TEST(LegacyLines, SplitsAtEachLineEndAndStopsAtTheEndOfFileMarker) {
    // LF ends a line and a CR is dropped wherever it stands, so "An\rna\r\r\n" gives "Anna". Byte
    // 1A ends the text when it is the first byte of a line; inside a line it is kept. The literals
    // are split after \x1A where a B or an A follows, as those letters would be read as further
    // hex digits.
    const LinesCase cases[] = {
        {"CR LF", "Anna\r\n12/03/1970\r\n", {"Anna", "12/03/1970"}},
        {"LF alone", "Anna\n12/03/1970\n", {"Anna", "12/03/1970"}},
        {"mixed, last line without end", "Anna\r\n12/03/1970\nBob", {"Anna", "12/03/1970", "Bob"}},
        {"a lone CR is dropped", "An\rna\r\r\n1/2\r", {"Anna", "1/2"}},
        {"marker where a line begins",
         "Anna\r\n1/2\r\n\x1A"
         "Bob\r\n",
         {"Anna", "1/2"}},
        {"marker inside a line stays", "An\x1Ana\r\n", {"An\x1Ana"}},
        {"marker first",
         "\x1A"
         "Anna\r\n",
         {}},
        {"empty lines count", "\r\n\nx", {"", "", "x"}},
        {"nothing", "", {}},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(legacyLines(c.text), c.lines) << c.what;
    }
}

struct PairsCase {
    const char* what;
    std::string text;
    // The date line is compared as it was read, bars included: "02/01/1985|09|Work" stays one
    // string.
    std::vector<std::pair<std::string, std::string>> reminders;
    std::vector<std::string> namesLeftOut;
};

TEST(ReadLegacyText, PairsTheLinesAndLeavesOutNamesWithoutADate) {
    // Pairs go by position, so an empty pair uses up two lines and the next pair stays in step. A
    // date line of blanks counts as none and puts the name among those left out; when the name is
    // empty too, nothing is reported. An empty name with a date is still a reminder.
    const PairsCase cases[] = {
        {"two pairs",
         "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Work\r\n",
         {{"Anna", "12/03/1970"}, {"Bob", "02/01/1985|09|Work"}},
         {}},
        {"trailing empty lines are no pair",
         "Anna\r\n12/03/1970\r\n\r\n\r\n",
         {{"Anna", "12/03/1970"}},
         {}},
        {"a name without its date line",
         "Anna\r\n12/03/1970\r\nBob\r\n",
         {{"Anna", "12/03/1970"}},
         {"Bob"}},
        {"a name whose date line is the trailing empty line",
         "Anna\r\n12/03/1970\r\nBob\r\n\r\n",
         {{"Anna", "12/03/1970"}},
         {"Bob"}},
        {"a blank date line inside the text",
         "Anna\r\n  \r\nBob\r\n1/2/2000\r\n",
         {{"Bob", "1/2/2000"}},
         {"Anna"}},
        {"an empty pair inside the text names nobody",
         "\r\n\r\nBob\r\n1/2/2000\r\n",
         {{"Bob", "1/2/2000"}},
         {}},
        {"an empty name with a date is kept", "\r\n1/2/2000\r\n", {{"", "1/2/2000"}}, {}},
        {"empty text", "", {}, {}},
    };
    for (const PairsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyText read = readLegacyText(c.text);
        // Standard pairs can be compared and printed by the test library without asking either of
        // LegacyReminder.
        std::vector<std::pair<std::string, std::string>> reminders;
        for (const LegacyReminder& reminder : read.reminders) {
            reminders.emplace_back(reminder.name, reminder.dateLine);
        }
        EXPECT_EQ(reminders, c.reminders);
        EXPECT_EQ(read.namesLeftOut, c.namesLeftOut);
    }
}

TEST(IsPlainText, AllowsLineEndsTabsAndTheMarkerButNoOtherControlByte) {
    // The values sit on both sides of each limit: 8 and 11 around tab and LF, 12 and 14 around CR,
    // 25 and 27 around the marker. From 128 up the bytes are accepted, as letters outside ASCII
    // need them.
    const std::pair<int, bool> bytes[] = {
        {0, false},  {1, false}, {8, false},  {9, true},    {10, true},  {11, false},
        {12, false}, {13, true}, {14, false}, {25, false},  {26, true},  {27, false},
        {31, false}, {32, true}, {126, true}, {127, false}, {128, true}, {255, true},
    };
    for (const auto& [byte, text] : bytes) {
        // At the start, in the middle and at the end of a text.
        const std::string c(1, static_cast<char>(byte));
        for (const std::string& content : {c + "Anna\r\n", "An" + c + "na\r\n", "Anna\r\n" + c}) {
            EXPECT_EQ(isPlainText(content), text) << "byte " << byte;
        }
    }
    EXPECT_TRUE(isPlainText(""));
}

TEST(IsDateLine, TakesABareDateTextOrADateInfo) {
    // What counts is the part before the first bar: two or three numbers of at most four digits,
    // with no letters of the alphabet between them. Leading blanks pass, a leading separator does
    // not.
    const std::pair<const char*, bool> lines[] = {
        {"12/03/1970", true},
        {"12/03/1970|09|Personal", true},
        {"12/03|18|All", true},
        {"1.3.70", true},
        {" 1/ 3/1970", true},
        {"2024-03-05", true},
        {"1/1/2000 ", true},
        {"2024\xEB\x85\x84 03\xEC\x9B\x94 05", true},
        {"1970", false},
        {"1970|18|All", false},
        {"1/2/3/4", false},
        {"9999/12/31", true},
        {"12/03/19700", false},
        {"Mar 12 1970", false},
        {"12 Mar 1970", false},
        {"/12/03/1970", false},
        {"", false},
        {"   ", false},
        {"|12/03/1970", false},
        {"VERSION:2.0", false},
        {"DTSTART;VALUE=DATE:19700312", false},
    };
    for (const auto& [line, date] : lines) {
        EXPECT_EQ(isDateLine(line), date) << line;
    }
}

// The dates come first and the "soon" lines after them: pairs(3, 1) gives eight lines, of which
// three are dates.
std::string pairs(int dates, int others) {
    std::string text;
    for (int i = 0; i < dates + others; ++i) {
        text += "Name " + std::to_string(i) + "\r\n" + (i < dates ? "1/2/2000" : "soon") + "\r\n";
    }
    return text;
}

TEST(IsReminderList, NeedsThreeQuartersOfTheDateLinesToBeDates) {
    // The limit itself passes: 3 of 4 and 6 of 8 are exactly 75 %, while 5 of 7 is about 71 %.
    // Carla has no date line and stays out of the count, which would otherwise be 1 of 2. In the
    // case out of step, the extra empty line makes "Bob" and "Carla" date lines, so 1 of 3 is a
    // date.
    const struct {
        const char* what;
        std::string text;
        bool list;
    } cases[] = {
        {"every date line a date", pairs(4, 0), true},
        {"three of four", pairs(3, 1), true},
        {"two of three", pairs(2, 1), false},
        {"five of seven", pairs(5, 2), false},
        {"six of eight", pairs(6, 2), true},
        {"one pair", pairs(1, 0), true},
        {"one pair that is no date", pairs(0, 1), false},
        {"no pair, only a name", "Anna\r\n", false},
        {"nothing", "", false},
        {"a name whose date is missing does not count", pairs(1, 0) + "Carla\r\n", true},
        {"an iCalendar file",
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VEVENT\r\n"
         "DTSTART;VALUE=DATE:19700312\r\nSUMMARY:Anna\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         false},
        {"pairs out of step", "Anna\r\n12/03/1970\r\n\r\nBob\r\n1/2/2000\r\nCarla\r\n3/4/2001\r\n",
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isReminderList(readLegacyText(c.text)), c.list) << c.what;
    }
}

}  // namespace
