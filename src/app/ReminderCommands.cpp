/*
 * Adds and deletes reminders from the terminal. Both commands check their arguments before they
 * take the lock, then load the whole list inside runAsOnlyListWriter, search it by name and date,
 * and write only when the search allows it. Refusals go to standard error and success to standard
 * output, each with its own exit status.
 */
#include "app/ReminderCommands.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/ListWriterLock.h"
#include "dates/DateText.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "store/Anniversary.h"
#include "store/DateInfo.h"
#include "store/NamedReminders.h"
#include "store/ReminderLoader.h"
#include "store/ReminderRecord.h"
#include "text/UiText.h"
#include "text/Utf8.h"
#include "views/dialogs/logic/ReminderEntryCheck.h"
#include "views/main/logic/CategoryList.h"

namespace {

constexpr int Done = 0;
// The list stays as it was because the reminder is there already or none matches; a script can
// tell this from a refusal, which is 2.
constexpr int NothingToDo = 1;
constexpr int Refused = 2;

// Day, month and year in this order whatever the locale, so that a script means the same day
// on every computer. A missing year is the year of dates whose year is not known.
const ShortDateFormat CommandDateFormat{"dd/MM/yyyy", '/'};
constexpr int YearOfAMissingYear = UnknownYear;

// Hands the status back so that a caller can print the reason and leave in one return statement.
int refuse(const std::string& reason, int status = Refused) {
    std::cerr << "tervalo: " << reason << '\n';
    return status;
}

std::string entryRefusal(EntryProblem problem, const TerminalArguments& arguments) {
    switch (problem) {
        case EntryProblem::NoData:
            return uiText("ReminderCommands", "the name is blank");
        case EntryProblem::NameTooLong:
            return withArguments(
                uiText("ReminderCommands",
                       "the name takes %1 bytes, more than the %2 a reminder holds (accented "
                       "letters take two or more)"),
                {std::to_string(arguments.name.size()), std::to_string(NameCapacity)});
        // Both fall through to the date message below; the caller does not pass None, and a date
        // that was not given shows as an empty text.
        case EntryProblem::InvalidDate:
        case EntryProblem::None:
            break;
    }
    return invalidDateMessage(arguments.dateText.value_or(""));
}

// The categories as the add/edit dialog lists them.
std::vector<std::string> listCategories() {
    return readStartupCategories(SettingsFile(dataDirectory() + settings::FileName)).filterItems;
}

// The separator goes in front of a text once the list holds something: "A" and "B" give "A, B", a
// single "A" stays as it is, and no texts give an empty string.
std::string joined(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) {
        list += (list.empty() ? "" : ", ") + text;
    }
    return list;
}

