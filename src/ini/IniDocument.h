#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The text of an INI file as its lines, each kept byte for byte with its own line end, so that
// changing one value leaves the rest of the file exactly as it was. Lines before the first
// section header belong to no section and are never looked at.
class IniDocument {
public:
    explicit IniDocument(const std::string& text);

    // The key's value with surrounding blanks and one pair of matching quotes removed; nothing
    // when the section or the key is missing.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // Every key of the section with its value as value() reads it, in the order of the file; a
    // key that repeats is listed where it first appears, with that value.
    std::vector<std::pair<std::string, std::string>> entries(const std::string& section) const;
    // Replaces the key's line, or adds the key at the end of its section, or adds the section
    // with the key at the end of the text. Added lines end as most of the text's lines do (CR LF
    // when as many end in CR LF, or none has an end).
    void setValue(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key's line; false when there is no such key.
    bool removeKey(const std::string& section, const std::string& key);

    std::string text() const;

private:
    struct Line {
        std::string content;
        std::string ending;  // "\r\n", "\n", or empty on a last line that has none
    };
    // A section's header line and the lines after it, up to the next header, with the line of
    // each key's first appearance by its name in lower case.
    struct Section {
        std::size_t header;
        std::size_t end;
        std::unordered_map<std::string, std::size_t> keys;
    };

    // Every section by its name in lower case, built at the first lookup after a change, so a
    // lookup does not walk the whole text.
    const std::unordered_map<std::string, Section>& sections() const;
    const Section* findSection(const std::string& name) const;
    std::optional<std::size_t> findKey(const Section& section, const std::string& key) const;
    // Where a new key goes: after the section's last line that is not blank.
    std::size_t insertionPoint(const Section& section) const;
    void insertLine(std::size_t position, const std::string& content);

    std::vector<Line> m_lines;
    std::string m_newLineEnding;
    mutable std::optional<std::unordered_map<std::string, Section>> m_sections;
};
