#include "platform/PrivateProfile.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileReplace.h"
#include "platform/LinkFollowing.h"

namespace {

// Values are read into a 2048-byte buffer that keeps one byte for its terminator.
constexpr std::size_t LongestValue = 2047;
// A file changed this shortly before it was read may change again with the same time stamp,
// size and inode (time stamps are coarse, two seconds on some file systems): such a file is read
// again at every read until it is older.
constexpr long long UnsettledNanoseconds = 3'000'000'000LL;

long long nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

long long now() {
    struct timespec time {};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return nanoseconds(time);
}

std::string cutToLongestValue(std::string value) {
    if (value.size() > LongestValue) {
        value.resize(LongestValue);
    }
    return value;
}

// Opens the file for reading; -1 with errno set, and the reason in refusal when it is a link
// that must not be followed.
int openForReading(const std::string& path, std::string& refusal) {
    try {
        requireOwnDataFile(path);
    } catch (const FileError& error) {
        refusal = error.what();
        errno = error.systemError();
        return -1;
    }
    // Not blocking: a named pipe planted at the path must not stop the program.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

PrivateProfile::PrivateProfile(std::string path) : m_path(std::move(path)) {}

const PrivateProfile::Parsed& PrivateProfile::current() const {
    FileState state;
    const int fd = openForReading(m_path, state.refusal);
    struct stat status {};
    if (fd < 0) {
        state.exists = errno != ENOENT;
        state.openError = state.exists ? errno : 0;
    } else if (::fstat(fd, &status) != 0) {
        state.exists = true;
        state.openError = errno;
    } else {
        state.exists = true;
        state.device = static_cast<unsigned long long>(status.st_dev);
        state.inode = static_cast<unsigned long long>(status.st_ino);
        state.size = static_cast<long long>(status.st_size);
        state.modified = nanoseconds(status.st_mtim);
        state.changed = nanoseconds(status.st_ctim);
    }
    const bool unchanged = m_parsed && m_parsed->state == state &&
                           state.changed < m_parsed->readAt - UnsettledNanoseconds;
    if (!unchanged) {
        std::string bytes;
        if (fd >= 0 && state.openError == 0 && !readRemaining(fd, bytes)) {
            state.openError = errno;
            bytes.clear();
        }
        DecodedIni decoded = decodeIniBytes(bytes);
        m_parsed = Parsed{state, now(), decoded.encoding, IniDocument(decoded.text)};
    }
    if (fd >= 0) {
        ::close(fd);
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
    if (document.value(section, key) == value) {
        return;
    }
    const std::string before = document.text();
    document.setValue(section, key, value);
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
    m_batch = documentForUpdate();
    const std::string before = m_batch->text();
    try {
        change();
        if (m_batch->text() != before) {
            save(*m_batch);
        }
    } catch (...) {
        m_batch.reset();
        throw;
    }
    m_batch.reset();
}
