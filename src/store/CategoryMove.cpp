#include "store/CategoryMove.h"

#include <cerrno>
#include <vector>

#include "platform/Errors.h"
#include "platform/FileReplace.h"
#include "platform/UserFolders.h"
#include "store/DateInfo.h"
#include "store/ReminderLoader.h"
#include "store/ReminderTable.h"
#include "store/StoredRowCheck.h"
#include "text/IntegerText.h"

namespace {

// The rows that hold reminders: none in an empty table, whose one row is blank.
int reminderRows(const ReminderTable& table) {
    return table.isEmpty() ? 1 : table.rowCount();
}

// The rows of the category, in table order.
std::vector<int> rowsOf(const ReminderTable& table, const std::string& category) {
    std::vector<int> rows;
    for (int row = 1; row < reminderRows(table); ++row) {
        if (table.cell(ReminderTable::Category, row) == category) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The row's record in content given the category "All". The name keeps its stored bytes when it
// reads as the row's name: a name the row shows converted from older bytes is not re-encoded.
void moveRecordToAll(std::string& content, const std::string& path, const ReminderTable& table,
                     int row) {
    const long recordNumber = strToInt(table.cell(ReminderTable::RecordNumber, row));
    if (recordNumber < 0) {
        failFileOperation("seek in", path, EINVAL);
    }
    const std::size_t offset = static_cast<std::size_t>(recordNumber) * RecordSize;
    RecordBuffer record{};
    if (offset + RecordSize <= content.size()) {
        content.copy(reinterpret_cast<char*>(record.data()), RecordSize, offset);
    }
    const std::string name = table.cell(ReminderTable::Name, row);
    const std::string dateInfo =
        joinDateInfo(table.cell(ReminderTable::DateText, row),
                     table.cell(ReminderTable::ColourIndex, row), AllCategories);
    putReminder(record, recordName(record) == name ? recordNameBytes(record) : name, dateInfo);
    // A record past the end goes there, as a record written in place would.
    if (content.size() < offset + RecordSize) {
        content.resize(offset + RecordSize, '\0');
    }
    content.replace(offset, RecordSize, reinterpret_cast<const char*>(record.data()), RecordSize);
}

}  // namespace

bool categoryInUse(const ReminderTable& table, const std::string& category) {
    return !rowsOf(table, category).empty();
}

void moveCategoryToAll(ReminderTable& table, ReminderFile& file, const std::string& category,
                       const std::function<void()>& afterwards) {
    file.checkWritable();
    const std::vector<int> rows = rowsOf(table, category);
    // A record rewritten in place where the file's times cannot tell is not moved by its row.
    for (const int row : rows) {
        requireRowStillStored(file, table, row);
    }
    // The open file is the one at the path, as the check found: its records are the list's.
    file.seek(0);
    const std::vector<unsigned char> records = file.readBlock(file.sizeInRecords());
    const std::string oldContent(records.begin(), records.end());
    const std::string path = file.path();
    std::string content = oldContent;
    for (const int row : rows) {
        moveRecordToAll(content, path, table, row);
    }
    const std::string scratch = folderOf(path) + BackupFileName;
    file.close();
    replaceFileWith(path, scratch, content);
    try {
        afterwards();
    } catch (...) {
        // The space the old records took is free again, so putting them back does not run
        // short; if it still fails, the records stay moved, which the next deletion finishes.
        try {
            replaceFileWith(path, scratch, oldContent);
        } catch (...) {
        }
        throw;
    }
    file.open(path);
    for (const int row : rows) {
        table.setCell(ReminderTable::Category, row, AllCategories);
    }
}
