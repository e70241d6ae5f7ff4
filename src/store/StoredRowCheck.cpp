/*
 * Compares a list row with the record it came from: the record is read anew and split into the
 * four texts a row shows. When they differ, the row's texts are put into a record buffer in memory
 * and read back, and that result is compared too. A mismatch in both ends in an exception.
 */
#include "store/StoredRowCheck.h"

#include <array>
#include <string>

#include "store/DateInfo.h"
#include "store/ReminderFile.h"
#include "store/ReminderListErrors.h"
#include "store/ReminderRecord.h"
#include "store/ReminderTable.h"
#include "text/IntegerText.h"

namespace {

// A reminder's texts as a row shows them: name, date text, colour index, category.
using ShownTexts = std::array<std::string, 4>;

ShownTexts shownTexts(const RecordBuffer& record) {
    RecordReader reader;
    const RecordFields fields = reader.read(record.data());
    const DateInfoViews parts = splitDateInfoViews(fields.dateInfo);
    // Copied out of the views, so that the texts outlive the reader and the caller's buffer.
    return {std::string(fields.name), std::string(parts.dateText), std::string(parts.colourIndex),
            std::string(parts.category)};
}

ShownTexts rowTexts(const ReminderTable& table, int row) {
    return {table.cell(ReminderTable::Name, row), table.cell(ReminderTable::DateText, row),
            table.cell(ReminderTable::ColourIndex, row), table.cell(ReminderTable::Category, row)};
}

// The texts a record holds once the row is written to it.
ShownTexts storedTexts(const ShownTexts& row) {
    RecordBuffer record;
    putReminder(record, row[0], joinDateInfo(row[1], row[2], row[3]));
    return shownTexts(record);
}

}  // namespace

void requireRowStillStored(ReminderFile& file, const ReminderTable& table, int row) {
    file.checkWritable();
    const long recordNumber = strToInt(table.cell(ReminderTable::RecordNumber, row));
    // Records count from 0: of 10 records, number 9 is accepted and 10 already lies past the end.
    if (recordNumber < 0 || recordNumber >= file.sizeInRecords()) {
        throw ReminderListChangedOnDisk(file.path());
    }
    RecordBuffer record;
    file.seek(recordNumber);
    file.read(record);
    const ShownTexts stored = shownTexts(record);
    const ShownTexts shown = rowTexts(table, row);
    // A text cut to its field on writing fails the first comparison but passes the second.
    if (stored != shown && stored != storedTexts(shown)) {
        throw ReminderListChangedOnDisk(file.path());
    }
}
