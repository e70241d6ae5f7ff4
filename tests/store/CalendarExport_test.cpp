/*
 * Checks the export of reminders as an iCalendar file, from single lines up to whole files. The
 * first tests take the text functions alone: folding, escaping, UIDs and the finished calendar.
 * The CalendarFileTest cases then run exportCalendarFile on a data folder made for the test and
 * look at what the target folder holds afterwards. A refused or failed export has to leave
 * existing files as they were and no scratch file behind. The date format is shared by the
 * process, so the fixture sets it and puts it back.
 */
#include "store/CalendarExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "dates/ShortDateFormat.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "store/RecordBytes.h"
#include "support/TempDir.h"

namespace {

TEST(CalendarExportTest, FoldsAt75OctetsWithoutSplittingACharacter) {
    EXPECT_EQ(foldedLine("SUMMARY:short"), "SUMMARY:short\r\n");
    const std::string exact(75, 'a');
    EXPECT_EQ(foldedLine(exact), exact + "\r\n");
    // 208 octets in all: the first line takes 75, the second 74 since its leading blank counts
    // towards the limit, and the third the remaining 59.
    const std::string line = "SUMMARY:" + std::string(200, 'b');
    const std::string folded = foldedLine(line);
    EXPECT_EQ(folded, line.substr(0, 75) + "\r\n " + line.substr(75, 74) + "\r\n " +
                          line.substr(149, 59) + "\r\n");
    // A two-byte character that would straddle octet 75 moves to the next line whole.
    const std::string accented = std::string(74, 'c') + "\xC3\xA9" + "d";
    // The character would take octets 75 and 76, so the first line ends after 74.
    EXPECT_EQ(foldedLine(accented), std::string(74, 'c') + "\r\n \xC3\xA9" + "d\r\n");
}

TEST(CalendarExportTest, FoldingCutsBytesThatAreNoUtf8WhereNoBoundaryIsNear) {
    const std::string lead = "X";
    // A UTF-8 continuation byte, which cannot start a character; a run of them offers no place to
    // cut between characters.
    const std::string stray(1, '\x80');
    auto strays = [](std::size_t count) { return std::string(count, '\x80'); };
    // 74 continuation bytes still leave a boundary at octet 75; 75 and more leave none.
    EXPECT_EQ(foldedLine(lead + strays(74) + "Y"), lead + strays(74) + "\r\n Y\r\n");
    // Stepping back to the "X" would leave an empty first line and make no progress, so the cut
    // stays at 75 octets.
    EXPECT_EQ(foldedLine(lead + strays(75)), lead + strays(74) + "\r\n " + stray + "\r\n");
    EXPECT_EQ(foldedLine(lead + strays(200)),
              lead + strays(74) + "\r\n " + strays(74) + "\r\n " + strays(52) + "\r\n");
}

TEST(CalendarExportTest, EscapesTheTextCharactersAndNothingElse) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // A line break of either kind becomes a backslash and an "n", while a carriage return on its
    // own is dropped. Colon, quote and tab pass unchanged.
    for (const Case& c :
         {Case{"a\\b", "a\\\\b"}, Case{"a;b", "a\\;b"}, Case{"a,b", "a\\,b"}, Case{"a\nb", "a\\nb"},
          Case{"a\r\nb", "a\\nb"}, Case{"a\rb", "ab"}, Case{"a:b\"c\tn", "a:b\"c\tn"}}) {
        EXPECT_EQ(escapedText(c.text), c.escaped) << c.text;
    }
    EXPECT_EQ(escapedText("Smith, Anna; Jr\\2\nx"), "Smith\\, Anna\\; Jr\\\\2\\nx");
}

