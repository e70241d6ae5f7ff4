#include "ini/IniDocument.h"

#include <algorithm>
#include <string_view>

#include "text/AsciiCase.h"

namespace {

constexpr std::string_view Blanks = " \t";
// The line end of the lines added to a text that has none yet, as the profile functions write.
constexpr std::string_view DefaultLineEnding = "\r\n";

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// The name of the section a line opens, or nothing when the line is no section header.
std::optional<std::string_view> sectionNameOf(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    const std::size_t close = text.find(']');
    if (!text.starts_with('[') || close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimBlanks(text.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// The key and value of a line, or nothing when the line holds no "=".
std::optional<Entry> entryOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Entry{trimBlanks(line.substr(0, equals)), trimBlanks(line.substr(equals + 1))};
}

// The key that a line names: the name before its "=", or the whole line when it has none (a key
// without a value, which reads as missing but is the line that a write of that key replaces, as
// the system's profile functions do). Nothing for a blank line or a ";" comment.
std::optional<std::string_view> keyOf(std::string_view line) {
    if (const auto entry = entryOf(line)) {
        return entry->key;
    }
    const std::string_view text = trimBlanks(line);
    if (text.empty() || text.starts_with(';')) {
        return std::nullopt;
    }
    return text;
}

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
            m_lines.push_back({text.substr(start), ""});
            break;
        }
        const bool crlf = newLine > start && text[newLine - 1] == '\r';
        const std::size_t contentEnd = crlf ? newLine - 1 : newLine;
        m_lines.push_back({text.substr(start, contentEnd - start), crlf ? "\r\n" : "\n"});
        start = newLine + 1;
    }
    // Added lines end as most of the file's lines already do: a file of LF lines stays one.
    const auto lineFeedsOnly = std::count_if(m_lines.begin(), m_lines.end(),
                                             [](const Line& line) { return line.ending == "\n"; });
    const auto carriageReturns = std::count_if(
        m_lines.begin(), m_lines.end(), [](const Line& line) { return line.ending == "\r\n"; });
    m_newLineEnding = lineFeedsOnly > carriageReturns ? "\n" : std::string(DefaultLineEnding);
}

std::optional<std::string> IniDocument::value(const std::string& section,
                                              const std::string& key) const {
    const Section* found = findSection(section);
    const auto line = found ? findKey(*found, key) : std::nullopt;
    const auto entry = line ? entryOf(m_lines[*line].content) : std::nullopt;
    if (!entry) {
        return std::nullopt;
    }
    return std::string(withoutQuotes(entry->value));
}

std::vector<std::pair<std::string, std::string>> IniDocument::entries(
    const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const Section* found = findSection(section);
    if (found == nullptr) {
        return entries;
    }
    for (std::size_t line = found->header + 1; line < found->end; ++line) {
        const auto entry = entryOf(m_lines[line].content);
        if (entry && findKey(*found, std::string(entry->key)) == line) {
            entries.emplace_back(entry->key, withoutQuotes(entry->value));
        }
    }
    return entries;
}

void IniDocument::setValue(const std::string& section, const std::string& key,
                           const std::string& value) {
    const Section* found = findSection(section);
    if (found == nullptr) {
        insertLine(m_lines.size(), "[" + section + "]");
        insertLine(m_lines.size(), entryLine(key, value));
        return;
    }
    if (const auto line = findKey(*found, key)) {
        m_lines[*line].content = entryLine(key, value);
        m_sections.reset();
        return;
    }
    insertLine(insertionPoint(*found), entryLine(key, value));
}

bool IniDocument::removeKey(const std::string& section, const std::string& key) {
    const Section* found = findSection(section);
    const auto line = found ? findKey(*found, key) : std::nullopt;
    if (!line) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
    m_sections.reset();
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

const std::unordered_map<std::string, IniDocument::Section>& IniDocument::sections() const {
    if (m_sections) {
        return *m_sections;
    }
    auto& sections = m_sections.emplace();
    Section* current = nullptr;
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (const auto name = sectionNameOf(m_lines[line].content)) {
            // Only the first section of a name is ever read or written.
            const auto [added, isNew] =
                sections.try_emplace(asciiLowered(*name), Section{line, line + 1, {}});
            current = isNew ? &added->second : nullptr;
            continue;
        }
        if (current == nullptr) {
            continue;
        }
        current->end = line + 1;
        if (const auto key = keyOf(m_lines[line].content)) {
            current->keys.try_emplace(asciiLowered(*key), line);
        }
    }
    return sections;
}

const IniDocument::Section* IniDocument::findSection(const std::string& name) const {
    const auto found = sections().find(asciiLowered(name));
    return found == sections().end() ? nullptr : &found->second;
}

std::optional<std::size_t> IniDocument::findKey(const Section& section,
                                                const std::string& key) const {
    const auto found = section.keys.find(asciiLowered(key));
    return found == section.keys.end() ? std::nullopt : std::optional(found->second);
}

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
        m_lines[position - 1].ending = m_newLineEnding;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(position),
                   {content, m_newLineEnding});
    m_sections.reset();
}
