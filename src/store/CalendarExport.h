#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "store/UpcomingDates.h"

// The reminders as an iCalendar file (RFC 5545): one all-day yearly event per reminder, in the
// given order. stampUtc is the moment of the export as "YYYYMMDDTHHMMSSZ".
std::string iCalendarText(const std::vector<ReminderDate>& reminders, const std::string& stampUtc,
                          const std::string& productVersion);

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

// A content line cut into lines of at most 75 octets, each further one starting with a blank,
// never inside a UTF-8 character (but inside bytes that are no UTF-8 when nothing else fits);
// every line ends in CR LF.
std::string foldedLine(std::string_view line);
// A TEXT value with "\", ";", "," and line breaks escaped.
std::string escapedText(std::string_view text);
// An event's UID: the same for the same name and date in every export, whatever the file order;
// occurrence counts reminders of equal name and date (0 for the first).
std::string reminderUid(const ReminderDate& reminder, int occurrence);
