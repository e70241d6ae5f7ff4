#include "store/UpcomingText.h"

#include <algorithm>
#include <array>

#include "platform/DateText.h"

namespace {

constexpr std::array<const char*, 7> WeekdayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

std::string daysText(long days) {
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

bool isYearLetter(char c) {
    return c == 'y' || c == 'Y';
}

}  // namespace

std::string terminalLine(const UpcomingDate& upcoming) {
    return isoDateText(upcoming.occurrence) + '\t' + std::to_string(upcoming.daysAway) + '\t' +
           upcoming.name + '\t' + (upcoming.age ? std::to_string(*upcoming.age) : "") + '\t' +
           upcoming.category + '\n';
}

std::string dayMonthPattern(const std::string& format) {
    const std::size_t first = format.find_first_of("yY");
    if (first == std::string::npos) {
        return format;
    }
    std::size_t last = first;
    while (last < format.size() && isYearLetter(format[last])) {
        ++last;
    }
    // Drop the separator that joins the year to the rest: after it when the year leads.
    if (first == 0) {
        return format.substr(std::min(last + 1, format.size()));
    }
    return format.substr(0, first - 1) + format.substr(last);
}

std::string noticeLine(const UpcomingDate& upcoming, const std::string& dayMonth, char separator) {
    std::string line = upcoming.name;
    if (upcoming.age) {
        line += ", " + std::to_string(*upcoming.age) + ",";
    }
    line += " on " + std::string(WeekdayNames.at(weekdayIndex(upcoming.occurrence))) + ' ' +
            formatDate(upcoming.occurrence, dayMonth, separator);
    line += upcoming.daysAway == 0 ? " (today)" : " (in " + daysText(upcoming.daysAway) + ")";
    return line;
}

std::string noticeMessage(const std::vector<UpcomingDate>& upcoming, int daysAhead,
                          const std::string& dayMonth, char separator) {
    std::string message = "Coming up in the next " + daysText(daysAhead) + ":\r";
    for (const UpcomingDate& date : upcoming) {
        message += '\r' + noticeLine(date, dayMonth, separator);
    }
    return message;
}