// The window's name field holds one line; a script's argument could hold several, or bytes of
// another encoding that would read back as other letters.
bool isOneLineOfText(const std::string& name) {
    // Without the cast, the bytes of an accented letter would be negative where char is signed,
    // and so count as control characters below 0x20. Tabs and line breaks are refused, as is 0x7F.
    return isValidUtf8(name) && std::none_of(name.begin(), name.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

// Must run under the writer lock and with dateText set, as the message about a duplicate reads it.
int addChecked(const TerminalArguments& arguments, const CalendarDate& date,
               const std::string& category) {
    const std::string dataDir = dataDirectory();
    ReminderFile file;
    ReminderTable table;
    // Loaded for all categories, so that a reminder with this name and date is found whichever
    // category it is in.
    loadReminders(file, dataDir, AllCategories, table, LoadHooks{});
    if (!recordsNamed(table, arguments.name, date).empty()) {
        return refuse(withArguments(uiText("ReminderCommands",
                                           "'%1' on %2 is in the list already; nothing added"),
                                    {arguments.name, *arguments.dateText}),
                      NothingToDo);
    }
    // The record and the message both take the date as dateToStr writes it, which may differ from
    // what was typed.
    const std::string dateText = dateToStr(date);
    // The record count serves as the number of the new record, so it lands behind the last one and
    // overwrites none; in an empty list it is number 0.
    writeReminder(file, file.sizeInRecords(), arguments.name,
                  joinDateInfo(dateText, colourIndexText(arguments.colour), category));
    std::cout << withArguments(uiText("ReminderCommands", "Added '%1' on %2."),
                               {arguments.name, dateText})
              << '\n';
    return Done;
}

std::string notFound(const TerminalArguments& arguments) {
    if (arguments.dateText) {
        return withArguments(uiText("ReminderCommands", "no reminder named '%1' is on %2"),
                             {arguments.name, *arguments.dateText});
    }
    return withArguments(uiText("ReminderCommands", "no reminder is named '%1'"), {arguments.name});
}

// The advice depends on what was given: with a date already there, --date cannot narrow the choice
// further, so only --all is offered.
std::string severalFound(const TerminalArguments& arguments, std::size_t count) {
    if (arguments.dateText) {
        return withArguments(uiText("ReminderCommands",
                                    "%1 reminders named '%2' are on %3; add --all to delete "
                                    "every one"),
                             {std::to_string(count), arguments.name, *arguments.dateText});
    }
    return withArguments(
        uiText("ReminderCommands",
               "%1 reminders are named '%2'; add --date to choose one, or --all to delete "
               "every one"),
        {std::to_string(count), arguments.name});
}

constexpr const char* OneDeleted = UI_TEXT_NOOP("ReminderCommands", "%1 reminder deleted.");
constexpr const char* SeveralDeleted = UI_TEXT_NOOP("ReminderCommands", "%1 reminders deleted.");

// Only a count of 1 takes the singular: 3 gives "3 reminders deleted."
std::string deletedCount(std::size_t count) {
    return withArguments(uiText("ReminderCommands", count == 1 ? OneDeleted : SeveralDeleted),
                         {std::to_string(count)});
}

}  // namespace

int addReminderCommand(const TerminalArguments& arguments) {
    // A missing date goes in as an empty text, so the entry check decides about it like any other.
    // check.date is used only after the problem has proved to be None.
    const EntryCheck check = checkReminderEntry({arguments.name, arguments.dateText.value_or("")},
                                                CommandDateFormat, YearOfAMissingYear);
    if (check.problem != EntryProblem::None) {
        return refuse(entryRefusal(check.problem, arguments));
    }
    if (!isOneLineOfText(arguments.name)) {
        return refuse(uiText("ReminderCommands", "the name is not one line of UTF-8 text"));
    }
    const std::vector<std::string> categories = listCategories();
    // Without a category the reminder goes under AllCategories, which is looked up in the list
    // just like a given name. A negative index means that the list has no such entry.
    const int index = findCategoryExact(categories, arguments.category.value_or(AllCategories));
    if (index < 0) {
        return refuse(withArguments(
            uiText("ReminderCommands", "there is no category '%1'; the categories are %2"),
            {*arguments.category, joined(categories)}));
    }
    const std::string& category = categories[static_cast<std::size_t>(index)];
    // The references captured here stay valid, because runAsOnlyListWriter calls the command
    // before it returns and does not keep it.
    return runAsOnlyListWriter([&] { return addChecked(arguments, check.date, category); });
}

int deleteRemindersCommand(const TerminalArguments& arguments) {
    std::optional<CalendarDate> day;
    if (arguments.dateText) {
        day = entryDate(*arguments.dateText, CommandDateFormat, YearOfAMissingYear);
        // An unreadable date must end the command here: day would stay empty, which below means
        // that no date was given, and reminders of that name on other days could be deleted.
        if (!day) {
            return refuse(invalidDateMessage(*arguments.dateText));
        }
    }
    return runAsOnlyListWriter([&] {
        const std::string dataDir = dataDirectory();
        ReminderFile file;
        ReminderTable table;
        loadReminders(file, dataDir, AllCategories, table, LoadHooks{});
        // These record numbers belong to the load just above; the lock is held from before that
        // load until after the deletion, so no other Tervalo changes the file in between.
        const std::vector<long> records = recordsNamed(table, arguments.name, day);
        if (records.empty()) {
            return refuse(notFound(arguments), NothingToDo);
        }
        // Several matches are never cut down to a first one: 3 matches without --all delete
        // nothing and return 2, while with --all all 3 go. A single match needs no --all, and
        // --all still keeps to the given name and date.
        if (records.size() > 1 && !arguments.all) {
            return refuse(severalFound(arguments, records.size()));
        }
        deleteReminderRecords(file, dataDir, records);
        std::cout << deletedCount(records.size()) << '\n';
        return Done;
    });
}
