#include "settings/NoticeDistance.h"

#include <algorithm>

#include "settings/SettingKeys.h"

int firstNoticeDistance(const SettingsFile& settings) {
    return std::clamp(settings.ReadInteger(settings::Preferences, settings::AlertDaysAhead, 0), 0,
                      settings::MaximumDaysAhead);
}
