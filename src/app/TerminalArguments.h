#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/TextPalette.h"

// A command line that is none of the terminal commands; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TerminalCommand {
    Upcoming,
    ImportVCard,
    ExportICalendar,
    AddReminder,
    DeleteReminders,
    Help,
    Version
};

struct TerminalArguments {
    TerminalCommand command = TerminalCommand::Help;
    int days = 7;
    std::optional<CalendarDate> today;
    std::string file;
    // "--overwrite": the export may replace a file that holds no calendar.
    bool overwrite = false;
    // "--add=NAME" and "--delete=NAME": the reminder's name as given.
    std::string name;
    // "--date": the date text as given, in the form DD/MM/YYYY or DD/MM (not yet checked for a
    // real day).
    std::optional<std::string> dateText;
    // "--category": the category as given; nothing for the default.
    std::optional<std::string> category;
    // "--colour": the colour index, 0 to 18.
    int colour = DefaultColourIndex;
    // "--all": "--delete" may delete every reminder it matches.
    bool all = false;
};

// An argument that makes the run a terminal command: one that starts with "--", and "-h" and
// "-help", which stand for "--help".
bool isTerminalArgument(const std::string& argument);

// Reads "--upcoming[=DAYS]", "--today=YYYY-MM-DD", "--import-vcard=FILE", "--export-ical=FILE",
// "--overwrite" (with "--export-ical" only), "--add=NAME" (which needs "--date") and
// "--delete=NAME" with "--date=DD/MM/YYYY" (or DD/MM), "--category=C" and "--colour=N" (with
// "--add" only), "--all" (with "--delete" only), "--help" (also "-h" and "-help") and
// "--version"; "--help" and "--version" win over the rest, and one other command is allowed.
// Other arguments are left alone. Throws UsageError, also when the days that "--upcoming" looks
// ahead from "--today" go past 31/12/9999.
TerminalArguments parseTerminalArguments(const std::vector<std::string>& arguments);

// The text "--help" prints.
std::string terminalHelpText();
