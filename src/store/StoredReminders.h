#pragma once

#include <string>
#include <string_view>

#include "dates/CalendarDate.h"
#include "dates/DateText.h"
#include "platform/Clock.h"
#include "platform/FileKind.h"
#include "store/DateInfo.h"
#include "store/RecordStream.h"
#include "store/ReminderLoader.h"

// A reminder as read from its record, its texts valid while the record is visited.
struct StoredReminder {
    std::string_view name;
    CalendarDate date;
    std::string_view category;
};

// A damaged record may hold NUL bytes within a field's length: what is printed or exported ends
// at the first of them, so that none reaches a terminal or a calendar file.
inline std::string_view upToFirstNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Hands every reminder of dataDir + "Tervalo.DAT" to visit in file order, its name and category
// cut at a NUL byte, without a table; a missing file, which is not created, has none. Before the
// first, start learns how many records the file holds. A date text that does not parse ends the
// read with ConversionError, as the load does. (A template, so that the visit of every record is a
// direct call.)
template <typename Start, typename Visit>
void forEachStoredReminder(const std::string& dataDir, Start&& start, Visit&& visit) {
    if (!somethingIsAt(dataDir + ReminderFileName)) {
        return;
    }
    ReminderFile file;
    file.open(dataDir + ReminderFileName);
    start(file.sizeInRecords());
    const int currentYear = currentClock().today().year;
    const ShortDateFormat& format = shortDateFormat();
    forEachRecord(file, [&](long, const RecordFields& fields) {
        const DateInfoViews parts = splitDateInfoViews(fields.dateInfo);
        visit(StoredReminder{upToFirstNul(fields.name),
                             parseDate(parts.dateText, format, currentYear),
                             upToFirstNul(parts.category)});
    });
}

template <typename Visit>
void forEachStoredReminder(const std::string& dataDir, Visit&& visit) {
    forEachStoredReminder(
        dataDir, [](long) {}, visit);
}
