/*
 * Rewrites date patterns as text, without handling an actual date. formatFromStrftime has piecesOf
 * split a C library form, removeDropped take out the conversions that have no counterpart, and
 * then joins what is left. The other functions work on patterns already in the program's own
 * notation: shortDateFormatFor widens the year before it takes the separator, and
 * normalizeShortDateFormat adjusts the month and day letters.
 */
#include "dates/DateFormatRules.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One part of a split form. A Field holds format letters to be written as they are, a Literal
// holds joining text still to be quoted, and a Dropped piece only marks the place of a left-out
// conversion until removeDropped has run.
struct FormPiece {
    enum class Kind { Field, Literal, Dropped };
    Kind kind;
    std::string text;
};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isQuote(char c) {
    return c == '\'' || c == '"';
}

FormPiece pieceForConversion(char conversion) {
    switch (conversion) {
        case 'd':
            return {FormPiece::Kind::Field, "dd"};
        case 'e':
            return {FormPiece::Kind::Field, "d"};
        case 'm':
            return {FormPiece::Kind::Field, "MM"};
        case 'y':
            return {FormPiece::Kind::Field, "yy"};
        case 'Y':
            return {FormPiece::Kind::Field, "yyyy"};
        // A combined conversion becomes one Field with its separators inside, so removeDropped
        // cannot split it and its text is not quoted.
        case 'D':
            return {FormPiece::Kind::Field, "MM/dd/yy"};
        case 'F':
            return {FormPiece::Kind::Field, "yyyy-MM-dd"};
        default:
            return {FormPiece::Kind::Dropped, ""};
    }
}

// Flags, widths and the E and O modifiers stand between "%" and the conversion letter.
std::size_t conversionIndex(const std::string& form, std::size_t percent) {
    std::size_t index = percent + 1;
    while (index < form.size() && std::strchr("-_0^#EO123456789", form[index]) != nullptr) {
        ++index;
    }
    return index;
}

// Joining text is gathered in literal and stored just before the next conversion, so two Literal
// pieces never stand side by side. removeDropped relies on this when it takes a single Literal
// after a dropped piece.
std::vector<FormPiece> piecesOf(const std::string& form) {
    std::vector<FormPiece> pieces;
    std::string literal;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] != '%') {
            literal += form[i];
            continue;
        }
        i = conversionIndex(form, i);
        // The form ended inside a conversion, so the unfinished part is ignored; text gathered
        // before it is still stored below.
        if (i == form.size()) {
            break;
        }
        // "%%" stands for a percent sign and joins the current literal instead of starting a new
        // piece.
        if (form[i] == '%') {
            literal += '%';
            continue;
        }
        if (!literal.empty()) {
            pieces.push_back({FormPiece::Kind::Literal, literal});
            literal.clear();
        }
        pieces.push_back(pieceForConversion(form[i]));
    }
    if (!literal.empty()) {
        pieces.push_back({FormPiece::Kind::Literal, literal});
    }
    return pieces;
}

bool isLiteralAt(const std::vector<FormPiece>& pieces, std::size_t index) {
    return index < pieces.size() && pieces[index].kind == FormPiece::Kind::Literal;
}

bool hasFieldFrom(const std::vector<FormPiece>& pieces, std::size_t index) {
    return std::any_of(pieces.begin() + static_cast<long>(index), pieces.end(),
                       [](const FormPiece& piece) { return piece.kind == FormPiece::Kind::Field; });
}

// The index just after the last field before index, 0 when there is none.
std::size_t afterLastFieldBefore(const std::vector<FormPiece>& pieces, std::size_t index) {
    while (index > 0 && pieces[index - 1].kind != FormPiece::Kind::Field) {
        --index;
    }
    return index;
}

