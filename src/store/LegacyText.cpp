/*
 * Tells whether the content of a reminder file is a text of line pairs, and reads such a text.
 * isTextInPlaceOfRecords judges the raw bytes, readLegacyText joins the lines from legacyLines
 * into pairs, and isReminderList judges those pairs by their dates. The functions work on what
 * they are given and keep no state.
 */
#include "store/LegacyText.h"

#include <algorithm>

#include "store/ReminderRecord.h"
#include "store/ReminderTable.h"
#include "text/AsciiCase.h"

namespace {

constexpr char EndOfFileMarker = 26;
constexpr std::size_t MaxDigitsOfANumber = 4;
// A list is a text whose date lines are dates at least DatesNeeded times in DatesOutOf.
constexpr std::size_t DatesNeeded = 3;
constexpr std::size_t DatesOutOf = 4;

void dropEmptyLinesAtEnd(std::vector<std::string>& lines) {
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
}

bool isTextByte(char c) {
    // Without the cast, bytes from 128 up could be negative and fail the comparison with the
    // blank, and a name with accented letters would make the whole file no text.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r' || byte == '\n' || byte == '\t' || byte == EndOfFileMarker) {
        return true;
    }
    return byte >= ' ' && byte != 127;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Some locales join the numbers of a date with more than one character, or with none of ASCII.
bool isDateText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || !isAsciiDigit(text[first])) {
        return false;
    }
    int numbers = 0;
    std::size_t pos = first;
    while (pos < text.size()) {
        if (isAsciiLetter(text[pos])) {
            return false;
        }
        if (!isAsciiDigit(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        while (pos < text.size() && isAsciiDigit(text[pos])) {
            ++pos;
        }
        if (pos - start > MaxDigitsOfANumber) {
            return false;
        }
        ++numbers;
    }
    // "14/12" and "14/12/1960" pass with two and three numbers; a lone "1960" does not.
    return numbers == 2 || numbers == 3;
}

}  // namespace

std::vector<std::string> legacyLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    // The marker counts only where a line begins; further along a line it stays part of that line.
    while (pos < text.size() && text[pos] != EndOfFileMarker) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string line;
        for (std::size_t i = pos; i < end; ++i) {
            if (text[i] != '\r') {
                line += text[i];
            }
        }
        lines.push_back(std::move(line));
        // After a last line without a line end this is one past the size, which ends the loop.
        pos = end + 1;
    }
    return lines;
}

LegacyText readLegacyText(std::string_view text) {
    std::vector<std::string> lines = legacyLines(text);
    dropEmptyLinesAtEnd(lines);
    LegacyText read;
    // Pairs go by position alone, so a blank line inside the text counts as a name or a date line.
    // With an odd number of lines the last name gets an empty date line and is listed as left out.
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::string& name = lines[i];
        std::string dateLine = i + 1 < lines.size() ? std::move(lines[i + 1]) : std::string();
        if (!trimmed(dateLine).empty()) {
            read.reminders.push_back({std::move(name), std::move(dateLine)});
        } else if (!trimmed(name).empty()) {
            read.namesLeftOut.push_back(std::move(name));
        }
    }
    return read;
}

bool isPlainText(std::string_view content) {
    return std::all_of(content.begin(), content.end(), isTextByte);
}

bool isTextInPlaceOfRecords(std::string_view content) {
    return !content.empty() && isPlainText(content) && !holdsOnlyRecords(content);
}

bool isDateLine(std::string_view line) {
    // Without a bar, find gives npos and the whole line is taken as the date text.
    return isDateText(line.substr(0, line.find('|')));
}

bool isReminderList(const LegacyText& text) {
    const std::size_t pairs = text.reminders.size();
    const auto dates = static_cast<std::size_t>(std::count_if(
        text.reminders.begin(), text.reminders.end(),
        [](const LegacyReminder& reminder) { return isDateLine(reminder.dateLine); }));
    // Multiplying both sides avoids a rounded division: of 7 pairs, 5 dates are too few (20 < 21)
    // and 6 are enough (24). Names left out for want of a date do not count as pairs.
    return pairs > 0 && dates * DatesOutOf >= pairs * DatesNeeded;
}
