/*
 * Fills the reminder table from the record file and writes changes back to it. loadReminders opens
 * the file and leaves it open, and each dated row keeps its record's number in the file.
 * writeReminder and rewriteReminder take such a number to overwrite a single record in place,
 * while a deletion builds the remaining content in memory and replaces the whole file. Since a
 * deletion closes the file and moves up the records behind the deleted ones, a new load has to
 * come before the next write.
 */
#include "store/ReminderLoader.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "dates/DateText.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "store/DateInfo.h"
#include "store/RecordStream.h"
#include "text/UiText.h"

namespace {

void createIfMissing(const std::string& path, const LoadHooks& hooks) {
    // createEmpty truncates what it finds, so it may run only when nothing is at the path.
    if (!nothingIsAt(path)) {
        return;
    }
    ReminderFile::createEmpty(path);
    if (hooks.newDataFile) {
        hooks.newDataFile();
    }
}

void writeHeader(ReminderTable& table) {
    table.setCell(ReminderTable::Name, 0, uiText("ReminderTable", "Name"));
    table.setCell(ReminderTable::DateText, 0, uiText("ReminderTable", "Date"));
    table.setCell(ReminderTable::Category, 0, uiText("ReminderTable", "Category"));
}

// Every record of the open file but the skipped ones, as the bytes of the new file.
std::string contentWithout(ReminderFile& file, std::vector<long> skippedRecords) {
    // Reads from the file's position, so the caller seeks to record 0 first. An incomplete tail is
    // not counted by sizeInRecords and so does not reach the new content.
    const std::vector<unsigned char> records = file.readBlock(file.sizeInRecords());
    std::string content;
    content.reserve(records.size());
    std::sort(skippedRecords.begin(), skippedRecords.end());
    // Numbers named twice or beyond the end make no difference here. With three records and record
    // 1 skipped, bytes 0 to 81 and 164 to 245 are kept.
    const auto kept = [&](std::size_t record) {
        return !std::binary_search(skippedRecords.begin(), skippedRecords.end(),
                                   static_cast<long>(record));
    };
    for (std::size_t offset = 0; offset < records.size(); offset += RecordSize) {
        if (kept(offset / RecordSize)) {
            content.append(records.begin() + static_cast<std::ptrdiff_t>(offset),
                           records.begin() + static_cast<std::ptrdiff_t>(offset + RecordSize));
        }
    }
    return content;
}

}  // namespace

void loadReminders(ReminderFile& file, const std::string& dataDir, const std::string& filter,
                   ReminderTable& table, const LoadHooks& hooks) {
    const std::string path = dataDir + ReminderFileName;
    createIfMissing(path, hooks);
    // The table is emptied before the open, so a failed open leaves no reminders of an earlier
    // load.
    table.clearCells();
    table.setRowCount(2);
    file.open(path);

    // A record's texts take at most its two fields' bytes, unless a legacy encoding widens them.
    const long records = file.sizeInRecords();
    table.reserveRows(records + 1,
                      static_cast<std::size_t>(records) * (NameCapacity + DateInfoCapacity));
    const int currentYear = currentClock().today().year;
    const ShortDateFormat& format = shortDateFormat();
    const bool everyCategory = filter == AllCategories;
    // Counts the shown rows, while n counts records: when the filter passes over records 0 and 1,
    // record 2 goes into row 1 and keeps 2 as its record number.
    int row = 1;
    forEachRecord(file, [&](long n, const RecordFields& fields) {
        const DateInfoViews parts = splitDateInfoViews(fields.dateInfo);
        if (!everyCategory && filter != parts.category) {
            return;
        }
        // A date that does not parse leaves the row with its texts only: no keys, no record
        // number.
        CalendarDate date;
        const bool dated = readDate(parts.dateText, format, currentYear, date);
        const ReminderTable::Reminder reminder{fields.name,
                                               parts.dateText,
                                               parts.colourIndex,
                                               parts.category,
                                               dated ? std::optional(date) : std::nullopt,
                                               dated ? n : -1};
        // The table's one empty data row takes the first reminder.
        if (row == 1) {
            table.setReminder(row, reminder);
        } else {
            table.addReminder(reminder);
        }
        // The row is already in the table when the load ends here; the records after it get no
        // rows.
        if (!dated) {
            throw ConversionError(invalidDateMessage(std::string(parts.dateText)));
        }
        if (hooks.alert) {
            hooks.alert(parts.dateText, date, fields.name);
        }
        ++row;
    });
    writeHeader(table);
}

void fillDateKeys(ReminderTable& table, int row) {
    table.setDateKeys(row, strToDate(table.cell(ReminderTable::DateText, row)));
}

void fillDateKeys(ReminderTable& table, int row, const CalendarDate& date) {
    table.setDateKeys(row, date);
}

// A number equal to sizeInRecords() appends a record, starting where an incomplete tail would; a
// negative one fails in seek.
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
        // The comparison is between UTF-8 texts, but the raw bytes are what is kept.
        if (recordName(stored) == name) {
            nameBytes = recordNameBytes(stored);
        }
    }
    // The read moved the position on by one; writeReminder seeks to the record again.
    writeReminder(file, recordNumber, nameBytes, dateInfo);
}

void deleteReminderRecord(ReminderFile& file, const std::string& dataDir, long recordNumber) {
    deleteReminderRecords(file, dataDir, {recordNumber});
}

void deleteReminderRecords(ReminderFile& file, const std::string& dataDir,
                           const std::vector<long>& recordNumbers) {
    file.checkWritable();
    const std::string path = dataDir + ReminderFileName;
    // The open file is the one at the path, as the check found: its records are the list's.
    file.seek(0);
    const std::string content = contentWithout(file, recordNumbers);
    // All kept records are in memory by now, so the file can be closed before it is replaced.
    file.close();
    replaceFileWith(path, dataDir + BackupFileName, content);
}

void removeStaleReminderScratchFiles(const std::string& dataDir) {
    removeStaleScratchFiles(dataDir + ReminderFileName, dataDir + BackupFileName);
}
