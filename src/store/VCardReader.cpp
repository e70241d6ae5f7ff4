#include "store/VCardReader.h"

#include <map>

#include "platform/AsciiCase.h"
#include "platform/CalendarDate.h"
#include "platform/IniEncoding.h"
#include "store/ReminderTable.h"
#include "store/TextEncoding.h"

namespace {

constexpr int LastCalendarYear = 9999;

// Apple writes its own labels as _$!<Name>!$_; the user's labels as they were typed.
constexpr std::string_view OwnLabelStart = "_$!<";
constexpr std::string_view OwnLabelEnd = ">!$_";
// What a date labelled "Other", or not labelled, is called.
constexpr const char* OtherDateLabel = "other date";

// A content line: GROUP.NAME;PARAM=VALUE;...:value.
struct ContentLine {
    std::string group;  // upper case; empty when the line has none
    std::string name;   // upper case
    bool quotedPrintable = false;
    bool singleByteCharset = false;
    bool textValue = false;  // VALUE=text: a date given as free text
    std::string value;
};

// Where the name and parameters end: the first ":" outside double quotes.
std::size_t valueColon(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool isQuotedPrintableHead(std::string_view line) {
    const std::size_t colon = valueColon(line);
    return asciiUppered(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Physical lines joined into logical ones: a line that starts with a blank continues the one
// before; so does every line after a quoted-printable line that ends in "=" (a soft break).
std::vector<std::string> unfoldedLines(std::string_view text) {
    std::vector<std::string> lines;
    bool softBreak = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        start = end + 1;
        if (softBreak) {
            lines.back().pop_back();
            lines.back() += line;
        } else if (!lines.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            lines.back() += line.substr(1);
        } else {
            lines.emplace_back(line);
        }
        softBreak = !lines.empty() && !lines.back().empty() && lines.back().back() == '=' &&
                    isQuotedPrintableHead(lines.back());
    }
    return lines;
}

// The pieces of text separated by an unquoted, unescaped delimiter.
std::vector<std::string> splitOn(std::string_view text, char delimiter) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            pieces.back() += text.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
        }
        if (c == delimiter && !quoted) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

void applyParameter(ContentLine& line, const std::string& parameter) {
    const std::size_t equals = parameter.find('=');
    const std::string key = asciiUppered(parameter.substr(0, equals));
    const std::string value =
        equals == std::string::npos ? key : asciiUppered(parameter.substr(equals + 1));
    if (value == "QUOTED-PRINTABLE") {
        line.quotedPrintable = true;
    } else if (key == "CHARSET") {
        line.singleByteCharset = value != "UTF-8" && value != "\"UTF-8\"";
    } else if (key == "VALUE") {
        line.textValue = value == "TEXT";
    }
}

std::optional<ContentLine> parseContentLine(const std::string& text) {
    const std::size_t colon = valueColon(text);
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::vector<std::string> head = splitOn(std::string_view(text).substr(0, colon), ';');
    ContentLine line;
    const std::size_t dot = head[0].rfind('.');
    line.name = asciiUppered(dot == std::string::npos ? head[0] : head[0].substr(dot + 1));
    line.group = asciiUppered(dot == std::string::npos ? "" : head[0].substr(0, dot));
    for (std::size_t i = 1; i < head.size(); ++i) {
        applyParameter(line, head[i]);
    }
    line.value = text.substr(colon + 1);
    return line;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

std::string decodeQuotedPrintable(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '=' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else if (!(text[i] == '=' && i + 1 == text.size())) {
            out += text[i];
        }
    }
    return out;
}

// "\," "\;" "\\" as the character; "\n" and any control character as a blank.
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == 'n' || c == 'N') {
                c = ' ';
            }
        }
        out += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return out;
}

// The value's bytes as UTF-8, before unescaping.
std::string decodedBytes(const ContentLine& line) {
    const std::string bytes = line.quotedPrintable ? decodeQuotedPrintable(line.value) : line.value;
    return line.singleByteCharset ? windows1252ToUtf8(bytes) : storedTextToUtf8(bytes);
}

// N is family;given;additional;prefixes;suffixes; a name reads given, additional and family
// names, without titles.
std::string nameFromParts(const ContentLine& line) {
    const std::vector<std::string> parts = splitOn(decodedBytes(line), ';');
    std::string name;
    for (const std::size_t index : {1u, 2u, 0u}) {
        const std::string part = index < parts.size() ? trimmed(unescaped(parts[index])) : "";
        if (!part.empty()) {
            name += (name.empty() ? "" : " ") + part;
        }
    }
    return name;
}

bool isAnniversary(const std::string& name) {
    return name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-EVOLUTION-ANNIVERSARY";
}

// The label of an X-ABDATE as the reminder's name shows it.
std::string dateLabel(const std::string& label) {
    std::string shown = label;
    if (label.starts_with(OwnLabelStart) && label.ends_with(OwnLabelEnd) &&
        label.size() >= OwnLabelStart.size() + OwnLabelEnd.size()) {
        shown = asciiLowered(label.substr(
            OwnLabelStart.size(), label.size() - OwnLabelStart.size() - OwnLabelEnd.size()));
    }
    const std::string lowered = asciiLowered(shown);
    if (lowered == AnniversaryLabel) {
        return AnniversaryLabel;
    }
    return lowered.empty() || lowered == "other" ? OtherDateLabel : shown;
}

