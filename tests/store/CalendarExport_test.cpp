#include "store/CalendarExport.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarExportTest, FoldsAt75OctetsWithoutSplittingACharacter) {
    EXPECT_EQ(foldedLine("SUMMARY:short"), "SUMMARY:short\r\n");
    const std::string exact(75, 'a');
    EXPECT_EQ(foldedLine(exact), exact + "\r\n");
    const std::string line = "SUMMARY:" + std::string(200, 'b');
    const std::string folded = foldedLine(line);
    EXPECT_EQ(folded, line.substr(0, 75) + "\r\n " + line.substr(75, 74) + "\r\n " +
                          line.substr(149, 59) + "\r\n");
    // A two-byte character that would straddle octet 75 moves to the next line whole.
    const std::string accented = std::string(74, 'c') + "\xC3\xA9" + "d";
    EXPECT_EQ(foldedLine(accented), std::string(74, 'c') + "\r\n \xC3\xA9" + "d\r\n");
}

TEST(CalendarExportTest, EscapesText) {
    EXPECT_EQ(escapedText("Smith, Anna; Jr\\2\nx"), "Smith\\, Anna\\; Jr\\\\2\\nx");
}

TEST(CalendarExportTest, UidsDependOnNameAndDateOnly) {
    const ReminderDate anna{"Anna", {1969, 1, 16}, "Personal"};
    const ReminderDate annaAtWork{"Anna", {1969, 1, 16}, "Work"};
    EXPECT_EQ(reminderUid(anna, 0), reminderUid(annaAtWork, 0));
    EXPECT_NE(reminderUid(anna, 0), reminderUid(anna, 1));
    EXPECT_NE(reminderUid(anna, 0), reminderUid({"Anna", {1969, 1, 17}, "Personal"}, 0));
    EXPECT_NE(reminderUid(anna, 0), reminderUid({"Anne", {1969, 1, 16}, "Personal"}, 0));
    // Fixed for all time, so a calendar that imports again updates rather than doubles.
    EXPECT_EQ(reminderUid(anna, 0), "f5ec04c53487fe38-0@tervalo");
}

TEST(CalendarExportTest, OneYearlyAllDayEventPerReminder) {
    const std::string text = iCalendarText({{"Anna, Smith", {1969, 1, 16}, "Personal"},
                                            {"Leap", {2000, 2, 29}, "A;B"},
                                            {"Anna, Smith", {1969, 1, 16}, "Personal"}},
                                           "20261216T044100Z", "1.1.3.0");
    const std::string expected =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tervalo//Tervalo 1.1.3.0//EN\r\n"
        "CALSCALE:GREGORIAN\r\n"
        "BEGIN:VEVENT\r\nUID:" +
        reminderUid({"Anna, Smith", {1969, 1, 16}, ""}, 0) +
        "\r\nDTSTAMP:20261216T044100Z\r\nDTSTART;VALUE=DATE:19690116\r\n"
        "DTEND;VALUE=DATE:19690117\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Anna\\, Smith\r\n"
        "CATEGORIES:Personal\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:" +
        reminderUid({"Leap", {2000, 2, 29}, ""}, 0) +
        "\r\nDTSTAMP:20261216T044100Z\r\nDTSTART;VALUE=DATE:20000229\r\n"
        "DTEND;VALUE=DATE:20000301\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n"
        "SUMMARY:Leap\r\nCATEGORIES:A\\;B\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:" +
        reminderUid({"Anna, Smith", {1969, 1, 16}, ""}, 1) +
        "\r\nDTSTAMP:20261216T044100Z\r\nDTSTART;VALUE=DATE:19690116\r\n"
        "DTEND;VALUE=DATE:19690117\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Anna\\, Smith\r\n"
        "CATEGORIES:Personal\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(utcStamp(0), "19700101T000000Z");
}

}  // namespace
