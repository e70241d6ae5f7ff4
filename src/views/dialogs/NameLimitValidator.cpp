/*
 * Measures text in code points and in UTF-8 bytes at once and holds the field to both limits.
 * allowUpTo sets the limits in force, and validate cuts input that exceeds them, moving the cursor
 * along, before it judges whether the result fits a record.
 */
#include "views/dialogs/NameLimitValidator.h"

#include <algorithm>

#include "text/Utf8.h"

namespace {

struct TextSize {
    int characters = 0;
    int bytes = 0;
};

// The code point at index and the number of UTF-16 units it takes.
std::pair<char32_t, int> codePointAt(const QString& text, int index) {
    const QChar unit = text.at(index);
    // A surrogate without its partner counts as a character of one unit, so the loops below still
    // advance.
    if (unit.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text.at(index + 1)), 2};
    }
    return {unit.unicode(), 1};
}

// "é" counts as 1 character and 2 bytes; an emoji outside the basic plane as 1 character and 4
// bytes, though it takes 2 units.
TextSize sizeOf(const QString& text) {
    TextSize size;
    for (int index = 0; index < text.size();) {
        const auto [codePoint, units] = codePointAt(text, index);
        ++size.characters;
        size.bytes += static_cast<int>(utf8EncodedLength(codePoint));
        index += units;
    }
    return size;
}

// The number of UTF-16 units of the longest start of text that fits the room.
int unitsThatFit(const QString& text, TextSize room) {
    int index = 0;
    TextSize used;
    while (index < text.size()) {
        const auto [codePoint, units] = codePointAt(text, index);
        if (used.characters + 1 > room.characters ||
            used.bytes + static_cast<int>(utf8EncodedLength(codePoint)) > room.bytes) {
            break;
        }
        ++used.characters;
        used.bytes += static_cast<int>(utf8EncodedLength(codePoint));
        index += units;
    }
    return index;
}

}  // namespace

NameLimitValidator::NameLimitValidator(int maxCharacters, int maxBytes, QObject* parent)
    : QValidator(parent),
      m_maxCharacters(maxCharacters),
      m_maxBytes(maxBytes),
      m_allowedCharacters(maxCharacters),
      m_allowedBytes(maxBytes) {}

void NameLimitValidator::allowUpTo(const QString& text) {
    const TextSize size = sizeOf(text);
    // The limits are never narrower than those of the constructor: with a maximum of 30, a stored
    // name of 40 characters allows 40 and one of 5 still allows 30.
    m_allowedCharacters = std::max(m_maxCharacters, size.characters);
    m_allowedBytes = std::max(m_maxBytes, size.bytes);
    m_storedName = text;
}

QValidator::State NameLimitValidator::validate(QString& input, int& position) const {
    const TextSize size = sizeOf(input);
    if (size.characters > m_allowedCharacters || size.bytes > m_allowedBytes) {
        // What stands after the cursor was there before; what was put in ends at the cursor.
        const QString after = input.mid(position);
        const TextSize afterSize = sizeOf(after);
        const TextSize room{m_allowedCharacters - afterSize.characters,
                            m_allowedBytes - afterSize.bytes};
        // The text after the cursor alone is too long, so no cut before the cursor can help and
        // the edit is refused.
        if (room.characters < 0 || room.bytes < 0) {
            return Invalid;
        }
        const QString before = input.left(position);
        // With 5 characters allowed and bytes to spare, "abXYZcd" with the cursor after "Z" leaves
        // room for 3 before "cd": the input becomes "abXcd" and the cursor 3.
        position = unitsThatFit(before, room);
        input = before.left(position) + after;
    }
    const bool fitsTheRecord = input == m_storedName || sizeOf(input).bytes <= m_maxBytes;
    return fitsTheRecord ? Acceptable : Intermediate;
}
