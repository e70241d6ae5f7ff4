#include "store/VCardReader.h"

#include <algorithm>
#include <map>
#include <utility>

#include "dates/CalendarDate.h"
#include "ini/IniEncoding.h"
#include "platform/CharsetText.h"
#include "store/ReminderTable.h"
#include "store/TextEncoding.h"
#include "text/AsciiCase.h"

namespace {

constexpr int LastCalendarYear = 9999;
// Address books put a year before this one where they know none (1604, 1000, 0000): no living
// contact was born then.
constexpr int FirstKnownYear = 1800;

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
    std::string charset;     // upper case, unquoted; empty when the line declares none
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
        line.charset = value.size() >= 2 && value.front() == '"' && value.back() == '"'
                           ? value.substr(1, value.size() - 2)
                           : value;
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

// A value's text as UTF-8, before unescaping.
struct DecodedValue {
    std::string text;
    // The value declares a character set the system does not know, and its bytes are not all
    // ASCII: they were read as Windows-1252, which may be wrong.
    bool unknownCharset = false;
};

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

DecodedValue decodedValue(const ContentLine& line) {
    const std::string bytes = line.quotedPrintable ? decodeQuotedPrintable(line.value) : line.value;
    if (line.charset.empty() || line.charset == "UTF-8") {
        return {storedTextToUtf8(bytes)};
    }
    if (std::optional<std::string> text = charsetTextToUtf8(line.charset, bytes)) {
        return {std::move(*text)};
    }
    return {windows1252ToUtf8(bytes), !isAscii(bytes)};
}

// N is family;given;additional;prefixes;suffixes; a name reads given, additional and family
// names, without titles.
std::string nameFromParts(const std::string& value) {
    const std::vector<std::string> parts = splitOn(value, ';');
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
            m_formattedName = trimmed(unescaped(text(line)));
        } else if (line.name == "N") {
            m_nameFromParts = nameFromParts(text(line));
        } else if (line.name == "X-ABLABEL") {
            m_labels[line.group] = trimmed(unescaped(text(line)));
        } else if (line.name == "BDAY" || line.name == "X-ABDATE" || isAnniversary(line.name)) {
            takeDate(line);
        }
    }

    void finish(ContactCards& cards) const {
        const std::string name = this->name();
        if (m_dates.empty()) {
            ++cards.cardsWithoutDate;
        }
        bool dateRead = false;
        for (const CardDate& date : m_dates) {
            if (!date.day) {
                cards.skipped.push_back({date.reason, name});
            } else if (name.empty()) {
                cards.skipped.push_back({SkipReason::WithoutName, name});
            } else {
                cards.dates.push_back({name, *date.day, labelOf(date)});
                dateRead = true;
            }
        }
        if (dateRead && m_unknownCharset) {
            cards.namesInUnknownCharset.push_back(name);
        }
    }

    // The card has no end: it may be cut anywhere, so none of its dates is read.
    void abandon(ContactCards& cards) const {
        if (m_dates.empty()) {
            ++cards.cardsWithoutDate;
        }
        for (std::size_t i = 0; i < m_dates.size(); ++i) {
            cards.skipped.push_back({SkipReason::CardNotEnded, name()});
        }
    }

private:
    std::string name() const { return m_formattedName.empty() ? m_nameFromParts : m_formattedName; }

    std::string text(const ContentLine& line) {
        DecodedValue value = decodedValue(line);
        m_unknownCharset = m_unknownCharset || value.unknownCharset;
        return std::move(value.text);
    }

    std::string labelOf(const CardDate& date) const {
        if (!date.group) {
            return date.label;
        }
        const auto label = m_labels.find(*date.group);
        return dateLabel(label == m_labels.end() ? "" : label->second);
    }

    void takeDate(const ContentLine& line) {
        const std::string value = trimmed(text(line));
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
    bool m_unknownCharset = false;
};

// A line cut short and followed by the first line of the next card: "TEL:12BEGIN:VCARD".
bool endsInCardBegin(const std::string& text) {
    constexpr std::string_view CardBegin = "BEGIN:VCARD";
    const std::string line = trimmed(text);
    return line.size() > CardBegin.size() &&
           asciiUppered(std::string_view(line).substr(line.size() - CardBegin.size())) == CardBegin;
}

// The cards of a file, one after the other.
class CardSequence {
public:
    void take(const std::string& text, const ContentLine& line) {
        const bool agentValue = std::exchange(m_agentValueFollows, false);
        const std::string value = asciiUppered(trimmed(line.value));
        if (line.name == "BEGIN" && value == "VCARD") {
            begin(agentValue);
        } else if (endsInCardBegin(text)) {
            begin(false);
        } else if (line.name == "END" && value == "VCARD") {
            end();
        } else if (m_card) {
            if (m_agentCards == 0) {
                m_card->take(line);
            }
            m_agentValueFollows = line.name == "AGENT" && value.empty();
        }
    }

    ContactCards finish() {
        if (m_card) {
            m_card->abandon(m_cards);
        }
        return std::move(m_cards);
    }

private:
    void begin(bool agentValue) {
        // vCard 2.1 writes an agent's card as the value of an empty AGENT line: it belongs to
        // the open card and is not read.
        if (m_card && agentValue) {
            ++m_agentCards;
            return;
        }
        // Any other card begun inside one ends it: the open card lost its end (a damaged last
        // line, or a file cut short and followed by the next one).
        if (m_card) {
            m_card->abandon(m_cards);
        }
        m_card.emplace();
        m_agentCards = 0;
        ++m_cards.cards;
    }

    void end() {
        if (m_agentCards > 0) {
            --m_agentCards;
        } else if (m_card) {
            m_card->finish(m_cards);
            m_card.reset();
        }
    }

    ContactCards m_cards;
    std::optional<CardReader> m_card;
    int m_agentCards = 0;  // agent cards open inside the card
    bool m_agentValueFollows = false;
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
    const bool placeholderYear = year && *year < FirstKnownYear;
    if (placeholderYear) {
        year.reset();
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
    return ContactDay{year, *month, *day, placeholderYear};
}

ContactCards readVCards(std::string_view bytes) {
    const std::string text = decodeIniBytes(std::string(bytes)).text;
    CardSequence sequence;
    for (const std::string& logicalLine : unfoldedLines(text)) {
        if (const auto line = parseContentLine(logicalLine)) {
            sequence.take(logicalLine, *line);
        }
    }
    return sequence.finish();
}
