#include "platform/PrivateProfile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "platform/IniDocument.h"

namespace {

// Values are read into a 2048-byte buffer that keeps one byte for its terminator.
constexpr std::size_t LongestValue = 2047;

// The file's bytes; nothing when it cannot be opened.
std::optional<std::string> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A missing file is empty, but a file that exists and cannot be read must not be overwritten
// with only the one value being written.
IniDocument documentForUpdate(const std::string& path) {
    if (const auto bytes = readBytes(path)) {
        return IniDocument(*bytes);
    }
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        throw FileError(unableToWriteMessage(path));
    }
    return IniDocument("");
}

void save(const std::string& path, const IniDocument& document) {
    try {
        replaceFileWith(path, path + ".new", document.text());
    } catch (const FileError&) {
        throw FileError(unableToWriteMessage(path));
    }
}

}  // namespace

PrivateProfile::PrivateProfile(std::string path) : m_path(std::move(path)) {}

std::optional<std::string> PrivateProfile::readString(const std::string& section,
                                                      const std::string& key) const {
    auto value = m_batch ? m_batch->value(section, key)
                         : IniDocument(readBytes(m_path).value_or("")).value(section, key);
    if (value && value->size() > LongestValue) {
        value->resize(LongestValue);
    }
    return value;
}

void PrivateProfile::writeString(const std::string& section, const std::string& key,
                                 const std::string& value) {
    if (m_batch) {
        m_batch->setValue(section, key, value);
        return;
    }
    IniDocument document = documentForUpdate(m_path);
    document.setValue(section, key, value);
    save(m_path, document);
}

bool PrivateProfile::deleteKey(const std::string& section, const std::string& key) {
    if (m_batch) {
        return m_batch->removeKey(section, key);
    }
    try {
        IniDocument document = documentForUpdate(m_path);
        if (!document.removeKey(section, key)) {
            return false;
        }
        save(m_path, document);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void PrivateProfile::batch(const std::function<void()>& change) {
    m_batch = documentForUpdate(m_path);
    try {
        change();
        save(m_path, *m_batch);
    } catch (...) {
        m_batch.reset();
        throw;
    }
    m_batch.reset();
}