// A left-out conversion takes the joining text after it along; after the last field it takes
// the whole tail, so no separator is left dangling at either end.
void removeDropped(std::vector<FormPiece>& pieces) {
    // k stays put after an erase because the next piece has moved into its place. "%a %d %b %Y"
    // loses "%a " and "%b " and becomes "dd yyyy"; in "%d.%m.%Y %A" the tail goes from the blank
    // on, leaving "dd.MM.yyyy".
    std::size_t k = 0;
    while (k < pieces.size()) {
        if (pieces[k].kind != FormPiece::Kind::Dropped) {
            ++k;
        } else if (hasFieldFrom(pieces, k + 1)) {
            const std::size_t end = isLiteralAt(pieces, k + 1) ? k + 2 : k + 1;
            pieces.erase(pieces.begin() + static_cast<long>(k),
                         pieces.begin() + static_cast<long>(end));
        } else {
            pieces.erase(pieces.begin() + static_cast<long>(afterLastFieldBefore(pieces, k)),
                         pieces.end());
        }
    }
}

std::string withLettersQuoted(const std::string& literal) {
    std::string out;
    bool quoting = false;
    for (const char c : literal) {
        // A quote is written wherever letters begin or end, so " de " becomes " 'de' ".
        if (isAsciiLetter(c) != quoting) {
            out += '\'';
            quoting = !quoting;
        }
        out += c;
    }
    return quoting ? out + '\'' : out;
}

// The length of the quoted text starting at pos, quotes included.
std::size_t quotedLength(const std::string& format, std::size_t pos) {
    const std::size_t closing = format.find(format[pos], pos + 1);
    return closing == std::string::npos ? format.size() - pos : closing - pos + 1;
}

bool isYearLetter(char c) {
    return c == 'y' || c == 'Y';
}

// Surplus letters leave from the front, so the last two of a run remain; a single letter is
// doubled in place; a missing letter goes in front of the whole format.
std::string withTwoOf(std::string format, char letter) {
    // The count is signed, so with fewer than two letters surplus is negative and the loop is
    // skipped.
    const auto count = std::count(format.begin(), format.end(), letter);
    for (auto surplus = count - 2; surplus > 0; --surplus) {
        format.erase(format.find(letter), 1);
    }
    if (count < 2) {
        const std::size_t first = format.find(letter);
        format.insert(first == std::string::npos ? 0 : first + 1, 1, letter);
    }
    return format;
}

}  // namespace

bool namesMonthOrWeekday(const std::string& format) {
    return format.find("MMM") != std::string::npos || format.find("ddd") != std::string::npos;
}

std::string formatFromStrftime(const std::string& form) {
    std::vector<FormPiece> pieces = piecesOf(form);
    removeDropped(pieces);
    std::string format;
    for (const FormPiece& piece : pieces) {
        format +=
            piece.kind == FormPiece::Kind::Literal ? withLettersQuoted(piece.text) : piece.text;
    }
    return format;
}

// Quoted text is copied whole, so a "y" inside it is not taken for a year. A run of three or more
// year letters stays as it is: "d.M.yy" becomes "d.M.yyyy".
std::string withFourDigitYear(const std::string& format) {
    std::string widened;
    std::size_t pos = 0;
    while (pos < format.size()) {
        std::size_t length = 1;
        if (isQuote(format[pos])) {
            length = quotedLength(format, pos);
            widened.append(format, pos, length);
        } else if (isYearLetter(format[pos])) {
            while (pos + length < format.size() && isYearLetter(format[pos + length])) {
                ++length;
            }
            widened += length > 2 ? format.substr(pos, length) : "yyyy";
        } else {
            widened += format[pos];
        }
        pos += length;
    }
    return widened;
}

// "d/M/yyyy" becomes "d/MM/yyyy" and then "dd/MM/yyyy".
std::string normalizeShortDateFormat(std::string format) {
    return withTwoOf(withTwoOf(std::move(format), 'M'), 'd');
}

ShortDateFormat shortDateFormatFor(const std::string& format) {
    const std::string widened = withFourDigitYear(format);
    return ShortDateFormat{widened, separatorOf(widened)};
}
