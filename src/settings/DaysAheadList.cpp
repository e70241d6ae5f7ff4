/*
 * Turns the stored list of distances into a vector and back, and splits that vector into the day
 * ranges the notices name. parseDaysAhead leaves the distances positive, without repeats and
 * farthest first, and noticeDays relies on exactly that.
 */
#include "settings/DaysAheadList.h"

#include <algorithm>
#include <functional>

#include "settings/SettingKeys.h"
#include "text/IntegerText.h"

namespace {

constexpr char Separator = ',';

std::string withoutBlanks(std::string_view entry) {
    const std::size_t first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(entry.substr(first, entry.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::vector<int> parseDaysAhead(std::string_view text) {
    std::vector<int> days;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without the min, a last entry with no comma after it would give npos, end + 1 would wrap
        // to 0 and the loop would never end.
        const std::size_t end = std::min(text.find(Separator, start), text.size());
        const auto entry = tryStrToInt(withoutBlanks(text.substr(start, end - start)));
        if (entry && *entry > 0) {
            // Capping comes before the repeats are removed, so "90, 60" becomes a single 60.
            days.push_back(std::min(*entry, settings::MaximumDaysAhead));
        }
        start = end + 1;
    }
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

std::string daysAheadText(const std::vector<int>& days) {
    if (days.empty()) {
        return "0";
    }
    std::string text;
    for (const int distance : days) {
        text += (text.empty() ? "" : ", ") + std::to_string(distance);
    }
    return text;
}

std::vector<NoticeDays> noticeDays(const std::vector<int>& days) {
    std::vector<NoticeDays> notices;
    // Walking from the nearest distance, "7, 1" gives 1 to 1, then 2 to 7.
    int nearer = 0;
    for (auto distance = days.rbegin(); distance != days.rend(); ++distance) {
        notices.push_back({nearer + 1, *distance});
        nearer = *distance;
    }
    return notices;
}

std::vector<int> readDaysAhead(const SettingsFile& settings) {
    return parseDaysAhead(settings.ReadString(settings::Preferences, settings::AlertDaysAhead, ""));
}

void writeDaysAhead(SettingsFile& settings, const std::vector<int>& days) {
    settings.WriteString(settings::Preferences, settings::AlertDaysAhead, daysAheadText(days));
}
