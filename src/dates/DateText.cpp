#include "dates/DateText.h"

#include <array>

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "text/AsciiCase.h"

namespace {

enum class FieldOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order is told by whichever of day, month and year the format names first.
FieldOrder fieldOrderOf(const std::string& format) {
    for (const char c : format) {
        switch (asciiLowered(c)) {
            case 'd':
                return FieldOrder::DayMonthYear;
            case 'm':
                return FieldOrder::MonthDayYear;
            case 'y':
                return FieldOrder::YearMonthDay;
            default:
                break;
        }
    }
    return FieldOrder::DayMonthYear;
}

struct ScannedNumber {
    int value = 0;
    int digits = 0;
};

// A longer run of digits than a year can have makes the text invalid rather than overflowing.
constexpr int MaxDigits = 4;
constexpr std::size_t MaxNumbers = 3;

// The numbers of a date text, at most three, read without allocating.
struct ScannedNumbers {
    std::array<ScannedNumber, MaxNumbers> values{};
    std::size_t count = 0;

    const ScannedNumber& operator[](std::size_t index) const { return values[index]; }
    std::size_t size() const { return count; }
};

class DateScanner {
public:
    DateScanner(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    // Reads the numbers of the text into found; false when it is not numbers between
    // separators. (Filled in place: a copy of the numbers read back at once costs a stall.)
    bool readNumbers(ScannedNumbers& found) {
        while (true) {
            skipBlanks();
            const ScannedNumber number = scanNumber();
            if (number.digits == 0) {
                return false;
            }
            found.values[found.count++] = number;
            skipBlanks();
            if (atEnd()) {
                return true;
            }
            if (m_text[m_pos] != m_separator || found.count == MaxNumbers) {
                return false;
            }
            ++m_pos;
        }
    }

private:
    bool atEnd() const { return m_pos == m_text.size(); }

    void skipBlanks() {
        while (!atEnd() && m_text[m_pos] == ' ') {
            ++m_pos;
        }
    }

    ScannedNumber scanNumber() {
        ScannedNumber number;
        while (!atEnd() && isAsciiDigit(m_text[m_pos]) && number.digits < MaxDigits) {
            number.value = number.value * 10 + (m_text[m_pos] - '0');
            ++number.digits;
            ++m_pos;
        }
        return number;
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_pos = 0;
};

// One or two digits name a year of the hundred years that begin fifty years ago.
int expandedYear(const ScannedNumber& year, int currentYear) {
    if (year.digits > 2) {
        return year.value;
    }
    const int windowStart = currentYear - 50;
    const int candidate = windowStart / 100 * 100 + year.value;
    return candidate < windowStart ? candidate + 100 : candidate;
}

// Two or three numbers as a date. A missing year is the current one; two numbers are day and
// month in the format's order, month first when the year would lead.
CalendarDate dateFromNumbers(const ScannedNumbers& numbers, FieldOrder order, int currentYear) {
    const bool hasYear = numbers.size() == 3;
    CalendarDate date;
    switch (order) {
        case FieldOrder::DayMonthYear:
            date.day = numbers[0].value;
            date.month = numbers[1].value;
            break;
        case FieldOrder::MonthDayYear:
            date.month = numbers[0].value;
            date.day = numbers[1].value;
            break;
        case FieldOrder::YearMonthDay:
            if (hasYear) {
                date.month = numbers[1].value;
                date.day = numbers[2].value;
            } else {
                date.month = numbers[0].value;
                date.day = numbers[1].value;
            }
            break;
    }
    if (!hasYear) {
        date.year = currentYear;
    } else {
        const ScannedNumber& year = order == FieldOrder::YearMonthDay ? numbers[0] : numbers[2];
        date.year = expandedYear(year, currentYear);
    }
    return date;
}

std::string padded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::size_t runLength(const std::string& pattern, std::size_t pos, char letter,
                      std::size_t longest) {
    std::size_t length = 0;
    while (pos + length < pattern.size() && length < longest &&
           asciiLowered(pattern[pos + length]) == letter) {
        ++length;
    }
    return length;
}

// Writes the date field named by a run of one format letter; returns the letters used.
std::size_t appendField(std::string& out, const CalendarDate& date, const std::string& pattern,
                        std::size_t pos) {
    const char letter = asciiLowered(pattern[pos]);
    if (letter == 'y') {
        const std::size_t length = runLength(pattern, pos, letter, 4);
        out += length > 2 ? padded(date.year, 4) : padded(date.year % 100, 2);
        return length;
    }
    const std::size_t length = runLength(pattern, pos, letter, 2);
    const int value = letter == 'd' ? date.day : date.month;
    out += padded(value, length);
    return length;
}

// Copies quoted text without its quotes; returns the characters used.
std::size_t appendQuoted(std::string& out, const std::string& pattern, std::size_t pos) {
    const std::size_t closing = pattern.find(pattern[pos], pos + 1);
    const std::size_t end = closing == std::string::npos ? pattern.size() : closing;
    out.append(pattern, pos + 1, end - pos - 1);
    return closing == std::string::npos ? end - pos : end - pos + 1;
}

// Reads the digits of fixed places of a text, noting whether any of them is not a digit.
class FixedDigits {
public:
    explicit FixedDigits(std::string_view text) : m_text(text) {}

    // The number written by the count digits at text[at].
    int number(std::size_t at, std::size_t count) {
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            const unsigned digit = static_cast<unsigned char>(m_text[i]) - unsigned{'0'};
            m_allDigits &= digit <= 9;
            value = value * 10 + static_cast<int>(digit);
        }
        return value;
    }

    bool allDigits() const { return m_allDigits; }

private:
    std::string_view m_text;
    bool m_allDigits = true;
};

// Reads the numbers of the shape nearly every stored date has, "12/05/1990" or "1990/05/12" with
// the separator, straight from their places; false for any other text, which the scanner then
// reads. Both read such a text to the same numbers.
bool readFixedWidthNumbers(std::string_view text, char separator, ScannedNumbers& found) {
    constexpr std::size_t Length = 10;
    if (text.size() != Length || isAsciiDigit(separator)) {
        return false;
    }
    FixedDigits digits(text);
    if (text[2] == separator && text[5] == separator) {
        found.values = {
            {{digits.number(0, 2), 2}, {digits.number(3, 2), 2}, {digits.number(6, 4), 4}}};
    } else if (text[4] == separator && text[7] == separator) {
        found.values = {
            {{digits.number(0, 4), 4}, {digits.number(5, 2), 2}, {digits.number(8, 2), 2}}};
    } else {
        return false;
    }
    if (!digits.allDigits()) {
        return false;
    }
    found.count = MaxNumbers;
    return true;
}

bool isFieldLetter(char c) {
    const char letter = asciiLowered(c);
    return letter == 'd' || letter == 'm' || letter == 'y';
}

}  // namespace

bool readDate(std::string_view text, const ShortDateFormat& format, int currentYear,
              CalendarDate& date) {
    ScannedNumbers numbers;
    if (!readFixedWidthNumbers(text, format.separator, numbers) &&
        (!DateScanner(text, format.separator).readNumbers(numbers) || numbers.size() < 2)) {
        return false;
    }
    date = dateFromNumbers(numbers, fieldOrderOf(format.format), currentYear);
    return isValidDate(date.year, date.month, date.day);
}

CalendarDate parseDate(std::string_view text, const ShortDateFormat& format, int currentYear) {
    CalendarDate date;
    if (!readDate(text, format, currentYear, date)) {
        throw ConversionError(invalidDateMessage(std::string(text)));
    }
    return date;
}

std::string formatDate(const CalendarDate& date, const std::string& pattern, char separator) {
    std::string out;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        if (isFieldLetter(c)) {
            pos += appendField(out, date, pattern, pos);
        } else if (c == '"' || c == '\'') {
            pos += appendQuoted(out, pattern, pos);
        } else {
            out += c == '/' ? separator : c;
            ++pos;
        }
    }
    return out;
}

CalendarDate strToDate(const std::string& text) {
    return parseDate(text, shortDateFormat(), currentClock().today().year);
}

std::string dateToStr(const CalendarDate& date) {
    return formatDate(date, shortDateFormat().format, shortDateFormat().separator);
}

std::string formatDate(const CalendarDate& date, const std::string& pattern) {
    return formatDate(date, pattern, shortDateFormat().separator);
}
