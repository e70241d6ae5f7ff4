#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "store/UpcomingDates.h"

// The reminders as an iCalendar file (RFC 5545): one all-day yearly event per reminder, in the
// given order. stampUtc is the moment of the export as "YYYYMMDDTHHMMSSZ".
std::string iCalendarText(const std::vector<ReminderDate>& reminders, const std::string& stampUtc,
                          const std::string& productVersion);

// Writes every reminder of dataDir's reminder file to path as iCalendar, crash-safely; returns the
// number of reminders written. Throws FileError, or ConversionError for a stored date that does
// not read.
std::size_t exportCalendarFile(const std::string& path, const std::string& dataDir,
                               const std::string& productVersion, std::time_t now);
// What an export tells the user: "3 reminders written to <path>".
std::string exportSummary(std::size_t count, const std::string& path);

// A moment as an iCalendar UTC time, "YYYYMMDDTHHMMSSZ".
std::string utcStamp(std::time_t moment);

// A content line cut into lines of at most 75 octets, each further one starting with a blank,
// never inside a UTF-8 character; every line ends in CR LF.
std::string foldedLine(std::string_view line);
// A TEXT value with "\", ";", "," and line breaks escaped.
std::string escapedText(std::string_view text);
// An event's UID: the same for the same name and date in every export, whatever the file order;
// occurrence counts reminders of equal name and date (0 for the first).
std::string reminderUid(const ReminderDate& reminder, int occurrence);
