#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/HashOccurrences.h"
#include "store/UpcomingDates.h"

// The text of an iCalendar file (RFC 5545) of the reminders: one all-day yearly event each.

// Writes a calendar a block at a time: its text goes to the sink whenever a block's worth is
// ready, so that a calendar of any length takes one block of memory and each event costs a few
// copies of its bytes.
class CalendarWriter {
public:
    // Takes the calendar's text, a piece at a time, in order.
    using Sink = std::function<void(std::string_view piece)>;

    // Starts a calendar; stampUtc is the moment of the export as "YYYYMMDDTHHMMSSZ".
    CalendarWriter(const std::string& stampUtc, const std::string& productVersion, Sink sink);

    // Makes room for the events of a list of this length at once.
    void expect(std::size_t reminders);
    // Adds the reminder's event. Its UID is the hash of its name and date and the count of the
    // events before it with the same hash: the same for the same name and date in every export,
    // whatever the file order, and never the same for two events of one calendar, also where two
    // names and dates share their hash.
    void add(std::string_view name, const CalendarDate& date, std::string_view category);
    // Ends the calendar and hands the rest of its text to the sink.
    void finish();

private:
    void addDateLine(std::string_view field, const CalendarDate& date);
    void addTextLine(std::string_view field, std::string_view text);

    Sink m_sink;
    std::string m_stampLine;
    std::string m_text;
    std::string m_line;
    HashOccurrences m_occurrences;
};

// The reminders as an iCalendar file, in the given order. stampUtc is the moment of the export
// as "YYYYMMDDTHHMMSSZ".
std::string iCalendarText(const std::vector<ReminderDate>& reminders, const std::string& stampUtc,
                          const std::string& productVersion);

// A content line cut into lines of at most 75 octets, each further one starting with a blank,
// never inside a UTF-8 character (but inside bytes that are no UTF-8 when nothing else fits);
// every line ends in CR LF.
std::string foldedLine(std::string_view line);
// foldedLine(line) appended to out.
void appendFoldedLine(std::string& out, std::string_view line);
// A TEXT value with "\", ";", "," and line breaks escaped.
std::string escapedText(std::string_view text);
// escapedText(text) appended to out.
void appendEscapedText(std::string& out, std::string_view text);
// An event's UID: the same for the same name and date in every export, whatever the file order;
// occurrence counts the reminders before it whose name and date have the same hash (0 for the
// first).
std::string reminderUid(const ReminderDate& reminder, int occurrence);