TEST(CalendarExportTest, UidsDependOnNameAndDateOnly) {
    const ReminderDate anna{"Anna", {1969, 1, 16}, "Personal"};
    const ReminderDate annaAtWork{"Anna", {1969, 1, 16}, "Work"};
    // The category is left out, so moving a reminder to another category keeps its UID.
    EXPECT_EQ(reminderUid(anna, 0), reminderUid(annaAtWork, 0));
    EXPECT_NE(reminderUid(anna, 0), reminderUid(anna, 1));
    EXPECT_NE(reminderUid(anna, 0), reminderUid({"Anna", {1969, 1, 17}, "Personal"}, 0));
    EXPECT_NE(reminderUid(anna, 0), reminderUid({"Anne", {1969, 1, 16}, "Personal"}, 0));
    // Fixed for all time, so a calendar that imports again updates rather than doubles.
    EXPECT_EQ(reminderUid(anna, 0), "f5ec04c53487fe38-0@tervalo");
}

// The UIDs of an export, in event order.
std::vector<std::string> uidsOf(const std::string& calendar) {
    std::vector<std::string> uids;
    // The line break is part of the search, so only a property at the start of a line is found.
    for (std::size_t at = calendar.find("\r\nUID:"); at != std::string::npos;
         at = calendar.find("\r\nUID:", at + 1)) {
        const std::size_t start = at + 6;
        uids.push_back(calendar.substr(start, calendar.find("\r\n", start) - start));
    }
    return uids;
}

TEST(CalendarExportTest, UidsStayWithTheirReminderWhateverTheFileOrder) {
    const ReminderDate anna{"Anna", {1969, 1, 16}, "Personal"};
    const ReminderDate bob{"Bob", {1970, 2, 2}, "Personal"};
    const ReminderDate annaAgain{"Anna", {1969, 1, 16}, "Work"};
    const auto first = uidsOf(iCalendarText({anna, bob, annaAgain}, "20261216T044100Z", "1"));
    // Bob moves to the front, but the two Annas keep their order, on which their numbers depend.
    const auto reordered = uidsOf(iCalendarText({bob, anna, annaAgain}, "20261216T044100Z", "1"));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], reminderUid(anna, 0));
    EXPECT_EQ(first[1], reminderUid(bob, 0));
    // The second reminder of the same name and date counts on; a third one would count on again.
    EXPECT_EQ(first[2], reminderUid(anna, 1));
    EXPECT_EQ(reordered, (std::vector<std::string>{first[1], first[0], first[2]}));
    EXPECT_EQ(uidsOf(iCalendarText({anna, annaAgain, anna}, "20261216T044100Z", "1")).back(),
              reminderUid(anna, 2));
}

TEST(CalendarExportTest, NoDateWrittenPastTheYear9999) {
    // DTEND names the day after the event, so 30 December ends on the 31st, the last date that
    // four year digits can write.
    const std::string beforeLast =
        iCalendarText({{"Eve", {9999, 12, 30}, "All"}}, "20261216T044100Z", "1");
    EXPECT_NE(beforeLast.find("\r\nDTEND;VALUE=DATE:99991231\r\n"), std::string::npos);
    const std::string last =
        iCalendarText({{"End", {9999, 12, 31}, "All"}}, "20261216T044100Z", "1");
    // The following day would be in the year 10000, so the length is given as a duration of one
    // day instead.
    EXPECT_NE(last.find("\r\nDTSTART;VALUE=DATE:99991231\r\nDURATION:P1D\r\n"), std::string::npos)
        << last;
    EXPECT_EQ(last.find("DTEND"), std::string::npos) << last;
}

