/*
 * Judges from the bytes alone whether content is laid out as reminder records. looksLikeRecordFile
 * cuts it into pieces of RecordSize bytes and isRecord tests each piece; the first that fails
 * rejects the whole content.
 */
#include "store/RecordFileLayout.h"

#include <algorithm>

#include "store/ReminderRecord.h"

namespace {

constexpr std::size_t NameLengthOffset = 0;
// The name field is one length byte and NameCapacity bytes, and the DateInfo length byte follows
// directly.
constexpr std::size_t DateInfoLengthOffset = 1 + NameCapacity;
constexpr std::size_t MaxDigitsOfANumber = 4;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Zero is let through because it pads the fields. The cast keeps bytes from 128 up from
    // counting as negative and so as control bytes.
    return byte != 0 && byte < ' ';
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Two or three numbers of one to four digits, the first at the start (after blanks), joined by
// separators of any other characters but letters; some locales join with more than one.
bool isDateText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || !isDigit(text[first])) {
        return false;
    }
    int numbers = 0;
    std::size_t pos = first;
    while (pos < text.size()) {
        if (isAsciiLetter(text[pos])) {
            return false;
        }
        if (!isDigit(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        while (pos < text.size() && isDigit(text[pos])) {
            ++pos;
        }
        // The limit applies to each run of digits, so "14/12/1960" passes and "14121960" does not.
        if (pos - start > MaxDigitsOfANumber) {
            return false;
        }
        ++numbers;
    }
    return numbers == 2 || numbers == 3;
}

bool hasNoControlBytes(std::string_view field) {
    return std::none_of(field.begin(), field.end(), isControl);
}

// Needs a piece of full record size, because both length bytes are read without a check of the
// size.
bool isRecord(std::string_view record) {
    const auto nameLength = static_cast<unsigned char>(record[NameLengthOffset]);
    const auto dateInfoLength = static_cast<unsigned char>(record[DateInfoLengthOffset]);
    if (nameLength > NameCapacity || dateInfoLength > DateInfoCapacity) {
        return false;
    }
    const std::string_view nameField = record.substr(NameLengthOffset + 1, NameCapacity);
    const std::string_view dateInfoField =
        record.substr(DateInfoLengthOffset + 1, DateInfoCapacity);
    // The whole fields are tested, with the bytes beyond the stated lengths, so leftovers there
    // can reject a record too.
    if (!hasNoControlBytes(nameField) || !hasNoControlBytes(dateInfoField)) {
        return false;
    }
    const std::string_view dateInfo = dateInfoField.substr(0, dateInfoLength);
    const std::size_t bar = dateInfo.find('|');
    // The bar is required here: a bare date text is no DateInfo of a record.
    return bar != std::string_view::npos && isDateText(dateInfo.substr(0, bar));
}

}  // namespace

bool looksLikeRecordFile(std::string_view content) {
    // The division drops a remainder, so bytes after the last whole record are not looked at, and
    // content shorter than one record gives 0 and is refused.
    const std::size_t records = content.size() / RecordSize;
    if (records == 0) {
        return false;
    }
    for (std::size_t n = 0; n < records; ++n) {
        if (!isRecord(content.substr(n * RecordSize, RecordSize))) {
            return false;
        }
    }
    return true;
}
