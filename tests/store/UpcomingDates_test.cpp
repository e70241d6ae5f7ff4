/*
 * Checks how reminders become coming occurrences and how these are printed. upcomingDates finds
 * the next occurrence of each reminder from a given day on, keeps those whose distance in days
 * lies in a window that includes both its ends, and puts the soonest first; terminalLine and the
 * notice functions turn the result into text. The reminders come from a list in the code, a
 * ReminderTable or a file in a temporary folder, and reading the file record by record must give
 * what its whole list gives.
 */
#include "store/UpcomingDates.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "store/Anniversary.h"
#include "store/RecordBytes.h"
#include "store/ReminderLoader.h"
#include "store/UpcomingText.h"
#include "support/TempDir.h"

namespace {

// A fixed day makes the results independent of the clock, and one so late in December makes the
// windows run into the next year.
const CalendarDate Today{2026, 12, 30};

// The order here is not that of the coming dates, so a sorted result is the work of upcomingDates.
const std::vector<ReminderDate> Reminders{
    {"New Year", {2000, 1, 1}, "All"},             // in 2 days
    {"Anna Smith", {1969, 12, 30}, "Personal"},    // today
    {"Leap", {2000, 2, 29}, "Family"},             // 28/02/2027, in 60 days
    {"Yesterday", {1980, 12, 29}, "Personal"},     // in 364 days
    {"No year", {UnknownYear, 1, 1}, "Personal"},  // in 2 days, after "New Year"
};

std::vector<std::string> namesOf(const std::vector<UpcomingDate>& upcoming) {
    std::vector<std::string> names;
    for (const UpcomingDate& date : upcoming) {
        names.push_back(date.name);
    }
    return names;
}

TEST(UpcomingDatesTest, SoonestFirstWithinTheWindow) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 0, 0)), Names{"Anna Smith"});
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 0, 7)),
              (Names{"Anna Smith", "New Year", "No year"}));
    // The notice's window starts tomorrow.
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 1, 60)),
              (Names{"New Year", "No year", "Leap"}));
    // 28 February is 1 + 31 + 28 = 60 days after 30 December, so a window that ends at 59 just
    // misses it.
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 1, 59)), (Names{"New Year", "No year"}));
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 0, 366)),
              (Names{"Anna Smith", "New Year", "No year", "Leap", "Yesterday"}));
    // 29 December 2027 is 364 days away, one more than this window allows.
    EXPECT_EQ(namesOf(upcomingDates(Reminders, Today, 0, 363)),
              (Names{"Anna Smith", "New Year", "No year", "Leap"}));
}

TEST(UpcomingDatesTest, LinesForTheTerminal) {
    const auto upcoming = upcomingDates(Reminders, Today, 0, 366);
    ASSERT_EQ(upcoming.size(), 5u);
    // The fields are the date, the days left, the name, the age and the category. The age is the
    // occurrence's year less the stored one: 2026 - 1969 = 57.
    EXPECT_EQ(terminalLine(upcoming[0]), "2026-12-30\t0\tAnna Smith\t57\tPersonal\n");
    // An unknown year leaves the age empty but keeps its tab, so the category is still the fifth
    // field.
    EXPECT_EQ(terminalLine(upcoming[2]), "2027-01-01\t2\tNo year\t\tPersonal\n");
    // 2027 has no 29 February, so the occurrence falls on the 28th.
    EXPECT_EQ(terminalLine(upcoming[3]), "2027-02-28\t60\tLeap\t27\tFamily\n");
}

// A line feed, tab or carriage return in a name or category would make a line or a field of its
// own: each is printed as a blank.
TEST(UpcomingDatesTest, ControlCharactersInATerminalLineAreBlanks) {
    const UpcomingDate date{{2027, 1, 1}, 2, "Anna\n2027-01-01\t0\tFake\r", 27, "Wo\trk\n"};
    // Each control character gives one blank, also at the end of a text, so "Fake" and "rk" keep a
    // blank before the separator that follows.
    EXPECT_EQ(terminalLine(date), "2027-01-01\t2\tAnna 2027-01-01 0 Fake \t27\tWo rk \n");
}

