// The vCard reader and the calendar writer on any bytes. Every date the reader gives names a real
// day before the year 9999 under a name that is not blank; the calendar of the reminders an
// import would store has only lines of at most 75 octets and no date past 9999. The bytes
// themselves, escaped and folded as a text value, unfold and unescape to the bytes without CR,
// each line ends in CR LF, and valid UTF-8 is never cut inside a character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/Anniversary.h"
#include "store/CalendarExport.h"
#include "store/ContactImport.h"
#include "store/ReminderRecord.h"
#include "store/TextEncoding.h"
#include "store/VCardReader.h"

namespace {

constexpr std::size_t LineOctets = 75;
constexpr std::string_view LineEnd = "\r\n";

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The physical lines of folded text, without their line ends; each must end in CR LF.
std::vector<std::string_view> physicalLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(LineEnd);
        require(end != std::string_view::npos);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + LineEnd.size());
    }
    return lines;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        require(i + 1 < text.size());
        const char next = text[++i];
        require(next == '\\' || next == ';' || next == ',' || next == 'n');
        out += next == 'n' ? '\n' : next;
    }
    return out;
}

void requireFoldedValue(std::string_view bytes) {
    std::string withoutCr;
    for (const char c : bytes) {
        if (c != '\r') {
            withoutCr += c;
        }
    }
    const std::string escaped = escapedText(bytes);
    require(escaped.find_first_of("\r\n") == std::string::npos);
    const std::string folded = foldedLine(escaped);
    std::string unfolded;
    bool first = true;
    for (const std::string_view line : physicalLines(folded)) {
        require(line.size() <= LineOctets);
        if (!first) {
            require(!line.empty() && line.front() == ' ');
        }
        const std::string_view content = first ? line : line.substr(1);
        require(!isValidUtf8(escaped) || isValidUtf8(content));
        unfolded += content;
        first = false;
    }
    require(unfolded == escaped);
    require(unescaped(unfolded) == withoutCr);
}

void requireCalendar(const std::string& calendar) {
    for (const std::string_view line : physicalLines(calendar)) {
        require(line.size() <= LineOctets);
        for (const std::string_view property : {"DTSTART;VALUE=DATE:", "DTEND;VALUE=DATE:"}) {
            if (line.starts_with(property)) {
                const std::string_view digits = line.substr(property.size());
                require(digits.size() == 8 && digits <= "99991231");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    requireFoldedValue(bytes);

    const ContactCards cards = readVCards(bytes);
    std::vector<ReminderDate> reminders;
    for (const ContactDate& date : cards.dates) {
        require(!date.name.empty());
        require(isValidUtf8(date.name));
        const CalendarDate day{date.day.year.value_or(UnknownYear), date.day.month, date.day.day};
        require(isValidDate(day.year, day.month, day.day) && day.year < 9999);
        const std::string name = contactReminderName(date);
        require(name.size() <= NameCapacity && isValidUtf8(name));
        reminders.push_back({name, day, "Personal"});
    }
    requireCalendar(iCalendarText(reminders, "20261216T044100Z", "1.1.3.0"));
    return 0;
}
