#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/IniDocument.h"

// An INI file read and written the way the classic profile functions do it: section and key
// names match without regard to letter case; blanks around keys and values are ignored; a value
// in a matching pair of quotes is read without them; values are read up to 2047 characters;
// CR LF and LF line ends are both read, new lines are written with CR LF. A write replaces the
// key's line in place (or adds section and key) and keeps every other line as it was. Every
// write reaches the disk at once through a crash-safe replace of the whole file.
class PrivateProfile {
public:
    explicit PrivateProfile(std::string path);

    const std::string& path() const { return m_path; }

    // The stored value, or nothing when the file, the section or the key is missing.
    std::optional<std::string> readString(const std::string& section, const std::string& key) const;
    // Writes the key; throws FileError("Unable to write to <path>") when the file cannot be
    // written.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key's line; false when nothing could be removed or written.
    bool deleteKey(const std::string& section, const std::string& key);

    // Runs change with every write it makes gathered into one crash-safe replace of the file at
    // its end: reads inside change see the writes before them, and when change or the replace
    // throws, the file keeps its old content. Batches do not nest.
    void batch(const std::function<void()>& change);

private:
    std::string m_path;
    // The document being changed while a batch runs.
    std::optional<IniDocument> m_batch;
};
