/*
 * Turns the dates of contact cards into reminder records added to the list, and words the outcome
 * for the terminal. The stored reminders are first gathered in an ordered set of name and day;
 * each contact date is brought to its stored form, looked up there, and either counted as present
 * or appended to a copy of the file's bytes in memory. The file on disk is replaced once, at the
 * end, and only when something was added.
 */
#include "store/ContactImport.h"

#include <set>
#include <utility>
#include <vector>

#include "dates/DateText.h"
#include "platform/FileReplace.h"
#include "platform/RegularFile.h"
#include "platform/ShownPath.h"
#include "store/Anniversary.h"
#include "store/DateInfo.h"
#include "store/ReminderLoader.h"
#include "store/ReminderTable.h"
#include "store/TextEncoding.h"
#include "store/TextPalette.h"
#include "store/UpcomingDates.h"
#include "text/UiText.h"

namespace {

using NamedDay = std::pair<std::string, CalendarDate>;

// Kept ordered, so that each contact's check costs a logarithm of the list, not a pass over it.
using NamedDays = std::set<NamedDay>;

// Loads the list under AllCategories, so that a reminder filed in another category is still
// recognised. The load also opens file, which the caller goes on to read from. Reminders with the
// same name and day fall together into one entry.
NamedDays storedDays(ReminderFile& file, const std::string& dataDir) {
    ReminderTable table;
    loadReminders(file, dataDir, AllCategories, table, LoadHooks{});
    NamedDays days;
    for (const ReminderDate& reminder : reminderDatesOf(table)) {
        days.emplace(reminder.name, reminder.date);
    }
    return days;
}

// The room a label may take in a stored name, so that half of it stays for the name.
constexpr std::size_t LabelCapacity = NameCapacity / 2 - 3;
// How many names a summary lists for one reason.
constexpr std::size_t ListedNames = 3;

// Only a count of 1 takes the singular; 0 takes the plural, as in "0 reminders added".
std::string counted(std::size_t count, const char* one, const char* many) {
    return withArguments(uiText("ContactImport", count == 1 ? one : many), {std::to_string(count)});
}

// The texts are kept untranslated, marked by UI_TEXT_NOOP, and looked up by counted() when a
// summary is made. namesListed is false for the dates without a name, which have none to show.
struct SkipText {
    SkipReason reason;
    const char* one;
    const char* many;
    bool namesListed;
};

// The reasons in the order the summary names them.
constexpr SkipText SkipTexts[] = {
    {SkipReason::Unreadable, UI_TEXT_NOOP("ContactImport", "%1 unreadable date skipped"),
     UI_TEXT_NOOP("ContactImport", "%1 unreadable dates skipped"), true},
    {SkipReason::GivenAsText, UI_TEXT_NOOP("ContactImport", "%1 date given as text skipped"),
     UI_TEXT_NOOP("ContactImport", "%1 dates given as text skipped"), true},
    {SkipReason::WithoutName, UI_TEXT_NOOP("ContactImport", "%1 date without a name skipped"),
     UI_TEXT_NOOP("ContactImport", "%1 dates without a name skipped"), false},
    {SkipReason::CardNotEnded,
     UI_TEXT_NOOP("ContactImport", "%1 date of a card cut off before its end skipped"),
     UI_TEXT_NOOP("ContactImport", "%1 dates of a card cut off before its end skipped"), true}};

// " (Anna, Bob, Carl and 2 more)", each name once; empty when there is no name.
std::string listedNames(const std::vector<std::string>& names) {
    // The set only recognises repeats; the vector keeps the order in which the names came. Anna,
    // Bob, Anna, Carl, Dan, Eve gives five distinct names, so three are listed and "2 more"
    // follows.
    std::vector<std::string> distinct;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (!name.empty() && seen.insert(name).second) {
            distinct.push_back(name);
        }
    }
    if (distinct.empty()) {
        return "";
    }
    std::string list;
    for (std::size_t i = 0; i < distinct.size() && i < ListedNames; ++i) {
        list += (i == 0 ? "" : ", ") + distinct[i];
    }
    if (distinct.size() > ListedNames) {
        list += withArguments(uiText("ContactImport", " and %1 more"),
                              {std::to_string(distinct.size() - ListedNames)});
    }
    return " (" + list + ")";
}

// ", 2 <what> (Anna, Bob)"; empty when there are no names.
std::string namedCount(const std::vector<std::string>& names, const char* one, const char* many) {
    return names.empty() ? "" : ", " + counted(names.size(), one, many) + listedNames(names);
}

std::string skippedText(const std::vector<SkippedDate>& skipped, const SkipText& text) {
    std::vector<std::string> names;
    for (const SkippedDate& date : skipped) {
        // Dates with an empty name are collected as well: they belong in the count, although
        // listedNames leaves them out.
        if (date.reason == text.reason) {
            names.push_back(date.name);
        }
    }
    if (names.empty()) {
        return "";
    }
    return ", " + counted(names.size(), text.one, text.many) +
           (text.namesListed ? listedNames(names) : "");
}

