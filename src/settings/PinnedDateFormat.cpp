/*
 * Chooses the date format of a run and takes a stored one only after a trial. storedDateFormat
 * normalises the stored text and tests it on sample dates, runDateFormat falls back to the
 * locale's format, and pinnedDateFormat also writes that fallback.
 */
#include "settings/PinnedDateFormat.h"

#include "dates/DateFormatRules.h"
#include "dates/DateText.h"
#include "platform/Errors.h"
#include "settings/SettingKeys.h"

namespace {

// Dates whose day, month and year differ in every field, so that any mix-up shows.
constexpr CalendarDate SampleDates[] = {{2001, 12, 31}, {1987, 3, 5}};
constexpr int SampleCurrentYear = 2026;

// A ConversionError from formatting or parsing counts as a failed trial and does not reach the
// caller.
bool readsBackWhatItWrites(const ShortDateFormat& format) {
    try {
        for (const CalendarDate& date : SampleDates) {
            const std::string text = formatDate(date, format.format, format.separator);
            if (parseDate(text, format, SampleCurrentYear) != date) {
                return false;
            }
        }
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

ShortDateFormat normalised(const std::string& format) {
    const std::string twoDigit = normalizeShortDateFormat(format);
    // The separator is taken from the normalised text, so the two fields agree.
    return ShortDateFormat{twoDigit, separatorOf(twoDigit)};
}

}  // namespace

std::optional<ShortDateFormat> storedDateFormat(const SettingsFile& settings) {
    const std::string stored = settings.ReadString(settings::Preferences, settings::DateFormat, "");
    if (stored.empty() || namesMonthOrWeekday(stored)) {
        return std::nullopt;
    }
    const ShortDateFormat format = normalised(stored);
    if (!readsBackWhatItWrites(format)) {
        return std::nullopt;
    }
    return format;
}

ShortDateFormat runDateFormat(const SettingsFile& settings, const ShortDateFormat& localeFormat) {
    return storedDateFormat(settings).value_or(
        ShortDateFormat{normalizeShortDateFormat(localeFormat.format), localeFormat.separator});
}

ShortDateFormat pinnedDateFormat(SettingsFile& settings, const ShortDateFormat& localeFormat) {
    if (const auto stored = storedDateFormat(settings)) {
        // Returned without a write, so a usable format typed by hand keeps its own spelling in the
        // file.
        return *stored;
    }
    const ShortDateFormat format = runDateFormat(settings, localeFormat);
    // This also overwrites a stored value that failed the trial. Only the format text is kept; the
    // next read derives the separator from it.
    settings.WriteString(settings::Preferences, settings::DateFormat, format.format);
    return format;
}