// Many reminders on one day (enough that an unstable sort would move them) keep the order of the
// file, between and among the days around them.
TEST(UpcomingDatesTest, RemindersOfOneDayKeepTheirOrderInALongList) {
    std::vector<ReminderDate> reminders;
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        // Every fourth reminder falls on 1 January instead, which mixes 10 later dates among 30 of
        // today.
        const bool today = i % 4 != 3;
        reminders.push_back({std::to_string(i), today ? Today : CalendarDate{1990, 1, 1}, "All"});
        if (today) {
            expected.push_back(std::to_string(i));
        }
    }
    // The later day's reminders follow all of today's, in their own order: 3, 7, 11 and so on to
    // 39.
    for (int i = 3; i < 40; i += 4) {
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(namesOf(upcomingDates(reminders, Today, 0, 7)), expected);
}

TEST(UpcomingDatesTest, DayAndMonthPatternsLeaveTheYearOut) {
    // The separator next to the year goes with it, whether the year stands last, as here, or
    // first, as in "yyyy-MM-dd".
    EXPECT_EQ(dayMonthPattern("dd/MM/yyyy"), "dd/MM");
    EXPECT_EQ(dayMonthPattern("MM/dd/yyyy"), "MM/dd");
    EXPECT_EQ(dayMonthPattern("yyyy-MM-dd"), "MM-dd");
    EXPECT_EQ(dayMonthPattern("dd.MM.yyyy"), "dd.MM");
}

TEST(UpcomingDatesTest, TheNoticeNamesEachDateWithItsDayAndAge) {
    const auto upcoming = upcomingDates(Reminders, Today, 1, 60);
    // The heading ends in a carriage return and each line begins with one, which leaves an empty
    // line between the heading and the first date.
    EXPECT_EQ(noticeMessage(upcoming, 1, 60, "dd/MM", '/'),
              "Coming up in the next 60 days:\r"
              "\rNew Year, 27, on Fri 01/01 (in 2 days)"
              "\rNo year on Fri 01/01 (in 2 days)"
              "\rLeap, 27, on Sun 28/02 (in 60 days)");
    const UpcomingDate tomorrow{{2027, 1, 16}, 1, "Anna Smith", 58, "Personal"};
    // The "-" of the pattern is printed as it stands although the separator passed is '.', and a
    // single day is written "1 day".
    EXPECT_EQ(noticeLine(tomorrow, "MM-dd", '.'), "Anna Smith, 58, on Sat 01-16 (in 1 day)");
    // A window of day 1 alone is "Tomorrow"; a longer one from day 1 names just its end, a single
    // later day names itself, and 2 to 7 names both ends.
    EXPECT_EQ(noticeHeading(1, 1), "Tomorrow:\r");
    EXPECT_EQ(noticeHeading(1, 2), "Coming up in the next 2 days:\r");
    EXPECT_EQ(noticeHeading(7, 7), "Coming up in 7 days:\r");
    EXPECT_EQ(noticeHeading(2, 7), "Coming up in 2 to 7 days:\r");
}

TEST(UpcomingDatesTest, TheTableGivesItsRowsWithoutTheEmptyOne) {
    ReminderTable table;
    EXPECT_TRUE(reminderDatesOf(table).empty());
    // Row 0 is the empty one, so three rows hold two reminders, in rows 1 and 2.
    table.setRowCount(3);
    table.setRow(1, {"Anna", "16/01/1969", "01-16", "1969-01-16", "16", "18", "Personal", "4"});
    table.setRow(2, {"Bob", "02/03/1970", "03-02", "1970-03-02", "02", "18", "Work", "0"});
    const auto reminders = reminderDatesOf(table);
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].name, "Anna");
    EXPECT_EQ(reminders[0].date, (CalendarDate{1969, 1, 16}));
    EXPECT_EQ(reminders[1].category, "Work");
}

