#include "store/ComingDatesTip.h"

#include "store/UpcomingText.h"
#include "text/Utf8.h"

namespace {

constexpr std::string_view Ellipsis = "\u2026";
// Every day and month comes again within a year and a day.
constexpr int LongestWait = 366;
// A line cut shorter than this, the ellipsis included, would say too little to be worth showing.
constexpr std::size_t ShortestCutLine = 12;

}  // namespace

std::string limitedTip(std::string_view firstLine, const std::vector<std::string>& lines,
                       std::size_t limit) {
    std::string tip(cutToUtf16Units(firstLine, limit));
    std::size_t used = utf16Length(tip);
    for (const std::string& line : lines) {
        if (used >= limit) {
            break;
        }
        // The line feed before the line takes one unit.
        const std::size_t room = limit - used - 1;
        const std::size_t length = utf16Length(line);
        if (length <= room) {
            tip += '\n' + line;
            used += 1 + length;
            continue;
        }
        if (room >= ShortestCutLine) {
            tip += '\n';
            tip += cutToUtf16Units(line, room - utf16Length(Ellipsis));
            tip += Ellipsis;
        }
        break;
    }
    return tip;
}

std::vector<std::string> nextDateLines(const std::vector<ReminderDate>& reminders,
                                       const CalendarDate& today, std::size_t count,
                                       const std::string& dayMonth, char separator) {
    const auto upcoming = upcomingDates(reminders, today, 0, LongestWait);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < upcoming.size() && i < count; ++i) {
        lines.push_back(glanceLine(upcoming[i], dayMonth, separator));
    }
    return lines;
}
