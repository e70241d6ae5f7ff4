#pragma once

#include <string>
#include <string_view>
#include <vector>

// The reminder file of older releases: a text of line pairs, the name on the first line of a
// pair and the date line (a bare date text or a whole DateInfo) on the second.

struct LegacyReminder {
    std::string name;
    std::string dateLine;
};

struct LegacyText {
    // The complete pairs, in the order of the text.
    std::vector<LegacyReminder> reminders;
    // Names whose date line is missing or blank: a record made of them would hold no date.
    std::vector<std::string> namesLeftOut;
};

// The lines of a text: CR LF or LF ends a line, a CR that no LF follows is dropped, and a
// character 26 where a line would begin ends the text. A last line without a line end counts.
std::vector<std::string> legacyLines(std::string_view text);

// The line pairs of a legacy text. Empty lines at the end of the text are no pair; a pair whose
// date line is blank is left out, and its name, when it has one, is listed.
LegacyText readLegacyText(std::string_view text);

// Whether content can be a text of line pairs at all: it holds no NUL and no control byte (below
// 32, or 127) but CR, LF, TAB and the end-of-file marker 26. A file of records never is: the
// DateInfo length byte of a record (0 to 30) is such a byte, and so are the zeros of its padding.
bool isPlainText(std::string_view content);

// Whether the content of a reminder file is a text rather than records: it is not empty, it is
// plain text, and it is not a whole number of undamaged records (whose bytes may all happen to be
// printable, see holdsOnlyRecords). Such a file is never read or written as records.
bool isTextInPlaceOfRecords(std::string_view content);

// Whether a date line reads as a date: a bare date text, or a DateInfo whose text before its
// first "|" is one. A date text is two or three numbers of one to four digits, the first at the
// start (after blanks), joined by separators that hold no letters.
bool isDateLine(std::string_view line);

// Whether the pairs of a text are a reminder list of older releases: they are at least one pair,
// and three quarters of their date lines or more read as dates. Their writers always wrote a date,
// so a real list falls short only where a user broke it by hand; the line pairs of any other text
// (a calendar, an address book, notes) hardly ever hold a date in every second line.
bool isReminderList(const LegacyText& text);
