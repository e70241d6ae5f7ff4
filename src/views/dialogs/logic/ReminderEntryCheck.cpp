#include "views/dialogs/logic/ReminderEntryCheck.h"

#include "dates/DateText.h"
#include "store/ReminderRecord.h"
#include "store/ReminderTable.h"

std::optional<CalendarDate> entryDate(const std::string& dateText, const ShortDateFormat& format,
                                      int currentYear) {
    CalendarDate date;
    if (!readDate(dateText, format, currentYear, date)) {
        return std::nullopt;
    }
    return date;
}

EntryCheck checkReminderEntry(const ReminderEntry& entry, const ShortDateFormat& format,
                              int currentYear) {
    // A name of blanks only would show as no name at all.
    if (trimmed(entry.name).empty() || entry.dateText.empty()) {
        return {EntryProblem::NoData, {}};
    }
    // A name is never cut after it was checked.
    if (!entry.nameAsStored && entry.name.size() > NameCapacity) {
        return {EntryProblem::NameTooLong, {}};
    }
    const std::optional<CalendarDate> date = entryDate(entry.dateText, format, currentYear);
    if (!date) {
        return {EntryProblem::InvalidDate, {}};
    }
    return {EntryProblem::None, *date};
}
