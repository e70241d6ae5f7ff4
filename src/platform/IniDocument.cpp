/*
 * Edits INI text as a list of lines, each kept with its own line end, so that lines no call
 * changes come back from text() byte for byte, comments and blank lines included. Nothing is
 * parsed in advance: findSection and findKey read the lines again at every lookup, and value,
 * setValue and removeKey all go through them. A Section is a pair of line indexes, which holds
 * only until a line is inserted or erased.
 */
#include "platform/IniDocument.h"

#include <string_view>

namespace {

constexpr std::string_view Blanks = " \t";
// The line end of every line the program adds.
constexpr std::string_view NewLineEnding = "\r\n";

// Text of blanks alone gives an empty view, which insertionPoint uses to recognize empty lines.
std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Folds A to Z alone, whatever the locale; other bytes, such as those of UTF-8 letters, must match
// exactly.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The name of the section a line opens, or nothing when the line is no section header.
std::optional<std::string_view> sectionNameOf(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    const std::size_t close = text.find(']');
    if (!text.starts_with('[') || close == std::string_view::npos) {
        return std::nullopt;
    }
    // Text after the bracket is ignored: "[ Main ] x" opens "Main".
    return trimBlanks(text.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// The key and value of a line, or nothing when the line holds no "=".
std::optional<Entry> entryOf(std::string_view line) {
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Entry{trimBlanks(line.substr(0, equals)), trimBlanks(line.substr(equals + 1))};
}

// Takes off one pair of matching quotes; a lone quote or a mixed pair stays part of the value.
std::string_view withoutQuotes(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string entryLine(const std::string& key, const std::string& value) {
    return key + "=" + value;
}

}  // namespace

IniDocument::IniDocument(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newLine = text.find('\n', start);
        if (newLine == std::string::npos) {
            // A last line without a line end keeps an empty ending, so text() adds none.
            m_lines.push_back({text.substr(start), ""});
            break;
        }
        // The check against start keeps a line break at the very beginning of the text from
        // reading before it.
        const bool crlf = newLine > start && text[newLine - 1] == '\r';
        const std::size_t contentEnd = crlf ? newLine - 1 : newLine;
        m_lines.push_back({text.substr(start, contentEnd - start), crlf ? "\r\n" : "\n"});
        start = newLine + 1;
    }
}

std::optional<std::string> IniDocument::value(const std::string& section,
                                              const std::string& key) const {
    const auto found = findSection(section);
    const auto line = found ? findKey(*found, key) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    // findKey returns only lines that entryOf can split, so its result is present here.
    return std::string(withoutQuotes(entryOf(m_lines[*line].content)->value));
}

void IniDocument::setValue(const std::string& section, const std::string& key,
                           const std::string& value) {
    const auto found = findSection(section);
    if (!found) {
        insertLine(m_lines.size(), "[" + section + "]");
        // The size is taken again, because the header just added moved the end by one.
        insertLine(m_lines.size(), entryLine(key, value));
        return;
    }
    if (const auto line = findKey(*found, key)) {
        // Only the content changes: the line keeps its place and its line end, while blanks around
        // "=" and quotes around the old value go.
        m_lines[*line].content = entryLine(key, value);
        return;
    }
    insertLine(insertionPoint(*found), entryLine(key, value));
}

bool IniDocument::removeKey(const std::string& section, const std::string& key) {
    const auto found = findSection(section);
    const auto line = found ? findKey(*found, key) : std::nullopt;
    if (!line) {
        return false;
    }
    // The line goes together with its line end, and the lines after it move up by one.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
    return true;
}

std::string IniDocument::text() const {
    std::string text;
    for (const Line& line : m_lines) {
        text += line.content;
        text += line.ending;
    }
    return text;
}

// The first section of that name wins; entries under a later header of the same name are not
// looked at.
std::optional<IniDocument::Section> IniDocument::findSection(const std::string& name) const {
    for (std::size_t header = 0; header < m_lines.size(); ++header) {
        const auto headerName = sectionNameOf(m_lines[header].content);
        if (!headerName || !equalsIgnoringCase(*headerName, name)) {
            continue;
        }
        std::size_t end = header + 1;
        // The section runs up to the next header or the end of the text; end is one past its last
        // line.
        while (end < m_lines.size() && !sectionNameOf(m_lines[end].content)) {
            ++end;
        }
        return Section{header, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::findKey(const Section& section,
                                                const std::string& key) const {
    // Starts below the header and takes the first match. A line such as ";size=1" has the key
    // ";size", so it does not match "size".
    for (std::size_t line = section.header + 1; line < section.end; ++line) {
        const auto entry = entryOf(m_lines[line].content);
        if (entry && equalsIgnoringCase(entry->key, key)) {
            return line;
        }
    }
    return std::nullopt;
}

// Puts a new entry above the blank lines that close a section: with the header at 0, an entry at
// 1, blank lines at 2 and 3 and end at 4, the answer is 2. It never goes above the line after the
// header.
std::size_t IniDocument::insertionPoint(const Section& section) const {
    std::size_t position = section.end;
    while (position > section.header + 1 && trimBlanks(m_lines[position - 1].content).empty()) {
        --position;
    }
    return position;
}

void IniDocument::insertLine(std::size_t position, const std::string& content) {
    // Only the text's last line can lack a line end, and it needs one before anything follows.
    if (position > 0 && m_lines[position - 1].ending.empty()) {
        m_lines[position - 1].ending = NewLineEnding;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position),
                   {content, std::string(NewLineEnding)});
}