TEST(CalendarExportTest, OneYearlyAllDayEventPerReminder) {
    const std::string text = iCalendarText({{"Anna, Smith", {1969, 1, 16}, "Personal"},
                                            {"Leap", {2000, 2, 29}, "A;B"},
                                            {"Anna, Smith", {1969, 1, 16}, "Personal"}},
                                           "20261216T044100Z", "1.1.3.0");
    // The UIDs are built with an empty category, which does not enter into them. For 29 February
    // BYMONTHDAY=-1 asks for the last day of February, so the event also comes in years without a
    // leap day; a plain yearly rule would skip those years.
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

// A data folder with its reminder list, its settings and a lock file elsewhere, and a folder of
// the user's own for calendars.
class CalendarFileTest : public testing::Test {
protected:
    CalendarFileTest() {
        // The record's date, 16/01/1969, is written day first, so the format has to match it
        // whatever the machine's locale is.
        shortDateFormat() = {"dd/MM/yyyy", '/'};
        writeWholeFile(m_data.file("Tervalo.DAT"), Records);
        writeWholeFile(m_data.file("Tervalo.INI"), Settings);
        writeWholeFile(m_lock, "");
    }
    ~CalendarFileTest() override { shortDateFormat() = m_saved; }

    std::size_t exportTo(const std::string& path, bool replaceAnyFile = false) const {
        // A time of 0 makes the stamps 19700101T000000Z, so two exports of the same list give the
        // same bytes.
        return exportCalendarFile({path, replaceAnyFile}, m_data.path(), m_lock, "1.1.3.0", 0);
    }

    // The message of the FileError an export to path ends with; empty when it writes.
    std::string refusalOf(const std::string& path, bool replaceAnyFile = false) const {
        try {
            exportTo(path, replaceAnyFile);
        } catch (const FileError& error) {
            return error.what();
        }
        return "";
    }

    void expectOwnFilesUntouched() const {
        EXPECT_EQ(readWholeFile(m_data.file("Tervalo.DAT")), Records);
        EXPECT_EQ(readWholeFile(m_data.file("Tervalo.INI")), Settings);
        EXPECT_EQ(readWholeFile(m_lock), "");
    }

    const std::string Records = recordBytes("Anna", "16/01/1969|18|Personal");
    const std::string Settings = "[Preferences]\r\nWindowWidth=263\r\n";
    TempDir m_data;
    TempDir m_lockFolder;
    TempDir m_mine;
    const std::string m_lock = m_lockFolder.file("Tervalo.lock");

private:
    // Copied before the constructor's body changes the shared format, which makes it the value to
    // go back to.
    ShortDateFormat m_saved = shortDateFormat();
};

TEST_F(CalendarFileTest, RefusesTheProgramsOwnFilesHoweverTheyAreNamed) {
    ::symlink(m_data.file("Tervalo.DAT").c_str(), m_mine.file("link.ics").c_str());
    ::link(m_data.file("Tervalo.INI").c_str(), m_mine.file("hard.ics").c_str());
    ::symlink(m_lock.c_str(), m_mine.file("lock.ics").c_str());
    // After the plain names come the same files under others: a path with "./" in it, two symbolic
    // links and a hard link. Comparing path texts would miss those, and resolving links would
    // still miss the hard link.
    for (const std::string& target :
         {m_data.file("Tervalo.DAT"), m_data.file("Tervalo.INI"), m_lock,
          m_data.path() + "./Tervalo.DAT", m_mine.file("link.ics"), m_mine.file("hard.ics"),
          m_mine.file("lock.ics")}) {
        // Leave to replace a file does not extend to the program's own files.
        for (const bool replaceAnyFile : {false, true}) {
            EXPECT_NE(refusalOf(target, replaceAnyFile).find("it is Tervalo's own file"),
                      std::string::npos)
                << target;
        }
    }
    expectOwnFilesUntouched();
    // A reminder list that does not exist yet is still the program's.
    ::unlink(m_data.file("Tervalo.DAT").c_str());
    ::symlink(m_data.file("Tervalo.DAT").c_str(), m_mine.file("dangling.ics").c_str());
    // The link points at a file that is not there, so there is nothing on disk to compare it with;
    // the name it leads to has to be enough.
    EXPECT_NE(refusalOf(m_mine.file("dangling.ics"), true), "");
    EXPECT_FALSE(fileExists(m_data.file("Tervalo.DAT")));
    // A file beside them is the user's.
    EXPECT_EQ(refusalOf(m_data.file("Tervalo.ics")), "");
}

TEST_F(CalendarFileTest, RefusesWhatIsNoRegularFile) {
    ::mkfifo(m_mine.file("fifo.ics").c_str(), 0600);
    ::mkdir(m_mine.file("folder.ics").c_str(), 0700);
    // An export that opened its target before checking the kind could hang on the fifo, as opening
    // one normally waits for the other end.
    std::vector<std::string> targets{m_mine.file("fifo.ics"), m_mine.file("folder.ics")};
    // As root a copy of a device can be made; the export must not turn it into a plain file.
    if (::mknod(m_mine.file("null.ics").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        targets.push_back(m_mine.file("null.ics"));
    }
    for (const std::string& target : targets) {
        EXPECT_NE(refusalOf(target, true).find("it is not a regular file"), std::string::npos)
            << target;
        EXPECT_EQ(fileKind(target), FileKind::Other) << target;
    }
}

TEST_F(CalendarFileTest, ReplacesAFileThatHoldsNoCalendarOnlyWhenAskedTo) {
    struct Case {
        const char* content;
        bool replacedUnasked;
    };
    // The first 15 characters decide, in capitals and without needing a line end after them:
    // "BEGIN:VCALENDA" is one short and is refused, as is an empty file.
    for (const Case& c :
         {Case{"BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n", true}, Case{"BEGIN:VCALENDAR", true},
          Case{"BEGIN:VCALENDA", false}, Case{"begin:vcalendar\r\n", false}, Case{"", false},
          Case{"#!/bin/sh\nexport PATH\n", false}}) {
        const std::string target = m_mine.file("calendar.ics");
        writeWholeFile(target, c.content);
        const std::string refusal = refusalOf(target);
        EXPECT_EQ(refusal.empty(), c.replacedUnasked) << c.content << ": " << refusal;
        if (!c.replacedUnasked) {
            EXPECT_THROW(exportTo(target), NotACalendarError);
            EXPECT_EQ(readWholeFile(target), c.content);
            EXPECT_EQ(refusalOf(target, true), "");
        }
        EXPECT_TRUE(readWholeFile(target).starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    }
    EXPECT_EQ(filesIn(m_mine.path()), std::vector<std::string>{"calendar.ics"});
}

TEST_F(CalendarFileTest, RemovesTheScratchFilesOfAnExportThatWasKilled) {
    // Near misses that must survive: five and seven characters after the "~", no such ending, and
    // another target's name. The name that is removed has exactly six characters there and the
    // target's own name in front.
    const std::vector<std::string> kept{"cal.ics.part~AbC12", "cal.ics.part~AbC1234",
                                        "cal.ics.part", "other.ics.part~AbC123"};
    for (const std::string& name : kept) {
        writeWholeFile(m_mine.file(name), "kept");
    }
    writeWholeFile(m_mine.file("cal.ics.part~AbC123"), "left by a kill");
    EXPECT_EQ(exportTo(m_mine.file("cal.ics")), 1u);
    std::vector<std::string> expected = kept;
    expected.push_back("cal.ics");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(m_mine.path()), expected);
}

// Root only: a sticky folder open to everyone, as /tmp, where another user planted a link to a
// file of ours. The export must not write through it.
TEST_F(CalendarFileTest, AsRootDoesNotFollowALinkAnotherUserPlantedInASharedFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give the link to another user";
    }
    const std::string shared = m_mine.file("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    // mkdir's mode is cut down by the umask, so the sticky bit and the rights for everyone are set
    // in a second step.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string victim = m_mine.file("calendar-of-mine.ics");
    // Starts as a calendar, so the export cannot refuse it for its content; the link has to be the
    // reason.
    writeWholeFile(victim, "BEGIN:VCALENDAR\r\nmine\r\n");
    const std::string planted = shared + "/cal.ics";
    ASSERT_EQ(::symlink(victim.c_str(), planted.c_str()), 0);
    constexpr uid_t Nobody = 65534;
    // lchown changes the link itself, where chown would follow it and give away the file it points
    // to.
    ASSERT_EQ(::lchown(planted.c_str(), Nobody, Nobody), 0);
    EXPECT_NE(refusalOf(planted, true), "");
    EXPECT_EQ(readWholeFile(victim), "BEGIN:VCALENDAR\r\nmine\r\n");

    // A link in the middle of the path, to a folder of ours, is no different.
    const std::string plantedFolder = shared + "/cals";
    ASSERT_EQ(::symlink(m_mine.path().c_str(), plantedFolder.c_str()), 0);
    ASSERT_EQ(::lchown(plantedFolder.c_str(), Nobody, Nobody), 0);
    // Here the last part of the path is a plain file of ours, so checking that alone would not be
    // enough.
    EXPECT_NE(refusalOf(plantedFolder + "/calendar-of-mine.ics", true)
                  .find("is a link that is not yours"),
              std::string::npos);
    EXPECT_EQ(readWholeFile(victim), "BEGIN:VCALENDAR\r\nmine\r\n");
    EXPECT_EQ(filesIn(m_mine.path()), (std::vector<std::string>{"calendar-of-mine.ics", "shared"}));
}

// A list long enough that its calendar is written in several blocks.
std::string manyRecords(int count) {
    std::string records;
    // For i = 30 this gives "Name, 30" on 3/04/1940 with category "Cat;0". Days stop at 28, so
    // each one exists in every month; the comma and the semicolon make the escaping work too.
    for (int i = 0; i < count; ++i) {
        records +=
            recordBytes("Name, " + std::to_string(i % 700),
                        std::to_string(1 + i % 28) + "/0" + std::to_string(1 + i % 9) + "/19" +
                            std::to_string(10 + i % 90) + "|18|Cat;" + std::to_string(i % 3));
    }
    return records;
}

TEST_F(CalendarFileTest, ALongListIsWrittenWholeAndInOrder) {
    constexpr int Count = 3000;
    writeWholeFile(m_data.file("Tervalo.DAT"), manyRecords(Count));
    const std::string target = m_mine.file("long.ics");
    EXPECT_EQ(exportTo(target), std::size_t{Count});
    const std::string calendar = readWholeFile(target);
    // The file written in blocks must equal the text composed in one piece. The stamp time is 0
    // here because exportTo passes 0.
    EXPECT_EQ(calendar, iCalendarText(readReminderDates(m_data.path()), utcStamp(0), "1.1.3.0"));
    EXPECT_EQ(calendar, exportedCalendar(m_data.path(), "1.1.3.0", 0).text);
    // Every reminder's event, in file order, with the UID it has in a calendar of its own.
    const std::vector<ReminderDate> reminders = readReminderDates(m_data.path());
    const std::vector<std::string> uids = uidsOf(calendar);
    ASSERT_EQ(uids.size(), std::size_t{Count});
    // Counts the earlier reminders with the same name and date, which is the number a UID takes.
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < uids.size(); ++i) {
        const std::string key = reminders[i].name + '\n' + isoDateText(reminders[i].date);
        ASSERT_EQ(uids[i], reminderUid(reminders[i], seen[key]++)) << i;
    }
    EXPECT_TRUE(calendar.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
}

// A date that does not read after many blocks were written leaves the calendar that was there and
// no scratch file.
TEST_F(CalendarFileTest, ADateThatDoesNotReadLeavesTheOldCalendar) {
    // The record that cannot be read, 31 February, comes last, so 3000 good reminders stand before
    // the failure.
    writeWholeFile(m_data.file("Tervalo.DAT"),
                   manyRecords(3000) + recordBytes("Broken", "31/02/1970|18|All"));
    const std::string target = m_mine.file("cal.ics");
    const std::string old = "BEGIN:VCALENDAR\r\nold\r\n";
    // Begins as a calendar, so the export gets past the check of the old content and fails on the
    // date alone.
    writeWholeFile(target, old);
    EXPECT_THROW(exportTo(target), ConversionError);
    EXPECT_THROW(exportedCalendar(m_data.path(), "1.1.3.0", 0), ConversionError);
    EXPECT_EQ(readWholeFile(target), old);
    EXPECT_EQ(filesIn(m_mine.path()), std::vector<std::string>{"cal.ics"});
}

}  // namespace
