/*
 * Gives a window test its own program folder, with the date format fixed so that results do not
 * depend on the system's. Files have to be written before start() for the windows to find them as
 * they are created.
 */
#include "support/ProgramFolder.h"

#include "app/Windows.h"
#include "dates/ShortDateFormat.h"
#include "platform/ProgramPath.h"

std::string recordBytes(const FixtureReminder& reminder) {
    // Each text has a length byte before it: the name at 0 with up to 50 bytes from 1, the date at
    // 51 with up to 30 from 52. "Ann" gives 3, the three letters, then zeros up to byte 50.
    std::string record(82, '\0');
    record[0] = static_cast<char>(reminder.name.size());
    record.replace(1, reminder.name.size(), reminder.name);
    record[51] = static_cast<char>(reminder.dateInfo.size());
    record.replace(52, reminder.dateInfo.size(), reminder.dateInfo);
    return record;
}

std::string reminderFileBytes(const std::vector<FixtureReminder>& reminders) {
    std::string bytes;
    for (const auto& reminder : reminders) {
        bytes += recordBytes(reminder);
    }
    return bytes;
}

ProgramFolder::ProgramFolder() {
    overrideProgramFilePath(m_dir.file("tervalo"));
    shortDateFormat() = {"dd/MM/yyyy", '/'};
}

ProgramFolder::~ProgramFolder() {
    // Runs before the members go, so the windows never outlive the platform or the folder.
    destroyWindows();
}

void ProgramFolder::writeReminders(const std::vector<FixtureReminder>& reminders) const {
    writeWholeFile(file("Tervalo.DAT"), reminderFileBytes(reminders));
}

void ProgramFolder::writeSettings(const std::string& iniText) const {
    writeWholeFile(file("Tervalo.INI"), iniText);
}

std::string ProgramFolder::settingsText() const {
    return readWholeFile(file("Tervalo.INI"));
}

void ProgramFolder::start(const QStringList& arguments) {
    createWindows(arguments);
}
