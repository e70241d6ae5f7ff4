#pragma once

#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "support/ScriptedPlatform.h"
#include "support/TempDir.h"

// A reminder as a test writes it into a reminder file.
struct FixtureReminder {
    std::string name;
    std::string dateInfo;
};

// The 82-byte record of one reminder.
std::string recordBytes(const FixtureReminder& reminder);
std::string reminderFileBytes(const std::vector<FixtureReminder>& reminders);

// A temporary folder that the program takes for its own: the reminder and settings files live
// there. The windows are created on it with a scripted desktop and destroyed at the end.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    std::string file(const std::string& name) const { return m_dir.file(name); }
    void writeReminders(const std::vector<FixtureReminder>& reminders) const;
    void writeSettings(const std::string& iniText) const;
    std::string settingsText() const;

    // Creates the five windows as program entry does.
    void start(const QStringList& arguments = {});

    ScriptedPlatform platform;

private:
    TempDir m_dir;
};
