/*
 * Converts a time of day between minutes since midnight and its text, and keeps it under RemindAt.
 * A missing key is read as empty text, which parseTimeOfDay rejects like any malformed one, so
 * both end as midnight.
 */
#include "settings/RemindTime.h"

#include <cstdio>

#include "settings/SettingKeys.h"
#include "text/AsciiCase.h"

namespace {

int digitValue(char c) {
    return c - '0';
}

}  // namespace

std::optional<std::chrono::minutes> parseTimeOfDay(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Text without a colon fails here too, as npos is neither 1 nor 2.
    if (colon != 1 && colon != 2) {
        return std::nullopt;
    }
    // The size is tested first, so both places after the colon exist when they are read.
    if (text.size() != colon + 3 || !isAsciiDigit(text[colon + 1]) ||
        !isAsciiDigit(text[colon + 2])) {
        return std::nullopt;
    }
    int hours = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!isAsciiDigit(text[i])) {
            return std::nullopt;
        }
        hours = hours * 10 + digitValue(text[i]);
    }
    const int minutes = digitValue(text[colon + 1]) * 10 + digitValue(text[colon + 2]);
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

std::string timeOfDayText(std::chrono::minutes time) {
    const auto minutes = static_cast<int>(time.count());
    char text[8];
    // 425 minutes give 425 / 60 = 7 and 425 % 60 = 5, so "07:05".
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    return text;
}

std::chrono::minutes readRemindTime(const SettingsFile& settings) {
    return parseTimeOfDay(settings.ReadString(settings::Preferences, settings::RemindAt, ""))
        .value_or(std::chrono::minutes{});
}

void writeRemindTime(SettingsFile& settings, std::chrono::minutes time) {
    settings.WriteString(settings::Preferences, settings::RemindAt, timeOfDayText(time));
}
