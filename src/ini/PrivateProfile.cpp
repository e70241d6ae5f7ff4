/*
 * Reads and writes single values of an INI file through a parsed copy that is checked against the
 * disk at each read outside a batch. A write takes its own copy of the document, changes it, and
 * replaces the whole file only if the text differs; a successful save drops the parsed copy, so
 * the next read parses the new file. While a batch runs, reads and writes go to the batch's
 * document instead, which is saved once at the end.
 */
#include "ini/PrivateProfile.h"

#include <cerrno>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileReplace.h"
#include "platform/OpenFile.h"

namespace {

// Values are read into a 2048-byte buffer that keeps one byte for its terminator.
constexpr std::size_t LongestValue = 2047;

// A file changed this shortly before it was read may change again with the same time stamp,
// size and file number (time stamps are coarse, two seconds on FAT): such a file is read again
// at every read until it is older.
constexpr long long UnsettledNanoseconds = 3'000'000'000LL;

std::string cutToLongestValue(std::string value) {
    if (value.size() > LongestValue) {
        value.resize(LongestValue);
    }
    return value;
}

}  // namespace

PrivateProfile::PrivateProfile(std::string path) : m_path(std::move(path)) {}

const PrivateProfile::Parsed& PrivateProfile::current() const {
    FileState state;
    const int fd = openAndDescribe(m_path, state);
    // Matching state is not enough; the last change must also be over three seconds older than the
    // read. For a file read at second 10, a change at second 6 lets the copy stand, but one at
    // second 8 forces another parse.
    const bool unchanged = m_parsed && m_parsed->state == state &&
                           state.changed < m_parsed->readAt - UnsettledNanoseconds;
    if (!unchanged) {
        std::string bytes;
        // A read that fails midway discards what it got, so half a file is never parsed. The error
        // stored in the state also makes documentForUpdate refuse to write.
        if (fd >= 0 && state.openError == 0 && !readRemaining(fd, bytes)) {
            state.openError = errno;
            bytes.clear();
        }
        DecodedIni decoded = decodeSettingsBytes(bytes);
        m_parsed = Parsed{state, fileTimeNow(), decoded.encoding, IniDocument(decoded.text)};
    }
    if (fd >= 0) {
        closeOpenFileQuietly(fd);
    }
    return *m_parsed;
}

std::optional<std::string> PrivateProfile::readString(const std::string& section,
                                                      const std::string& key) const {
    const auto value =
        m_batch ? m_batch->value(section, key) : current().document.value(section, key);
    return value ? std::optional(cutToLongestValue(*value)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> PrivateProfile::readSection(
    const std::string& section) const {
    auto entries = m_batch ? m_batch->entries(section) : current().document.entries(section);
    for (auto& entry : entries) {
        entry.second = cutToLongestValue(std::move(entry.second));
    }
    return entries;
}

IniDocument PrivateProfile::documentForUpdate() const {
    const Parsed& parsed = current();
    const FileState& state = parsed.state;
    if (state.openError != 0) {
        throw FileError(state.refusal.empty() ? unableToWriteMessage(m_path, state.openError)
                                              : unableToWriteMessage(m_path) + "\n" + state.refusal,
                        state.openError);
    }
    return parsed.document;
}

// The encoding comes from the parse that documentForUpdate made, so that call has to come first.
// The text is encoded before the replace starts: a character the encoding cannot hold throws while
// the old file is still untouched.
void PrivateProfile::save(const IniDocument& document) {
    const IniEncoding encoding = m_parsed ? m_parsed->encoding : IniEncoding::Plain;
    try {
        replaceFileWith(m_path, m_path + ProfileScratchSuffix,
                        encodeIniText(document.text(), encoding));
    } catch (const FileError& error) {
        throw FileError(unableToWriteMessage(m_path, error.systemError()), error.systemError());
    }
    // The next read sees the new file on disk and parses it once.
    m_parsed.reset();
}

void PrivateProfile::writeString(const std::string& section, const std::string& key,
                                 const std::string& value) {
    if (m_batch) {
        m_batch->setValue(section, key, value);
        return;
    }
    IniDocument document = documentForUpdate();
    // This compares the value as it reads, without quotes: writing a over key="a" leaves the line
    // and its quotes alone.
    if (document.value(section, key) == value) {
        return;
    }
    const std::string before = document.text();
    document.setValue(section, key, value);
    // Catches writes that differ from the value as read but not in the file: writing "a" with its
    // quotes over key="a" produces the same line.
    if (document.text() != before) {
        save(document);
    }
}

bool PrivateProfile::deleteKey(const std::string& section, const std::string& key) {
    if (m_batch) {
        return m_batch->removeKey(section, key);
    }
    try {
        IniDocument document = documentForUpdate();
        if (!document.removeKey(section, key)) {
            return false;
        }
        save(document);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void removeStaleProfileScratchFiles(const std::string& path) {
    removeStaleScratchFiles(path, path + ProfileScratchSuffix);
}

void PrivateProfile::batch(const std::function<void()>& change) {
    // If this throws, no batch has begun. A nested call would overwrite the outer batch's document
    // here and clear it on return.
    m_batch = documentForUpdate();
    const std::string before = m_batch->text();
    try {
        change();
        if (m_batch->text() != before) {
            save(*m_batch);
        }
    } catch (...) {
        // Without this, later reads would still see the abandoned changes and later writes would
        // never reach the disk.
        m_batch.reset();
        throw;
    }
    m_batch.reset();
}
