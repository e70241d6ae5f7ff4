#include "store/ReminderLoader.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "platform/UiText.h"
#include "store/DateInfo.h"

namespace {

void createIfMissing(const std::string& path, const LoadHooks& hooks) {
    if (!nothingIsAt(path)) {
        return;
    }
    ReminderFile::createEmpty(path);
    if (hooks.newDataFile) {
        hooks.newDataFile();
    }
}

// Fills row with a shown reminder and returns its date; the keys and the record number come last
// so that a date that does not parse leaves the row with its texts only.
CalendarDate fillRow(ReminderTable& table, int row, std::string name, DateInfoParts parts,
                     long recordNumber, int currentYear) {
    table.setCell(ReminderTable::Name, row, std::move(name));
    table.setCell(ReminderTable::ColourIndex, row, std::move(parts.colourIndex));
    table.setCell(ReminderTable::Category, row, std::move(parts.category));
    table.setCell(ReminderTable::DateText, row, std::move(parts.dateText));
    const CalendarDate date =
        parseDate(table.cell(ReminderTable::DateText, row), shortDateFormat(), currentYear);
    fillDateKeys(table, row, date);
    table.setCell(ReminderTable::RecordNumber, row, std::to_string(recordNumber));
    return date;
}

// Reads the file a block of records at a time: one read call for many records, and memory that
// does not grow with the file.
void forEachRecord(ReminderFile& file, long count,
                   const std::function<void(long, const RecordBuffer&)>& visit) {
    constexpr long RecordsPerBlock = 1024;
    RecordBuffer record;
    for (long first = 0; first < count; first += RecordsPerBlock) {
        const std::vector<unsigned char> block =
            file.readBlock(std::min(RecordsPerBlock, count - first));
        for (auto next = block.begin(); next != block.end(); next += RecordSize) {
            std::copy(next, next + RecordSize, record.begin());
            visit(first + (next - block.begin()) / static_cast<long>(RecordSize), record);
        }
    }
}

void writeHeader(ReminderTable& table) {
    table.setCell(ReminderTable::Name, 0, uiText("ReminderTable", "Name"));
    table.setCell(ReminderTable::DateText, 0, uiText("ReminderTable", "Date"));
    table.setCell(ReminderTable::Category, 0, uiText("ReminderTable", "Category"));
}

// Every record of the open file but one, as the bytes of the new file.
std::string contentWithout(ReminderFile& file, long skippedRecord) {
    const std::vector<unsigned char> records = file.readBlock(file.sizeInRecords());
    std::string content(records.begin(), records.end());
    const std::size_t offset = static_cast<std::size_t>(skippedRecord) * RecordSize;
    if (skippedRecord >= 0 && offset < content.size()) {
        content.erase(offset, RecordSize);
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

    const long count = file.sizeInRecords();
    table.reserveRows(count + 1);
    const int currentYear = currentClock().today().year;
    int row = 1;
    forEachRecord(file, count, [&](long n, const RecordBuffer& record) {
        DateInfoParts parts = splitDateInfo(recordDateInfo(record));
        if (filter != parts.category && filter != AllCategories) {
            return;
        }
        if (row > 1) {
            table.setRowCount(row + 1);
        }
        const CalendarDate date =
            fillRow(table, row, recordName(record), std::move(parts), n, currentYear);
        if (hooks.alert) {
            hooks.alert(table.cell(ReminderTable::DateText, row), date,
                        table.cell(ReminderTable::Name, row));
        }
        ++row;
    });
    writeHeader(table);
}

void fillDateKeys(ReminderTable& table, int row) {
    fillDateKeys(table, row, strToDate(table.cell(ReminderTable::DateText, row)));
}

void fillDateKeys(ReminderTable& table, int row, const CalendarDate& date) {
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
    file.checkWritable();
    const std::string path = dataDir + ReminderFileName;
    // The open file is the one at the path, as the check found: its records are the list's.
    file.seek(0);
    const std::string content = contentWithout(file, recordNumber);
    file.close();
    replaceFileWith(path, dataDir + BackupFileName, content);
}

void removeStaleReminderScratchFiles(const std::string& dataDir) {
    removeStaleScratchFiles(dataDir + ReminderFileName, dataDir + BackupFileName);
}
