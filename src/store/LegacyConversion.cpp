#include "store/LegacyConversion.h"

#include <unistd.h>

#include "platform/FileContent.h"
#include "platform/FileReplace.h"
#include "platform/IntegerText.h"
#include "settings/SettingKeys.h"
#include "store/DateInfo.h"
#include "store/RecordFileLayout.h"
#include "store/ReminderLoader.h"
#include "store/TextEncoding.h"
#include "store/TextPalette.h"

namespace {

constexpr const char* ConvertedMessage = "Database was converted to new format";
constexpr const char* OldestSubVersion = "1";
constexpr int FirstRecordSubVersion = 2;
constexpr std::size_t NamesListedAtMost = 10;

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool isConversionDue(const SettingsFile& settings) {
    const std::string stored =
        settings.ReadString(settings::Preferences, settings::SubVersion, OldestSubVersion);
    return strToInt(stored) < FirstRecordSubVersion;
}

std::string withDefaultColourAndCategory(const std::string& dateLine) {
    if (dateLine.find('|') != std::string::npos) {
        return dateLine;
    }
    return dateLine + "|" + colourIndexText(DefaultColourIndex) + "|" + AllCategories;
}

}  // namespace

LegacyConversion convertLegacyFileIfDue(const SettingsFile& settings, const std::string& dataDir) {
    const std::string path = dataDir + ReminderFileName;
    if (!exists(path) || !isConversionDue(settings)) {
        return {};
    }
    // An empty file is in both layouts at once: there is nothing to convert and nothing to tell.
    const std::string content = readFileContent(path);
    if (content.empty() || looksLikeRecordFile(content)) {
        return {};
    }
    const LegacyText text = readLegacyText(content);
    replaceFileWith(path, dataDir + BackupFileName, legacyRecords(text));
    return {true, text.namesLeftOut};
}

std::string legacyRecords(const LegacyText& text) {
    std::string records;
    records.reserve(text.reminders.size() * RecordSize);
    RecordBuffer buffer;
    for (const LegacyReminder& reminder : text.reminders) {
        putReminder(buffer, reminder.name, withDefaultColourAndCategory(reminder.dateLine));
        records.append(buffer.begin(), buffer.end());
    }
    return records;
}

std::string subVersionOf(const std::string& versionText) {
    const std::size_t last = versionText.rfind('.');
    const std::string rest = last == std::string::npos ? "" : versionText.substr(0, last);
    const std::size_t previous = rest.rfind('.');
    return previous == std::string::npos ? rest : rest.substr(previous + 1);
}

void writeSubVersion(SettingsFile& settings, const std::string& versionText, bool converted) {
    const std::string subVersion = subVersionOf(versionText);
    // An empty or broken value would stop every later start at the strict read above.
    if (tryStrToInt(subVersion)) {
        settings.WriteString(settings::Preferences, settings::SubVersion, subVersion);
    } else if (converted) {
        // Records that hold a legacy date line which is no date do not look like records, so
        // with the old value left in place the next start would read them as text and lose them.
        settings.WriteString(settings::Preferences, settings::SubVersion,
                             std::to_string(FirstRecordSubVersion));
    }
}

std::string conversionMessage(const LegacyConversion& conversion) {
    std::string message = ConvertedMessage;
    const std::size_t count = conversion.namesLeftOut.size();
    if (count == 0) {
        return message;
    }
    message += "\r\r" + std::to_string(count) +
               (count == 1 ? " name without a date was left out:"
                           : " names without a date were left out:");
    for (std::size_t i = 0; i < count && i < NamesListedAtMost; ++i) {
        message += '\r';
        message += storedTextToUtf8(conversion.namesLeftOut[i]);
    }
    if (count > NamesListedAtMost) {
        message += "\r...";
    }
    return message;
}
