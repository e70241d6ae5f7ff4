#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ini/PrivateProfile.h"
#include "platform/Errors.h"

// The settings file object: the one accessor of "Tervalo.INI". It holds only the path; creating
// it touches no file, and the file comes into being with the first write.
class SettingsFile {
public:
    explicit SettingsFile(const std::string& path);

    const std::string& path() const { return m_profile.path(); }

    // The stored text, or def when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // The stored integer; def when missing, empty or not an integer.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // An integer read with default 1 or 0; true when it is not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    void WriteBool(const std::string& section, const std::string& key, bool value);
    // Every key of the section with its stored text, in the order of the file.
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;
    // Removes the key; a failure is ignored.
    void DeleteKey(const std::string& section, const std::string& key);
    // Runs change with all its writes made as one crash-safe replace of the file: a failure
    // anywhere in change, or of the replace, leaves the file as it was.
    void Batch(const std::function<void()>& change) { m_profile.batch(change); }
    // Runs steps so that a write of one value that fails does not end them: the value is not
    // stored, the steps go on, and the first such failure is thrown once they have ended. Any
    // other error, a failed Batch included, ends the steps as usual. Does not nest.
    void HoldWriteFailures(const std::function<void()>& steps);

private:
    PrivateProfile m_profile;
    bool m_holdingFailures = false;
    std::optional<FileError> m_heldFailure;
};
