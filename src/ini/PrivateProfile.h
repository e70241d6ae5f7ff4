#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ini/IniDocument.h"
#include "ini/IniEncoding.h"

// An INI file read and written the way the classic profile functions do it: section and key
// names match without regard to letter case; blanks around keys and values are ignored; a value
// in a matching pair of quotes is read without them; values are read up to 2047 characters;
// CR LF and LF line ends are both read, new lines are written with the line end most of the
// file's lines have (CR LF in a new file). A write replaces the key's line in place (or adds
// section and key) and keeps every other line as it was. Every write reaches the disk at once
// through a crash-safe replace of the whole file; a write that would change nothing leaves the
// file alone. A file with a byte-order mark, UTF-8 or UTF-16, or in the code page of Windows
// programs (8-bit text that is not UTF-8), is read and written back in its own encoding; a value
// that encoding cannot hold is not written. The parsed file is kept and read again only when the
// file on disk has changed, so edits made by hand are seen at the next read. A file that cannot
// be read (a folder in its place, a link that is not the user's) reads as an empty one, and every
// write to it fails.
class PrivateProfile {
public:
    explicit PrivateProfile(std::string path);

    const std::string& path() const { return m_path; }

    // The stored value, or nothing when the file, the section or the key is missing.
    std::optional<std::string> readString(const std::string& section, const std::string& key) const;
    // The keys of a section with their values, in the order of the file.
    std::vector<std::pair<std::string, std::string>> readSection(const std::string& section) const;
    // Writes the key; throws FileError("Unable to write to <path>", with the reason on a second
    // line) when the file cannot be written.
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key's line; false when nothing could be removed or written.
    bool deleteKey(const std::string& section, const std::string& key);

    // Runs change with every write it makes gathered into one crash-safe replace of the file at
    // its end: reads inside change see the writes before them, and when change or the replace
    // throws, the file keeps its old content. Batches do not nest.
    void batch(const std::function<void()>& change);

private:
    // What identifies one state of the file on disk: a change of content changes one of these.
    struct FileState {
        bool exists = false;
        int openError = 0;    // why an existing file could not be read; 0 when it could
        std::string refusal;  // the reason when the file was not even opened
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modified = 0;  // nanoseconds
        long long changed = 0;   // nanoseconds

        bool operator==(const FileState&) const = default;
    };
    struct Parsed {
        FileState state;
        long long readAt = 0;  // nanoseconds
        IniEncoding encoding = IniEncoding::Plain;
        IniDocument document{""};
    };

    // The file as it is on disk now, parsed again only when it changed.
    const Parsed& current() const;
    // Opens the file for reading and fills state with what identifies it on disk; -1 when it
    // cannot be opened (state says why). One implementation per system.
    static int openAndDescribe(const std::string& path, FileState& state);
    // The time now, counted as the file system's time stamps count it.
    static long long fileTimeNow();
    // The parsed file for a write: throws when the file exists and cannot be read, so that it is
    // never overwritten with only the value being written.
    IniDocument documentForUpdate() const;
    void save(const IniDocument& document);

    std::string m_path;
    mutable std::optional<Parsed> m_parsed;
    // The document being changed while a batch runs.
    std::optional<IniDocument> m_batch;
};

// What the scratch file of a write to a profile adds to the profile's name.
inline constexpr const char* ProfileScratchSuffix = ".new";

// Removes the scratch files of writes to the profile at path that a kill or a power cut stopped.
// Only while no other process can be writing it.
void removeStaleProfileScratchFiles(const std::string& path);