// Years of five digits cannot be printed as dates; the calendar ends with 9999.
TEST(UpcomingDatesTest, NoOccurrenceAfterTheLastDayOf9999) {
    const std::vector<ReminderDate> reminders{
        {"New Year", {2000, 1, 1}, "All"},
        {"Last day", {1999, 12, 31}, "All"},
        {"Today", {1999, 12, 30}, "All"},
    };
    using Names = std::vector<std::string>;
    // The next 1 January would be in the year 10000, so "New Year" is left out although the window
    // is long enough for it.
    EXPECT_EQ(namesOf(upcomingDates(reminders, {9999, 12, 30}, 0, 366)),
              (Names{"Today", "Last day"}));
    EXPECT_EQ(namesOf(upcomingDates(reminders, {9999, 12, 31}, 0, 7)), Names{"Last day"});
    // From the end of 9998 the next 1 January is one day away and still in 9999, so it is listed.
    EXPECT_EQ(namesOf(upcomingDates(reminders, {9998, 12, 31}, 0, 1)),
              (Names{"Last day", "New Year"}));
}

// A damaged record's fields may hold NUL bytes within their lengths.
TEST(UpcomingDatesTest, ReadNamesAndCategoriesEndAtTheirFirstNul) {
    TempDir folder;
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind a NUL, where a plain literal turned into a string would
    // end. The second name starts with a NUL: it reads as empty, but its record still counts.
    writeWholeFile(folder.file(ReminderFileName),
                   recordBytes("Anna\0\0\0x"s, "12/03/1970|18|All\0\0\0"s) +
                       recordBytes("\0Bob"s, "12/03/1970|18|Wo\0rk"s) +
                       recordBytes("Carla"s, "12/03/1970|18|Personal"s));
    const std::vector<ReminderDate> reminders = readReminderDates(folder.path());
    ASSERT_EQ(reminders.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"Anna", "All"}, {"", "Wo"}, {"Carla", "Personal"}};
    for (std::size_t i = 0; i < reminders.size(); ++i) {
        EXPECT_EQ(reminders[i].name, expected[i].first) << i;
        EXPECT_EQ(reminders[i].category, expected[i].second) << i;
    }
}

// The file is read one record at a time: the same coming dates as from the whole list, names of
// another encoding read as the load reads them, and a date that does not parse anywhere in the
// file gives nothing but the error.
TEST(UpcomingDatesTest, TheFileGivesTheSameDatesAsItsList) {
    TempDir folder;
    using namespace std::string_literals;
    const std::string records = recordBytes("Leap"s, "29/02/2000|18|Family"s) +
                                recordBytes("J\xFCrgen"s, "30/12/1969|04|Personal"s) +
                                recordBytes("New\0Year"s, "1/1/2000|18|All"s) +
                                recordBytes("Late"s, "29/12/1980|18|W|o|rk"s);
    writeWholeFile(folder.file(ReminderFileName), records);
    const auto expected = upcomingDates(readReminderDates(folder.path()), Today, 0, 366);
    const auto upcoming = upcomingDatesInFile(folder.path(), Today, 0, 366);
    ASSERT_EQ(upcoming.size(), 4u);
    for (std::size_t i = 0; i < upcoming.size(); ++i) {
        EXPECT_EQ(terminalLine(upcoming[i]), terminalLine(expected[i])) << i;
    }
    EXPECT_EQ(terminalLine(upcoming[0]), "2026-12-30\t0\tJ\u00fcrgen\t57\tPersonal\n");
    // A day and month without leading zeros are read too, and the name ends at its NUL.
    EXPECT_EQ(terminalLine(upcoming[1]), "2027-01-01\t2\tNew\t27\tAll\n");
    // The category is what follows the last "|", so "W|o|rk" gives "rk".
    EXPECT_EQ(terminalLine(upcoming[3]), "2027-12-29\t364\tLate\t47\trk\n");
    // The dates are 0, 2, 60 and 364 days away, so none falls on day 1.
    EXPECT_TRUE(upcomingDatesInFile(folder.path(), Today, 1, 1).empty());

    writeWholeFile(folder.file(ReminderFileName),
                   records + recordBytes("Broken"s, "31/02/1970|18|All"s));
    // The bad record stands last, so the dates found before it must be given up for the error.
    EXPECT_THROW(upcomingDatesInFile(folder.path(), Today, 0, 366), ConversionError);
    // A folder that is not there counts as a list without reminders, not as an error.
    EXPECT_TRUE(upcomingDatesInFile(folder.path() + "missing/", Today, 0, 366).empty());
}

}  // namespace
