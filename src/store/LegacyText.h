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
