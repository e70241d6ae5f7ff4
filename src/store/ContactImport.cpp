#include "store/ContactImport.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/DateText.h"
#include "platform/FileReplace.h"
#include "platform/RegularFile.h"
#include "store/Anniversary.h"
#include "store/DateInfo.h"
#include "store/ReminderLoader.h"
#include "store/TextEncoding.h"
#include "store/TextPalette.h"
#include "store/UpcomingDates.h"

namespace {

using NamedDay = std::pair<std::string, CalendarDate>;

std::vector<NamedDay> storedDays(ReminderFile& file, const std::string& dataDir) {
    ReminderTable table;
    loadReminders(file, dataDir, AllCategories, table, LoadHooks{});
    std::vector<NamedDay> days;
    for (const ReminderDate& reminder : reminderDatesOf(table)) {
        days.emplace_back(reminder.name, reminder.date);
    }
    return days;
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string contactReminderName(const ContactDate& date) {
    return date.anniversary ? date.name + " (anniversary)" : date.name;
}

ContactImportResult importContactDates(const std::string& dataDir, const ContactCards& cards) {
    ReminderFile file;
    std::vector<NamedDay> present = storedDays(file, dataDir);
    file.seek(0);
    const std::vector<unsigned char> stored = file.readBlock(file.sizeInRecords());
    file.close();
    std::string content(stored.begin(), stored.end());
    ContactImportResult result;
    result.unreadableCards = cards.unreadableCards;
    result.cardsWithoutDate = cards.cardsWithoutDate;
    for (const ContactDate& contact : cards.dates) {
        // Compared as stored, so a name cut to the record's field still finds itself.
        const NamedDay reminder{
            cutToBytes(contactReminderName(contact), NameCapacity),
            {contact.day.year.value_or(UnknownYear), contact.day.month, contact.day.day}};
        if (std::find(present.begin(), present.end(), reminder) != present.end()) {
            ++result.alreadyPresent;
            continue;
        }
        RecordBuffer record;
        putReminder(record, reminder.first,
                    joinDateInfo(dateToStr(reminder.second), colourIndexText(DefaultColourIndex),
                                 PersonalCategory));
        content.append(record.begin(), record.end());
        present.push_back(reminder);
        ++result.added;
    }
    // One replace adds all of them or none, whatever stops it, and syncs the disk once.
    if (result.added > 0) {
        replaceFileWith(dataDir + ReminderFileName, dataDir + BackupFileName, content);
    }
    return result;
}

ContactImportResult importVCardFile(const std::string& vcardPath, const std::string& dataDir) {
    return importContactDates(dataDir, readVCards(readRegularFile(vcardPath, VCardFileLimit)));
}

std::string importSummary(const ContactImportResult& result) {
    std::string summary = counted(result.added, "reminder added", "reminders added") + ", " +
                          std::to_string(result.alreadyPresent) + " already present";
    if (result.unreadableCards > 0) {
        summary += ", " + counted(result.unreadableCards, "unreadable card", "unreadable cards") +
                   " skipped";
    }
    if (result.cardsWithoutDate > 0) {
        summary += ", " + counted(result.cardsWithoutDate, "card", "cards") + " without a date";
    }
    return summary + ".";
}