std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return text.empty() ? std::nullopt : std::optional<int>(value);
}

// A date line of a card, read or not.
struct CardDate {
    std::optional<ContactDay> day;
    SkipReason reason = SkipReason::Unreadable;  // why there is no day
    std::string label;
    // The group of an X-ABDATE, whose X-ABLabel names the date.
    std::optional<std::string> group;
};

// One card between BEGIN:VCARD and END:VCARD.
class CardReader {
public:
    void take(const ContentLine& line) {
        if (line.name == "FN") {
            m_formattedName = trimmed(unescaped(decodedBytes(line)));
        } else if (line.name == "N") {
            m_nameFromParts = nameFromParts(line);
        } else if (line.name == "X-ABLABEL") {
            m_labels[line.group] = trimmed(unescaped(decodedBytes(line)));
        } else if (line.name == "BDAY" || line.name == "X-ABDATE" || isAnniversary(line.name)) {
            takeDate(line);
        }
    }

    void finish(ContactCards& cards) const {
        const std::string name = this->name();
        if (m_dates.empty()) {
            ++cards.cardsWithoutDate;
        }
        for (const CardDate& date : m_dates) {
            if (!date.day) {
                cards.skipped.push_back({date.reason, name});
            } else if (name.empty()) {
                cards.skipped.push_back({SkipReason::WithoutName, name});
            } else {
                cards.dates.push_back({name, *date.day, labelOf(date)});
            }
        }
    }

    // The file ended inside the card: none of its dates is read.
    void abandon(ContactCards& cards) const {
        for (std::size_t i = 0; i < m_dates.size(); ++i) {
            cards.skipped.push_back({SkipReason::CardNotEnded, name()});
        }
    }

private:
    std::string name() const { return m_formattedName.empty() ? m_nameFromParts : m_formattedName; }

    std::string labelOf(const CardDate& date) const {
        if (!date.group) {
            return date.label;
        }
        const auto label = m_labels.find(*date.group);
        return dateLabel(label == m_labels.end() ? "" : label->second);
    }

    void takeDate(const ContentLine& line) {
        const std::string value = trimmed(decodedBytes(line));
        if (value.empty()) {
            return;
        }
        CardDate date;
        if (line.textValue) {
            date.reason = SkipReason::GivenAsText;
        } else {
            date.day = parseContactDay(value);
        }
        if (line.name == "X-ABDATE") {
            date.group = line.group;
        } else if (line.name != "BDAY") {
            date.label = AnniversaryLabel;
        }
        m_dates.push_back(date);
    }

    std::string m_formattedName;
    std::string m_nameFromParts;
    std::vector<CardDate> m_dates;
    std::map<std::string, std::string> m_labels;
};

}  // namespace

std::optional<ContactDay> parseContactDay(std::string_view value) {
    value = value.substr(0, value.find_first_of("Tt"));
    std::optional<int> year;
    std::string monthDay;
    if (value.starts_with("--")) {
        monthDay = value.substr(2);
    } else if (value.size() == 10 && value[4] == '-' && value[7] == '-') {
        year = digits(value.substr(0, 4));
        monthDay = std::string(value.substr(5, 2)) + std::string(value.substr(8, 2));
    } else if (value.size() == 8) {
        year = digits(value.substr(0, 4));
        monthDay = value.substr(4);
    } else {
        return std::nullopt;
    }
    if (monthDay.size() == 5 && monthDay[2] == '-') {
        monthDay.erase(2, 1);
    }
    const auto month = monthDay.size() == 4 ? digits(monthDay.substr(0, 2)) : std::nullopt;
    const auto day = monthDay.size() == 4 ? digits(monthDay.substr(2, 2)) : std::nullopt;
    if ((!year && !value.starts_with("--")) || !month || !day) {
        return std::nullopt;
    }
    // Without a year, any day that some year has (29 February included) is a day.
    if (!isValidDate(year.value_or(2000), *month, *day)) {
        return std::nullopt;
    }
    // A date in the calendar's last year could never come round again, and the day after the
    // last one is no date at all: no birthday or wedding lies there.
    if (year && *year >= LastCalendarYear) {
        return std::nullopt;
    }
    return ContactDay{year, *month, *day};
}

ContactCards readVCards(std::string_view bytes) {
    const std::string text = decodeIniBytes(std::string(bytes)).text;
    ContactCards cards;
    std::optional<CardReader> card;
    int nesting = 0;
    for (const std::string& logicalLine : unfoldedLines(text)) {
        const auto line = parseContentLine(logicalLine);
        if (!line) {
            continue;
        }
        const std::string value = asciiUppered(trimmed(line->value));
        if (line->name == "BEGIN" && value == "VCARD") {
            // A card inside a card (a 2.1 AGENT) belongs to the outer one and is not read.
            if (nesting++ == 0) {
                card.emplace();
                ++cards.cards;
            }
        } else if (line->name == "END" && value == "VCARD" && nesting > 0) {
            if (--nesting == 0) {
                card->finish(cards);
                card.reset();
            }
        } else if (card && nesting == 1) {
            card->take(*line);
        }
    }
    if (card) {
        card->abandon(cards);
    }
    return cards;
}
