/*
 * Turns a date mask into a Qt input mask and moves dates in and out of the field group by group.
 * setEditMask stores the separator and the width of each digit group, and maskedText and
 * setMaskedText both rebuild the text from these, so it must run before either; without it there
 * are no groups and both work with an empty text.
 */
#include "views/dialogs/DateMaskEdit.h"

namespace {

constexpr char BlankShown = '_';

bool isQtMaskCharacter(char c) {
    return std::string_view("AaNnXx90Dd#HhBb><!\\[]{};").find(c) != std::string_view::npos;
}

// The widths of the digit groups of a mask: "!99/99/9999;1;_" gives 2, 2, 4.
std::vector<int> groupWidthsOf(const std::string& mask) {
    // Starting with one group means a mask without "/" still gives one width; characters such as
    // "!" add nothing.
    std::vector<int> widths{0};
    for (char c : mask.substr(0, mask.find(';'))) {
        if (c == '9') {
            ++widths.back();
        } else if (c == '/') {
            widths.push_back(0);
        }
    }
    return widths;
}

// Empty parts are kept, so "7..2024" split at "." gives "7", "" and "2024" and each group keeps
// its place.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts{std::string()};
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// A group's digits set to the right of its positions, blanks in front.
std::string rightAligned(const std::string& group, int width) {
    std::string digits;
    for (char c : group) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    // Surplus digits are cut from the end, "20245" in width 4 becoming "2024"; without the cut the
    // unsigned subtraction below would wrap around.
    if (static_cast<int>(digits.size()) > width) {
        digits.resize(static_cast<std::size_t>(width));
    }
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

}  // namespace

// With "." as separator "!99/99/9999;1;_" becomes "00.00.0000;_", where "0" is Qt's optional
// digit. A separator with a meaning of its own in Qt masks gets a backslash in front to be taken
// literally.
QString qtInputMask(const std::string& mask, char separator) {
    QString converted;
    for (char c : mask.substr(0, mask.find(';'))) {
        if (c == '9') {
            converted += QLatin1Char('0');
        } else if (c == '/') {
            if (isQtMaskCharacter(separator)) {
                converted += QLatin1Char('\\');
            }
            converted += QLatin1Char(separator);
        }
    }
    return converted + QLatin1Char(';') + QLatin1Char(BlankShown);
}

DateMaskEdit::DateMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void DateMaskEdit::setEditMask(const std::string& mask, char separator) {
    m_mask = mask;
    m_separator = separator;
    m_groupWidths = groupWidthsOf(mask);
    setInputMask(qtInputMask(mask, separator));
}

std::string DateMaskEdit::maskedText() const {
    // displayText() keeps the "_" of unfilled positions. A field showing "7_.1_.2024" is thus read
    // as " 7. 1.2024".
    std::string shown = displayText().toStdString();
    for (char& c : shown) {
        if (c == BlankShown) {
            c = ' ';
        }
    }
    const auto groups = splitAt(shown, m_separator);
    std::string text;
    for (std::size_t index = 0; index < m_groupWidths.size(); ++index) {
        if (index > 0) {
            text += m_separator;
        }
        text += rightAligned(index < groups.size() ? groups[index] : std::string(),
                             m_groupWidths[index]);
    }
    return text;
}

// Groups missing from the text become blanks and surplus ones are dropped, so the result has the
// mask's shape whatever comes in.
void DateMaskEdit::setMaskedText(const std::string& text) {
    const auto groups = splitAt(text, m_separator);
    QString filled;
    for (std::size_t index = 0; index < m_groupWidths.size(); ++index) {
        if (index > 0) {
            filled += QLatin1Char(m_separator);
        }
        filled += QString::fromStdString(rightAligned(
            index < groups.size() ? groups[index] : std::string(), m_groupWidths[index]));
    }
    setText(filled);
    // setText leaves the cursor behind the text; typing should begin at the first group.
    setCursorPosition(0);
}
