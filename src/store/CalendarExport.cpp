#include "store/CalendarExport.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "platform/CalendarDate.h"
#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "platform/RegularFile.h"
#include "platform/ShownPath.h"
#include "platform/UiText.h"
#include "platform/UniversalTime.h"
#include "platform/Utf8.h"
#include "store/ProgramOwnFiles.h"
#include "store/ReminderLoader.h"

namespace {

constexpr std::size_t LineOctets = 75;
constexpr std::string_view CalendarStart = "BEGIN:VCALENDAR";
constexpr CalendarDate LastDay{9999, 12, 31};

// FNV-1a, 64 bits: small, and the same on every system and in every build.
std::uint64_t stableHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string basicDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

bool isLeapDay(const CalendarDate& date) {
    return date.month == 2 && date.day == 29;
}

// An all-day event ends on the next day; the last day of the calendar has none, so its event is
// given a length instead (a year past 9999 is no date to any reader).
std::string eventEnd(const CalendarDate& date) {
    return date == LastDay ? "DURATION:P1D" : "DTEND;VALUE=DATE:" + basicDate(addDays(date, 1));
}

std::string eventText(const ReminderDate& reminder, const std::string& uid,
                      const std::string& stampUtc) {
    // A leap-day date recurs on the last day of February, so it is not lost in other years.
    const std::string rule =
        isLeapDay(reminder.date) ? "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1" : "FREQ=YEARLY";
    std::string text;
    for (const std::string& line : {
             std::string("BEGIN:VEVENT"),
             "UID:" + uid,
             "DTSTAMP:" + stampUtc,
             "DTSTART;VALUE=DATE:" + basicDate(reminder.date),
             eventEnd(reminder.date),
             "RRULE:" + rule,
             "SUMMARY:" + escapedText(reminder.name),
             "CATEGORIES:" + escapedText(reminder.category),
             std::string("TRANSP:TRANSPARENT"),
             std::string("END:VEVENT"),
         }) {
        text += foldedLine(line);
    }
    return text;
}

// Throws unless the export may replace what is at the target.
void refuseTarget(const ExportTarget& target, const std::vector<std::string>& ownFiles) {
    const FileKind kind = fileKind(target.path);
    if (kind == FileKind::Other) {
        throw FileError(withArguments(
            uiText("CalendarExport",
                   "Cannot export to \"%1\": it is not a regular file (a folder, a device, a "
                   "FIFO or a socket)"),
            {shownPath(target.path)}));
    }
    for (const std::string& own : ownFiles) {
        if (writesSameFile(target.path, own)) {
            throw FileError(
                withArguments(uiText("CalendarExport",
                                     "Cannot export to \"%1\": it is Tervalo's own file \"%2\""),
                              {shownPath(target.path), shownPath(own)}));
        }
    }
    if (kind == FileKind::Regular && !target.replaceAnyFile &&
        !regularFileStart(target.path, CalendarStart.size()).starts_with(CalendarStart)) {
        throw NotACalendarError(withArguments(
            uiText("CalendarExport",
                   "Will not replace \"%1\": it holds no calendar (it does not start with %2)"),
            {shownPath(target.path), std::string(CalendarStart)}));
    }
}

}  // namespace

std::string foldedLine(std::string_view line) {
    std::string out;
    std::size_t room = LineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && isUtf8ContinuationByte(line[cut])) {
            --cut;
        }
        // Bytes that are no UTF-8 may hold no character boundary at all.
        if (cut == 0) {
            cut = room;
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = LineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
    return out;
}

std::string escapedText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
            case ';':
            case ',':
                out += '\\';
                out += c;
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string reminderUid(const ReminderDate& reminder, int occurrence) {
    char text[64];
    std::snprintf(text, sizeof text, "%016llx-%d@tervalo",
                  static_cast<unsigned long long>(
                      stableHash(reminder.name + '\n' + isoDateText(reminder.date))),
                  occurrence);
    return text;
}

std::string iCalendarText(const std::vector<ReminderDate>& reminders, const std::string& stampUtc,
                          const std::string& productVersion) {
    std::string text = foldedLine("BEGIN:VCALENDAR") + foldedLine("VERSION:2.0") +
                       foldedLine("PRODID:-//Tervalo//Tervalo " + productVersion + "//EN") +
                       foldedLine("CALSCALE:GREGORIAN");
    std::map<std::string, int> seen;
    for (const ReminderDate& reminder : reminders) {
        const int occurrence = seen[reminder.name + '\n' + isoDateText(reminder.date)]++;
        text += eventText(reminder, reminderUid(reminder, occurrence), stampUtc);
    }
    return text + foldedLine("END:VCALENDAR");
}

ExportedCalendar exportedCalendar(const std::string& dataDir, const std::string& productVersion,
                                  std::time_t now) {
    const std::vector<ReminderDate> reminders = readReminderDates(dataDir);
    return {iCalendarText(reminders, utcStamp(now), productVersion), reminders.size()};
}

std::size_t exportCalendarFile(const ExportTarget& target, const std::string& dataDir,
                               const std::string& lockPath, const std::string& productVersion,
                               std::time_t now) {
    refuseTarget(target, programOwnFiles(dataDir, lockPath));
    const ExportedCalendar calendar = exportedCalendar(dataDir, productVersion, now);
    const std::string scratch = target.path + ".part";
    removeStaleScratchFiles(target.path, scratch);
    // A calendar is made for other programs: a new one is as open as the user makes new files.
    replaceFileWith(target.path, scratch, calendar.text, NewFileAccess::UserDefault);
    return calendar.reminders;
}

std::string exportSummary(std::size_t count, const std::string& path) {
    return withArguments(count == 1 ? uiText("CalendarExport", "%1 reminder written to %2")
                                    : uiText("CalendarExport", "%1 reminders written to %2"),
                         {std::to_string(count), shownPath(path)});
}

std::string utcStamp(std::time_t moment) {
    const std::tm utc = universalTime(moment);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
