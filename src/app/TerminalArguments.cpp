#include "app/TerminalArguments.h"

#include "platform/UiText.h"

namespace {

constexpr int MaximumDays = 366;
// Years have four digits in every date the program prints.
constexpr CalendarDate LastDay{9999, 12, 31};

// The forms of "--help" that users try first.
bool isShortHelp(const std::string& argument) {
    return argument == "-h" || argument == "-help";
}

struct Option {
    std::string name;
    std::optional<std::string> value;
};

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
    if (dayNumber(today) + days > dayNumber(LastDay)) {
        throw UsageError(
            withArguments(uiText("TerminalArguments",
                                 "the %1 days after --today=%2 go past %3, the last "
                                 "day Tervalo can show"),
                          {std::to_string(days), isoDateText(today), isoDateText(LastDay)}));
    }
}

// "--help" and "--version" leave every other argument alone, this one too.
void refuseMisplacedOverwrite(const TerminalArguments& parsed) {
    if (parsed.overwrite && parsed.command != TerminalCommand::ExportICalendar &&
        parsed.command != TerminalCommand::Help && parsed.command != TerminalCommand::Version) {
        throw UsageError(uiText("TerminalArguments", "--overwrite goes with --export-ical only"));
    }
}

}  // namespace

bool isTerminalArgument(const std::string& argument) {
    return argument.starts_with("--") || isShortHelp(argument);
}

TerminalArguments parseTerminalArguments(const std::vector<std::string>& arguments) {
    TerminalArguments parsed;
    std::optional<TerminalCommand> command;
    bool help = false;
    bool version = false;
    auto setCommand = [&](TerminalCommand next) {
        if (command) {
            throw UsageError(uiText("TerminalArguments", "give one command at a time"));
        }
        command = next;
    };
    for (const std::string& argument : arguments) {
        if (!isTerminalArgument(argument)) {
            continue;
        }
        const Option option = splitOption(argument);
        if (option.name == "--upcoming") {
            setCommand(TerminalCommand::Upcoming);
            parsed.days = option.value ? daysFrom(*option.value) : parsed.days;
        } else if (option.name == "--today") {
            parsed.today = parseIsoDate(requiredValue(option));
            if (!parsed.today) {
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
        } else if (option.name == "--help") {
            refuseValue(option);
            help = true;
        } else if (option.name == "--version") {
            refuseValue(option);
            version = true;
        } else {
            throw UsageError(
                withArguments(uiText("TerminalArguments", "unknown option '%1'"), {argument}));
        }
    }
    if (help || version) {
        parsed.command = help ? TerminalCommand::Help : TerminalCommand::Version;
    } else if (!command) {
        throw UsageError(
            parsed.overwrite
                ? uiText("TerminalArguments", "--overwrite goes with --export-ical only")
                : uiText("TerminalArguments", "--today needs a command such as --upcoming"));
    } else {
        parsed.command = *command;
    }
    refuseMisplacedOverwrite(parsed);
    if (parsed.command == TerminalCommand::Upcoming && parsed.today) {
        refuseDaysPastTheLastDay(*parsed.today, parsed.days);
    }
    return parsed;
}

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
        "  --today=YYYY-MM-DD    act as if that day were today (with --upcoming, DAYS\n"
        "                        days after it must not go past 9999-12-31)\n"
        "  --help, -h            show this help\n"
        "  --version             show the version\n"
        "\n"
        "Without these Tervalo opens its window; a first argument \"-cx\" turns\n"
        "the check-and-exit mode off.\n");
}
