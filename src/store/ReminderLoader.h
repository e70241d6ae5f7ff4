#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/ReminderFile.h"
#include "store/ReminderTable.h"

inline constexpr const char* ReminderFileName = "Tervalo.DAT";
inline constexpr const char* BackupFileName = "Tervalo.BAK";
inline constexpr const char* AllCategories = "All";
inline constexpr const char* PersonalCategory = "Personal";

// What a load asks of its caller.
struct LoadHooks {
    // The reminder file was missing and has been created empty ("New data file !").
    std::function<void()> newDataFile;
    // A shown reminder, right after its row is complete, with its date as the load parsed it;
    // called only while alerts are on.
    std::function<void(std::string_view dateText, const CalendarDate& date, std::string_view name)>
        alert;
};

// Rebuilds the table from dataDir + "Tervalo.DAT" with the records of one category, or of all
// for "All". Leaves the file open. A date text that does not parse ends the load with
// ConversionError, the header row left empty. The file is read in blocks of records and each date
// is parsed once, so a load costs time in proportion to the records.
void loadReminders(ReminderFile& file, const std::string& dataDir, const std::string& filter,
                   ReminderTable& table, const LoadHooks& hooks);

// The date keys of a row (columns 3, 2, 4) from its date text (column 1).
void fillDateKeys(ReminderTable& table, int row);
// The same from a date already parsed.
void fillDateKeys(ReminderTable& table, int row, const CalendarDate& date);

// Writes one reminder as record n of the open file (the one way a record is written). Every write
// is refused before anything changes when the file may not be written or is no longer the one
// loaded (ReminderListReadOnly, ReminderListChangedOnDisk).
void writeReminder(ReminderFile& file, long recordNumber, const std::string& name,
                   const std::string& dateInfo);

// Writes record n again after an edit. A name that reads the same as the one stored there keeps
// its stored bytes, so an edit that leaves the name alone never cuts or re-encodes it (older
// files hold names of up to 50 bytes of Windows-1252, which can be longer in UTF-8).
void rewriteReminder(ReminderFile& file, long recordNumber, const std::string& name,
                     const std::string& dateInfo);

// Rewrites the reminder file without record n, crash-safely through "Tervalo.BAK"; the open file
// is closed. On failure the reminder file holds all its old records. Refused before anything
// changes when the file may not be written or is no longer the one loaded (as
// ReminderFile::checkWritable).
void deleteReminderRecord(ReminderFile& file, const std::string& dataDir, long recordNumber);
// The same without each record of recordNumbers, in one replace: the file then holds all its old
// records or none of those.
void deleteReminderRecords(ReminderFile& file, const std::string& dataDir,
                           const std::vector<long>& recordNumbers);

// Removes the scratch files of deletions in dataDir that a kill or a power cut stopped. Only while
// no other process can be writing the reminder file.
void removeStaleReminderScratchFiles(const std::string& dataDir);
