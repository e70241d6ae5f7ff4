/*
 * Adds typed reads with defaults, and a way to hold back write failures, on top of PrivateProfile.
 * Integers and booleans are stored as text through WriteString, so its failure handling covers
 * them as well. HoldWriteFailures sets the flag that WriteString checks.
 */
#include "settings/SettingsFile.h"

#include "text/IntegerText.h"

SettingsFile::SettingsFile(const std::string& path) : m_profile(path) {}

std::string SettingsFile::ReadString(const std::string& section, const std::string& key,
                                     const std::string& def) const {
    return m_profile.readString(section, key).value_or(def);
}

void SettingsFile::WriteString(const std::string& section, const std::string& key,
                               const std::string& value) {
    try {
        m_profile.writeString(section, key, value);
    } catch (const FileError& failure) {
        if (!m_holdingFailures) {
            throw;
        }
        // Only the first failure is kept; later ones are dropped.
        if (!m_heldFailure) {
            m_heldFailure = failure;
        }
    }
}

void SettingsFile::HoldWriteFailures(const std::function<void()>& steps) {
    m_holdingFailures = true;
    // Clears a failure left by earlier steps that ended in an exception, since that path resets
    // only the flag.
    m_heldFailure.reset();
    try {
        steps();
    } catch (...) {
        // With the flag still set, later writes outside any hold would fail without telling their
        // caller.
        m_holdingFailures = false;
        throw;
    }
    m_holdingFailures = false;
    if (m_heldFailure) {
        // Copied first, because the reset destroys the held object.
        const FileError failure = *m_heldFailure;
        m_heldFailure.reset();
        throw failure;
    }
}

int SettingsFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    const auto text = m_profile.readString(section, key);
    return text ? tryStrToInt(*text).value_or(def) : def;
}

void SettingsFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

bool SettingsFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // Any integer but 0 reads as true, so "2" is on; text that is no integer gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void SettingsFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::vector<std::pair<std::string, std::string>> SettingsFile::ReadSection(
    const std::string& section) const {
    return m_profile.readSection(section);
}

void SettingsFile::DeleteKey(const std::string& section, const std::string& key) {
    // Removing a key that is not there, or failing to, changes nothing the program relies on.
    m_profile.deleteKey(section, key);
}
