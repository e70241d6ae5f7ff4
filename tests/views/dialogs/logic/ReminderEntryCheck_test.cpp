/*
 * Feeds pairs of name and date text to checkReminderEntry and compares the first problem it
 * reports or, when there is none, the date it read. The date format and the current year are fixed
 * here, so no result depends on the locale or the clock of the machine.
 */
#include "views/dialogs/logic/ReminderEntryCheck.h"

#include <gtest/gtest.h>

namespace {

const ShortDateFormat DayMonthYear{"dd/MM/yyyy", '/'};
constexpr int CurrentYear = 2026;
// 48 letters and a two-byte "é": 50 bytes, what a record's name holds.
const std::string FiftyBytes = std::string(48, 'x') + "\xc3\xa9";

struct EntryCase {
    const char* label;
    // Rows that give only a name and a date leave the third value at its default; the true in one
    // row is what lets a 51-byte name pass.
    ReminderEntry entry;
    EntryProblem problem;
    CalendarDate date;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.label;
}

class ReminderEntryCheckTest : public testing::TestWithParam<EntryCase> {};

TEST_P(ReminderEntryCheckTest, FindsTheFirstProblem) {
    const EntryCheck check = checkReminderEntry(GetParam().entry, DayMonthYear, CurrentYear);
    EXPECT_EQ(check.problem, GetParam().problem);
    // The date of a refused entry is not compared, so those rows leave it as {}.
    if (GetParam().problem == EntryProblem::None) {
        EXPECT_EQ(check.date, GetParam().date);
    }
}

// "5/3" is read day first and takes the year 2026. An empty date text is NoData, but the
// separators of an unfilled mask count as text and give InvalidDate.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReminderEntryCheckTest,
    testing::Values(
        EntryCase{"valid", {"Anna", "05/03/2024"}, EntryProblem::None, {2024, 3, 5}},
        EntryCase{"no year: the current one", {"Anna", "5/3"}, EntryProblem::None, {2026, 3, 5}},
        EntryCase{"empty name", {"", "05/03/2024"}, EntryProblem::NoData, {}},
        EntryCase{"blanks and a tab", {" \t ", "05/03/2024"}, EntryProblem::NoData, {}},
        // A blank name is told before a date that is none.
        EntryCase{"blank name, bad date", {" ", "31/02/2024"}, EntryProblem::NoData, {}},
        EntryCase{"no date text", {"Anna", ""}, EntryProblem::NoData, {}},
        EntryCase{"50 bytes", {FiftyBytes, "05/03/2024"}, EntryProblem::None, {2024, 3, 5}},
        EntryCase{"51 bytes, the last letter two of them",
                  {"x" + FiftyBytes, "05/03/2024"},
                  EntryProblem::NameTooLong,
                  {}},
        EntryCase{"a long stored name left as it is",
                  {"x" + FiftyBytes, "05/03/2024", true},
                  EntryProblem::None,
                  {2024, 3, 5}},
        EntryCase{"no such day", {"Anna", "31/02/2024"}, EntryProblem::InvalidDate, {}},
        EntryCase{"an empty masked field", {"Anna", "  /  /    "}, EntryProblem::InvalidDate, {}}));

}  // namespace
