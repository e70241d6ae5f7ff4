#include "store/ReminderLoader.h"

#include <cerrno>

#include <unistd.h>

#include "platform/DateText.h"
#include "platform/FileReplace.h"
#include "store/DateInfo.h"

namespace {

bool isMissing(const std::string& path) {
    return ::access(path.c_str(), F_OK) != 0 && errno == ENOENT;
}

void createIfMissing(const std::string& path, const LoadHooks& hooks) {
    if (!isMissing(path)) {
        return;
    }
    ReminderFile::createEmpty(path);
    if (hooks.newDataFile) {
        hooks.newDataFile();
    }
}

// Fills row with a shown reminder; the keys and the record number come last so that a date that
// does not parse leaves the row with its texts only.
void fillRow(ReminderTable& table, int row, const std::string& name, const DateInfoParts& parts,
             long recordNumber) {
    table.setCell(ReminderTable::Name, row, name);
    table.setCell(ReminderTable::ColourIndex, row, parts.colourIndex);
    table.setCell(ReminderTable::Category, row, parts.category);
    table.setCell(ReminderTable::DateText, row, parts.dateText);
    fillDateKeys(table, row);
    table.setCell(ReminderTable::RecordNumber, row, std::to_string(recordNumber));
}

void writeHeader(ReminderTable& table) {
    table.setCell(ReminderTable::Name, 0, "Name");
    table.setCell(ReminderTable::DateText, 0, "Date");
    table.setCell(ReminderTable::Category, 0, "Category");
}

// Every record of the open file but one, as the bytes of the new file.
std::string contentWithout(ReminderFile& file, long skippedRecord) {
    std::string content;
    RecordBuffer buffer;
    const long count = file.sizeInRecords();
    for (long n = 0; n < count; ++n) {
        file.read(buffer);
        if (n != skippedRecord) {
            content.append(buffer.begin(), buffer.end());
        }
    }
    return content;
}

}  // namespace

void loadReminders(ReminderFile& file, const std::string& dataDir, const std::string& filter,
                   ReminderTable& table, const LoadHooks& hooks) {
    const std::string path = dataDir + ReminderFileName;
    createIfMissing(path, hooks);
    table.clearCells();
    table.setRowCount(2);
    file.open(path);

    int row = 1;
    RecordBuffer buffer;
    const long count = file.sizeInRecords();
    for (long n = 0; n < count; ++n) {
        file.read(buffer);
        const std::string name = recordName(buffer);
        const DateInfoParts parts = splitDateInfo(recordDateInfo(buffer));
        if (filter != parts.category && filter != AllCategories) {
            continue;
        }
        if (row > 1) {
            table.setRowCount(table.rowCount() + 1);
        }
        fillRow(table, row, name, parts, n);
        ++row;
        if (hooks.alert) {
            hooks.alert(parts.dateText, name);
        }
    }
    writeHeader(table);
}

void fillDateKeys(ReminderTable& table, int row) {
    const CalendarDate date = strToDate(table.cell(ReminderTable::DateText, row));
    table.setCell(ReminderTable::FullDateKey, row, formatDate(date, "yyyy-mm-dd"));
    table.setCell(ReminderTable::MonthDayKey, row, formatDate(date, "mm-dd"));
    table.setCell(ReminderTable::DayKey, row, formatDate(date, "dd"));
}

void writeReminder(ReminderFile& file, long recordNumber, const std::string& name,
                   const std::string& dateInfo) {
    RecordBuffer buffer;
    putReminder(buffer, name, dateInfo);
    file.seek(recordNumber);
    file.write(buffer);
}

void rewriteReminder(ReminderFile& file, long recordNumber, const std::string& name,
                     const std::string& dateInfo) {
    std::string nameBytes = name;
    if (recordNumber >= 0 && recordNumber < file.sizeInRecords()) {
        RecordBuffer stored;
        file.seek(recordNumber);
        file.read(stored);
        if (recordName(stored) == name) {
            nameBytes = recordNameBytes(stored);
        }
    }
    writeReminder(file, recordNumber, nameBytes, dateInfo);
}

void deleteReminderRecord(ReminderFile& file, const std::string& dataDir, long recordNumber) {
    const std::string path = dataDir + ReminderFileName;
    file.open(path);
    const std::string content = contentWithout(file, recordNumber);
    file.close();
    replaceFileWith(path, dataDir + BackupFileName, content);
}

void removeStaleReminderScratchFiles(const std::string& dataDir) {
    removeStaleScratchFiles(dataDir + ReminderFileName, dataDir + BackupFileName);
}
