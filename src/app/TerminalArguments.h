#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/CalendarDate.h"

// A command line that is none of the terminal commands; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TerminalCommand { Upcoming, ImportVCard, ExportICalendar, Help, Version };

struct TerminalArguments {
    TerminalCommand command = TerminalCommand::Help;
    int days = 7;
    std::optional<CalendarDate> today;
    std::string file;
    // "--overwrite": the export may replace a file that holds no calendar.
    bool overwrite = false;
};

// An argument that makes the run a terminal command: one that starts with "--", and "-h" and
// "-help", which stand for "--help".
bool isTerminalArgument(const std::string& argument);

// Reads "--upcoming[=DAYS]", "--today=YYYY-MM-DD", "--import-vcard=FILE", "--export-ical=FILE",
// "--overwrite" (with "--export-ical" only), "--help" (also "-h" and "-help") and
// "--version"; "--help" and "--version"
// win over the rest, and one other command is allowed. Other arguments are left alone. Throws
// UsageError, also when the days that "--upcoming" looks ahead from "--today" go past 31/12/9999.
TerminalArguments parseTerminalArguments(const std::vector<std::string>& arguments);

// The text "--help" prints.
std::string terminalHelpText();
