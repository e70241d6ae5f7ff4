/*
 * Turns the program's arguments into one checked TerminalArguments, or throws a UsageError whose
 * text tells the user what is wrong. The parser splits each option at its first "=", has a small
 * helper check the value, stores it, and notes the options that depend on a command. Rules that
 * need the whole line, such as an option given without its command, are tested after the loop, so
 * options may come in any order. Only the form of a "--date" text is checked here, not whether the
 * day exists.
 */
#include "app/TerminalArguments.h"

#include <algorithm>
#include <utility>

#include "text/UiText.h"

namespace {

// The error text in daysFrom and the help text spell this limit out as 366, so a change here has
// to be made there too.
constexpr int MaximumDays = 366;
// Years have four digits in every date the program prints.
constexpr CalendarDate LastDay{9999, 12, 31};

// The forms of "--help" that users try first.
bool isShortHelp(const std::string& argument) {
    return argument == "-h" || argument == "-help";
}

struct Option {
    std::string name;
    // Empty optional when the argument has no "=", an empty string when nothing follows it:
    // "--all" and "--all=" differ, and refuseValue accepts only the first.
    std::optional<std::string> value;
};

// Only the first "=" separates, so a value may contain more of them: "--add=a=b" gives the name
// "--add" and the value "a=b". The short help forms become "--help" here, which spares the parser
// a case for them.
Option splitOption(const std::string& argument) {
    if (isShortHelp(argument)) {
        return {"--help", std::nullopt};
    }
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

int daysFrom(const std::string& text) {
    // The digit test comes before std::stoi, which would accept a sign, leading spaces or trailing
    // letters, and would throw its own exception on an empty or huge text. Three digits fit an
    // int: "007" gives 7, "367" is refused by the limit, "1000" by its length.
    const bool digitsOnly = !text.empty() && text.size() <= 3 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
    if (!digitsOnly || std::stoi(text) > MaximumDays) {
        throw UsageError(
            withArguments(uiText("TerminalArguments",
                                 "--upcoming takes a number of days from 0 to 366, not '%1'"),
                          {text}));
    }
    return std::stoi(text);
}

// A missing and an empty value are refused alike, so "--add" and "--add=" both throw. The result
// refers into the option and is valid only as long as that option lives.
const std::string& requiredValue(const Option& option) {
    if (!option.value || option.value->empty()) {
        throw UsageError(
            withArguments(uiText("TerminalArguments", "%1 needs a value: %1=..."), {option.name}));
    }
    return *option.value;
}

void refuseValue(const Option& option) {
    if (option.value) {
        throw UsageError(
            withArguments(uiText("TerminalArguments", "%1 takes no value"), {option.name}));
    }
}

// A look-ahead past the last day would print days of a year 10000.
void refuseDaysPastTheLastDay(const CalendarDate& today, int days) {
    // Landing on the last day itself is allowed: from 9999-12-24 seven days reach 9999-12-31 and
    // pass, eight are refused.
    if (dayNumber(today) + days > dayNumber(LastDay)) {
        throw UsageError(
            withArguments(uiText("TerminalArguments",
                                 "the %1 days after --today=%2 go past %3, the last "
                                 "day Tervalo can show"),
                          {std::to_string(days), isoDateText(today), isoDateText(LastDay)}));
    }
}

// Both bounds are inclusive. Callers that convert the text rely on the upper one to keep std::stoi
// within the range of an int.
bool isDigits(const std::string& text, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// DD/MM/YYYY or DD/MM, the day and the month of one or two digits each.
bool isCommandDateForm(const std::string& text) {
    const std::size_t first = text.find('/');
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t second = text.find('/', first + 1);
    // Without a second slash, second is npos and the count is a huge number, which substr cuts at
    // the end of the text. "5/3" gives first 1 and month "3"; "5/3/2024" gives second 3, a count
    // of 1 and again "3".
    const std::string month = text.substr(first + 1, second - first - 1);
    // A third slash ends up in the year part and fails its digit test. Only the form counts:
    // "99/99" passes, while "5/3/24" fails because a year needs four digits.
    return isDigits(text.substr(0, first), 1, 2) && isDigits(month, 1, 2) &&
           (second == std::string::npos || isDigits(text.substr(second + 1), 4, 4));
}

std::string commandDateText(const Option& option) {
    const std::string& text = requiredValue(option);
    if (!isCommandDateForm(text)) {
        throw UsageError(withArguments(uiText("TerminalArguments",
                                              "--date takes a date DD/MM/YYYY, or DD/MM for a "
                                              "date without a year, not '%1'"),
                                       {text}));
    }
    return text;
}

int colourFrom(const std::string& text) {
    // The length test runs first, so std::stoi sees one or two digits only. The message and the
    // help text name the range in words and must follow PaletteSize.
    if (!isDigits(text, 1, 2) || std::stoi(text) >= PaletteSize) {
        throw UsageError(withArguments(
            uiText("TerminalArguments",
                   "--colour takes a number from 0 to 18 (18 is the default colour), not '%1'"),
            {text}));
    }
    return std::stoi(text);
}

// An option that goes with some commands only, and the options of those commands.
struct CompanionOption {
    std::string name;
    // Each command with the option text that error messages show for it. An entry needs one or two
    // commands, since misplaced names no more than two and reads the first without a test.
    std::vector<std::pair<TerminalCommand, std::string>> commands;
};

const std::vector<CompanionOption>& companionOptions() {
    // Built once and never changed, so the pointers companionOption hands out stay valid while the
    // parser collects them. An option missing from this table, such as "--today", is accepted with
    // every command.
    static const std::vector<CompanionOption> options{
        {"--overwrite", {{TerminalCommand::ExportICalendar, "--export-ical"}}},
        {"--date",
         {{TerminalCommand::AddReminder, "--add"}, {TerminalCommand::DeleteReminders, "--delete"}}},
        {"--category", {{TerminalCommand::AddReminder, "--add"}}},
        {"--colour", {{TerminalCommand::AddReminder, "--add"}}},
        {"--all", {{TerminalCommand::DeleteReminders, "--delete"}}}};
    return options;
}

const CompanionOption* companionOption(const std::string& name) {
    for (const CompanionOption& option : companionOptions()) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

UsageError misplaced(const CompanionOption& option) {
    if (option.commands.size() == 1) {
        return UsageError(withArguments(uiText("TerminalArguments", "%1 goes with %2 only"),
                                        {option.name, option.commands[0].second}));
    }
    return UsageError(
        withArguments(uiText("TerminalArguments", "%1 goes with %2 or %3 only"),
                      {option.name, option.commands[0].second, option.commands[1].second}));
}

// Each option given that goes with other commands than this one. "--help" and "--version" leave
// every other argument alone, these too.
void refuseMisplacedOptions(const TerminalArguments& parsed,
                            const std::vector<const CompanionOption*>& given) {
    if (parsed.command == TerminalCommand::Help || parsed.command == TerminalCommand::Version) {
        return;
    }
    // Goes through the options in the order given, so the first misplaced one on the command line
    // is the one reported.
    for (const CompanionOption* option : given) {
        const bool fits =
            std::any_of(option->commands.begin(), option->commands.end(),
                        [&](const auto& command) { return command.first == parsed.command; });
        if (!fits) {
            throw misplaced(*option);
        }
    }
}

}  // namespace

bool isTerminalArgument(const std::string& argument) {
    return argument.starts_with("--") || isShortHelp(argument);
}

// Reads all arguments before it settles the command. "--help" wins over "--version", and both win
// over another command, but only once the loop has ended: a bad value, an unknown option or a
// second command throws even when "--help" is given. Apart from the commands, an option may be
// repeated and its last value counts.
TerminalArguments parseTerminalArguments(const std::vector<std::string>& arguments) {
    TerminalArguments parsed;
    std::optional<TerminalCommand> command;
    std::vector<const CompanionOption*> companions;
    bool help = false;
    bool version = false;
    auto setCommand = [&](TerminalCommand next) {
        // Any second command is refused, the same one included: "--add=A --add=B" throws instead
        // of dropping a name.
        if (command) {
            throw UsageError(uiText("TerminalArguments", "give one command at a time"));
        }
        command = next;
    };
    for (const std::string& argument : arguments) {
        // A value must be joined to its option with "=". In "--add Anna" the second word is
        // skipped here, and "--add" fails for want of a value.
        if (!isTerminalArgument(argument)) {
            continue;
        }
        const Option option = splitOption(argument);
        if (const CompanionOption* companion = companionOption(option.name)) {
            companions.push_back(companion);
        }
        if (option.name == "--upcoming") {
            setCommand(TerminalCommand::Upcoming);
            // A bare "--upcoming" keeps the default of 7 days, while "--upcoming=" passes an empty
            // text to daysFrom and is refused.
            parsed.days = option.value ? daysFrom(*option.value) : parsed.days;
        } else if (option.name == "--today") {
            parsed.today = parseIsoDate(requiredValue(option));
            if (!parsed.today) {
                // Reading option.value without a test is sound here, because requiredValue has
                // already thrown if it was missing.
                throw UsageError(withArguments(
                    uiText("TerminalArguments", "--today takes a date YYYY-MM-DD, not '%1'"),
                    {*option.value}));
            }
        } else if (option.name == "--import-vcard") {
            setCommand(TerminalCommand::ImportVCard);
            parsed.file = requiredValue(option);
        } else if (option.name == "--export-ical") {
            setCommand(TerminalCommand::ExportICalendar);
            parsed.file = requiredValue(option);
        } else if (option.name == "--overwrite") {
            refuseValue(option);
            parsed.overwrite = true;
        } else if (option.name == "--add") {
            setCommand(TerminalCommand::AddReminder);
            parsed.name = requiredValue(option);
        } else if (option.name == "--delete") {
            setCommand(TerminalCommand::DeleteReminders);
            parsed.name = requiredValue(option);
        } else if (option.name == "--date") {
            parsed.dateText = commandDateText(option);
        } else if (option.name == "--category") {
            parsed.category = requiredValue(option);
        } else if (option.name == "--colour") {
            parsed.colour = colourFrom(requiredValue(option));
        } else if (option.name == "--all") {
            refuseValue(option);
            parsed.all = true;
        } else if (option.name == "--help") {
            refuseValue(option);
            help = true;
        } else if (option.name == "--version") {
            refuseValue(option);
            version = true;
        } else {
            // A bare "--" ends here too, as it counts as a terminal argument but matches no
            // option.
            throw UsageError(
                withArguments(uiText("TerminalArguments", "unknown option '%1'"), {argument}));
        }
    }
    if (help || version) {
        parsed.command = help ? TerminalCommand::Help : TerminalCommand::Version;
    } else if (!command) {
        // Names the command the user left out: "--all" alone is answered with "--all goes with
        // --delete only". What remains below is a line with "--today" alone or with no terminal
        // argument.
        if (!companions.empty()) {
            throw misplaced(*companions.front());
        }
        throw UsageError(uiText("TerminalArguments", "--today needs a command such as --upcoming"));
    } else {
        parsed.command = *command;
    }
    refuseMisplacedOptions(parsed, companions);
    // Can only be tested after the loop, since "--date" may follow "--add".
    if (parsed.command == TerminalCommand::AddReminder && !parsed.dateText) {
        throw UsageError(uiText("TerminalArguments",
                                "--add needs --date=DD/MM/YYYY, or --date=DD/MM for a date "
                                "without a year"));
    }
    // Uses the days as finally set, so the default of 7 is checked as well: "--today=9999-12-30
    // --upcoming" is refused.
    if (parsed.command == TerminalCommand::Upcoming && parsed.today) {
        refuseDaysPastTheLastDay(*parsed.today, parsed.days);
    }
    return parsed;
}

// The ranges and defaults are written out in this text, not taken from the constants, so it has to
// be changed along with them.
std::string terminalHelpText() {
    return uiText(
        "TerminalArguments",
        "Usage: tervalo [--today=YYYY-MM-DD] COMMAND\n"
        "\n"
        "Commands that run without a window or a display:\n"
        "  --upcoming[=DAYS]     print the reminders of the next DAYS days (0 to 366,\n"
        "                        default 7), soonest first, one a line: date, days until\n"
        "                        it, name, age, category, separated by tabs; exit status\n"
        "                        0 when a line was printed, 1 when none, 2 on an error\n"
        "  --import-vcard=FILE   add the birthdays and anniversaries of a vCard file to\n"
        "                        the reminders (not while Tervalo runs); exit status 1\n"
        "                        when FILE holds no contact card\n"
        "  --export-ical=FILE    write every reminder to an iCalendar file;\n"
        "                        --export-ical=- writes it to standard output\n"
        "  --overwrite           with --export-ical: replace a FILE that holds no\n"
        "                        calendar (such a file is left alone otherwise)\n"
        "  --add=NAME            add a reminder named NAME (not while Tervalo runs);\n"
        "                        exit status 1 when the list holds it on that date\n"
        "  --date=DD/MM/YYYY     with --add: its date, needed (DD/MM for a date\n"
        "                        without a year); with --delete: the date it is on\n"
        "  --category=C          with --add: one of the list's categories (default All)\n"
        "  --colour=N            with --add: text colour 0 to 18 (default 18, the\n"
        "                        desktop's text colour)\n"
        "  --delete=NAME         delete the reminder named NAME (not while Tervalo\n"
        "                        runs); exit status 1 when there is none, 2 when\n"
        "                        there are several and --all is not given\n"
        "  --all                 with --delete: delete every reminder it matches\n"
        "  --today=YYYY-MM-DD    act as if that day were today (with --upcoming, DAYS\n"
        "                        days after it must not go past 9999-12-31)\n"
        "  --help, -h            show this help\n"
        "  --version             show the version\n"
        "\n"
        "Without these Tervalo opens its window; a first argument \"-cx\" turns\n"
        "the check-and-exit mode off.\n");
}
