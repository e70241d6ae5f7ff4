#include "store/CalendarExport.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "platform/CalendarDate.h"
#include "platform/FileReplace.h"
#include "platform/Utf8.h"

namespace {

constexpr std::size_t LineOctets = 75;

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
             "DTEND;VALUE=DATE:" + basicDate(addDays(reminder.date, 1)),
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

}  // namespace

std::string foldedLine(std::string_view line) {
    std::string out;
    std::size_t room = LineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && isUtf8ContinuationByte(line[cut])) {
            --cut;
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

std::size_t exportCalendarFile(const std::string& path, const std::string& dataDir,
                               const std::string& productVersion, std::time_t now) {
    const std::vector<ReminderDate> reminders = readReminderDates(dataDir);
    replaceFileWith(path, path + ".part", iCalendarText(reminders, utcStamp(now), productVersion));
    return reminders.size();
}

std::string exportSummary(std::size_t count, const std::string& path) {
    return std::to_string(count) + (count == 1 ? " reminder" : " reminders") + " written to " +
           path;
}

std::string utcStamp(std::time_t moment) {
    std::tm utc{};
    gmtime_r(&moment, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
