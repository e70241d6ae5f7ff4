#include "store/CalendarText.h"

#include <array>
#include <charconv>
#include <utility>

#include "text/Utf8.h"

namespace {

constexpr std::size_t LineOctets = 75;
// What the writer gathers before it hands text on: a few dozen events, small enough to stay in
// the processor's cache.
constexpr std::size_t BlockOctets = 64 * 1024;
constexpr CalendarDate LastDay{9999, 12, 31};
constexpr std::string_view UidEnd = "@tervalo";

// The bytes a TEXT value escapes or leaves out, looked up rather than compared one by one.
constexpr auto EscapedBytes = [] {
    std::array<bool, 256> escaped{};
    for (const unsigned char c : {'\\', ';', ',', '\n', '\r'}) {
        escaped[c] = true;
    }
    return escaped;
}();

// FNV-1a, 64 bits: small, and the same on every system and in every build.
std::uint64_t stableHash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// value, from 0 to 99, as two digits at place; returns the place after them.
char* putTwoDigits(char* place, int value) {
    place[0] = static_cast<char>('0' + value / 10);
    place[1] = static_cast<char>('0' + value % 10);
    return place + 2;
}

// "YYYYMMDD"; with a separator "YYYY-MM-DD".
void appendDate(std::string& out, const CalendarDate& date, char separator = '\0') {
    char text[10];
    char* end = putTwoDigits(putTwoDigits(text, date.year / 100), date.year % 100);
    if (separator != '\0') {
        *end++ = separator;
    }
    end = putTwoDigits(end, date.month);
    if (separator != '\0') {
        *end++ = separator;
    }
    end = putTwoDigits(end, date.day);
    out.append(text, end);
}

// What the UID of a reminder is made from: its name and its date.
void appendUidKey(std::string& out, std::string_view name, const CalendarDate& date) {
    out += name;
    out += '\n';
    appendDate(out, date, '-');
}

// "%016llx".
void appendHex(std::string& out, std::uint64_t value) {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    char hex[16];
    for (int i = 15; i >= 0; --i) {
        hex[i] = HexDigits[value & 0xF];
        value >>= 4;
    }
    out.append(hex, sizeof hex);
}

// "%d" at place in out.
void insertNumber(std::string& out, std::size_t place, long long number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.insert(place, digits, static_cast<std::size_t>(end - digits));
}

bool isLeapDay(const CalendarDate& date) {
    return date.month == 2 && date.day == 29;
}

}  // namespace

CalendarWriter::CalendarWriter(const std::string& stampUtc, const std::string& productVersion,
                               Sink sink)
    : m_sink(std::move(sink)), m_stampLine(foldedLine("DTSTAMP:" + stampUtc)) {
    m_text.reserve(BlockOctets + 4096);
    appendFoldedLine(m_text, "BEGIN:VCALENDAR");
    appendFoldedLine(m_text, "VERSION:2.0");
    appendFoldedLine(m_text, "PRODID:-//Tervalo//Tervalo " + productVersion + "//EN");
    appendFoldedLine(m_text, "CALSCALE:GREGORIAN");
}

void CalendarWriter::expect(std::size_t reminders) {
    m_occurrences.reserve(reminders);
}

void CalendarWriter::add(std::string_view name, const CalendarDate& date,
                         std::string_view category) {
    m_line.clear();
    appendUidKey(m_line, name, date);
    const std::uint64_t hash = stableHash(m_line);
    // The hash's count goes into the UID once the event's other lines are written: the count's
    // table, too large for the processor's cache, is fetched meanwhile.
    m_occurrences.prefetch(hash);
    m_text += "BEGIN:VEVENT\r\nUID:";
    appendHex(m_text, hash);
    m_text += '-';
    const std::size_t countPlace = m_text.size();
    m_text += UidEnd;
    m_text += "\r\n";
    m_text += m_stampLine;
    addDateLine("DTSTART;VALUE=DATE:", date);
    // An all-day event ends on the next day; the last day of the calendar has none, so its event
    // is given a length instead (a year past 9999 is no date to any reader).
    if (date == LastDay) {
        m_text += "DURATION:P1D\r\n";
    } else {
        addDateLine("DTEND;VALUE=DATE:", dayAfter(date));
    }
    // A leap-day date recurs on the last day of February, so it is not lost in other years.
    m_text +=
        isLeapDay(date) ? "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1\r\n" : "RRULE:FREQ=YEARLY\r\n";
    addTextLine("SUMMARY:", name);
    addTextLine("CATEGORIES:", category);
    m_text += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    insertNumber(m_text, countPlace, m_occurrences.count(hash));
    if (m_text.size() >= BlockOctets) {
        m_sink(m_text);
        m_text.clear();
    }
}

void CalendarWriter::finish() {
    appendFoldedLine(m_text, "END:VCALENDAR");
    m_sink(m_text);
    m_text.clear();
}

// A date line, which is never long enough to be folded.
void CalendarWriter::addDateLine(std::string_view field, const CalendarDate& date) {
    m_text += field;
    appendDate(m_text, date);
    m_text += "\r\n";
}

void CalendarWriter::addTextLine(std::string_view field, std::string_view text) {
    m_line.assign(field);
    appendEscapedText(m_line, text);
    appendFoldedLine(m_text, m_line);
}

std::string iCalendarText(const std::vector<ReminderDate>& reminders, const std::string& stampUtc,
                          const std::string& productVersion) {
    std::string text;
    CalendarWriter calendar(stampUtc, productVersion,
                            [&text](std::string_view piece) { text += piece; });
    calendar.expect(reminders.size());
    for (const ReminderDate& reminder : reminders) {
        calendar.add(reminder.name, reminder.date, reminder.category);
    }
    calendar.finish();
    return text;
}

std::string foldedLine(std::string_view line) {
    std::string out;
    appendFoldedLine(out, line);
    return out;
}

void appendFoldedLine(std::string& out, std::string_view line) {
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
}

std::string escapedText(std::string_view text) {
    std::string out;
    appendEscapedText(out, text);
    return out;
}

void appendEscapedText(std::string& out, std::string_view text) {
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!EscapedBytes[static_cast<unsigned char>(c)]) {
            continue;
        }
        out.append(text.substr(plainFrom, i - plainFrom));
        plainFrom = i + 1;
        if (c != '\r') {
            out += '\\';
            out += c == '\n' ? 'n' : c;
        }
    }
    out.append(text.substr(plainFrom));
}

std::string reminderUid(const ReminderDate& reminder, int occurrence) {
    std::string key;
    appendUidKey(key, reminder.name, reminder.date);
    std::string uid;
    appendHex(uid, stableHash(key));
    uid += '-';
    insertNumber(uid, uid.size(), occurrence);
    uid += UidEnd;
    return uid;
}
