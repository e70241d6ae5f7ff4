/*
 * Takes the front of the stored distances, which parseDaysAhead sorts farthest first.
 */
#include "settings/NoticeDistance.h"

#include "settings/DaysAheadList.h"

int firstNoticeDistance(const SettingsFile& settings) {
    const std::vector<int> days = readDaysAhead(settings);
    return days.empty() ? 0 : days.front();
}
