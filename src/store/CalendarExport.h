#pragma once

#include <ctime>
#include <string>

#include "platform/Errors.h"
#include "store/CalendarText.h"

// Where an export writes, and whether it may replace a file that holds no calendar.
struct ExportTarget {
    std::string path;
    // Only when the user asked for it: a mistyped name must not cost a file.
    bool replaceAnyFile = false;
};

// An existing target that holds no calendar, refused unless the user asks to replace it.
class NotACalendarError : public FileError {
public:
    using FileError::FileError;
};

// The reminders of dataDir's reminder file as iCalendar text, and how many there are.
struct ExportedCalendar {
    std::string text;
    std::size_t reminders = 0;
};

// Every reminder of dataDir's reminder file as iCalendar text. Throws FileError, or
// ConversionError for a stored date that does not read.
ExportedCalendar exportedCalendar(const std::string& dataDir, const std::string& productVersion,
                                  std::time_t now);

// Writes every reminder of dataDir's reminder file to the target as iCalendar, crash-safely, and
// returns their number. Refuses with FileError a target that is one of the program's own files
// (dataDir's reminder or settings file, the lock file at lockPath; compared as files, through
// links) or not a regular file, and with NotACalendarError an existing file that does not start
// with "BEGIN:VCALENDAR" unless the target allows it; nothing is written then. Scratch files
// that earlier exports to the same file left behind are removed.
std::size_t exportCalendarFile(const ExportTarget& target, const std::string& dataDir,
                               const std::string& lockPath, const std::string& productVersion,
                               std::time_t now);
// What an export tells the user: "3 reminders written to <path>".
std::string exportSummary(std::size_t count, const std::string& path);

// A moment as an iCalendar UTC time, "YYYYMMDDTHHMMSSZ".
std::string utcStamp(std::time_t moment);