// Until names kept their label whole, the whole name was cut at the end of the field.
std::string earlierReminderName(const ContactDate& date) {
    // A long name could lose part of its label this way. The import looks for this form too, so
    // that a reminder stored under it is not added a second time.
    return cutToBytes(date.label.empty() ? date.name : date.name + " (" + date.label + ")",
                      NameCapacity);
}

bool isPresent(const NamedDays& present, const NamedDay& reminder) {
    return present.contains(reminder);
}

}  // namespace

std::string contactReminderName(const ContactDate& date) {
    if (date.label.empty()) {
        return cutToBytes(date.name, NameCapacity);
    }
    // The blank and the two brackets take the 3 bytes that LabelCapacity leaves out, so the suffix
    // is at most NameCapacity / 2 bytes and the subtraction below cannot wrap.
    const std::string suffix = " (" + cutToBytes(date.label, LabelCapacity) + ")";
    // The cut may fall just after a blank inside the name; trimming keeps that from doubling the
    // blank that starts the suffix.
    return trimmed(cutToBytes(date.name, NameCapacity - suffix.size())) + suffix;
}

ContactImportResult importContactDates(const std::string& dataDir, const ContactCards& cards) {
    ReminderFile file;
    NamedDays present = storedDays(file, dataDir);
    // Loading may have left the position elsewhere. The whole file is read because the replacement
    // writes it whole, old records first.
    file.seek(0);
    const std::vector<unsigned char> stored = file.readBlock(file.sizeInRecords());
    std::string content(stored.begin(), stored.end());
    ContactImportResult result;
    result.skipped = cards.skipped;
    result.cardsWithoutDate = cards.cardsWithoutDate;
    result.namesInUnknownCharset = cards.namesInUnknownCharset;
    for (const ContactDate& contact : cards.dates) {
        // Noted before the check for duplicates, so the summary names the contact even when its
        // reminder is already present.
        if (contact.day.placeholderYear) {
            result.placeholderYears.push_back(contact.name);
        }
        // Compared as stored, so a shortened name still finds itself.
        const CalendarDate day{contact.day.year.value_or(UnknownYear), contact.day.month,
                               contact.day.day};
        // A date without a year is looked up in the same UnknownYear it is stored in, so a second
        // import finds it again.
        const NamedDay reminder{contactReminderName(contact), day};
        if (isPresent(present, reminder) ||
            isPresent(present, {earlierReminderName(contact), day})) {
            ++result.alreadyPresent;
            continue;
        }
        RecordBuffer record;
        putReminder(record, reminder.first,
                    joinDateInfo(dateToStr(reminder.second), colourIndexText(DefaultColourIndex),
                                 PersonalCategory));
        content.append(record.begin(), record.end());
        // Entered at once, so that a later card with the same name and day counts as present: two
        // equal cards on an empty list give one added and one already present.
        present.insert(reminder);
        ++result.added;
    }
    // One replace adds all of them or none, whatever stops it, and syncs the disk once.
    // A list that may not be written, that holds a text, or that changed since it was read, is
    // refused before anything changes.
    if (result.added > 0) {
        // The check needs the file still open, so it comes before close; the file is closed before
        // the replacement because an open handle can block that on Windows.
        file.checkWritable();
        file.close();
        replaceFileWith(dataDir + ReminderFileName, dataDir + BackupFileName, content);
    }
    return result;
}

ContactImportResult importVCardFile(const std::string& vcardPath, const std::string& dataDir) {
    const ContactCards cards = readVCards(readRegularFile(vcardPath, VCardFileLimit));
    // Cards that merely hold no dates are no error: the import then adds nothing and the summary
    // counts them.
    if (cards.cards == 0) {
        throw NoContactCardsError(withArguments(
            uiText("ContactImport", "no contact cards found in %1"), {shownPath(vcardPath)}));
    }
    return importContactDates(dataDir, cards);
}

// The added and already present counts appear even at 0; each later part is left out when it has
// nothing to report.
std::string importSummary(const ContactImportResult& result) {
    std::string summary = counted(result.added, UI_TEXT_NOOP("ContactImport", "%1 reminder added"),
                                  UI_TEXT_NOOP("ContactImport", "%1 reminders added")) +
                          ", " +
                          withArguments(uiText("ContactImport", "%1 already present"),
                                        {std::to_string(result.alreadyPresent)});
    for (const SkipText& text : SkipTexts) {
        summary += skippedText(result.skipped, text);
    }
    summary += namedCount(result.placeholderYears,
                          UI_TEXT_NOOP("ContactImport", "%1 year before 1800 taken as unknown"),
                          UI_TEXT_NOOP("ContactImport", "%1 years before 1800 taken as unknown"));
    summary += namedCount(
        result.namesInUnknownCharset,
        UI_TEXT_NOOP("ContactImport", "%1 card in an unknown character set read as Windows-1252"),
        UI_TEXT_NOOP("ContactImport", "%1 cards in an unknown character set read as Windows-1252"));
    if (result.cardsWithoutDate > 0) {
        summary += ", " + counted(static_cast<std::size_t>(result.cardsWithoutDate),
                                  UI_TEXT_NOOP("ContactImport", "%1 card without a date"),
                                  UI_TEXT_NOOP("ContactImport", "%1 cards without a date"));
    }
    return summary + ".";
}
