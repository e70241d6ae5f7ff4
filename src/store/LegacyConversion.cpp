/*
 * Turns a reminder file of line pairs into records, and words the message that tells the user how
 * it went. convertLegacyFileIfDue checks whether there is anything to convert, sets the old text
 * aside through keepLegacyCopy and only then puts the output of legacyRecords in its place. The
 * LegacyOutcome it returns steers both writeSubVersion, which settles whether a later start looks
 * at the file again, and conversionMessage. writeSubVersion has to come after the conversion,
 * because it overwrites the value that the conversion's first check reads.
 */
#include "store/LegacyConversion.h"

#include <cerrno>

#include "platform/Errors.h"
#include "platform/FileContent.h"
#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "platform/NewFile.h"
#include "platform/ShownPath.h"
#include "settings/SettingKeys.h"
#include "store/DateInfo.h"
#include "store/ReminderLoader.h"
#include "store/TextEncoding.h"
#include "store/TextPalette.h"
#include "text/IntegerText.h"
#include "text/UiText.h"

namespace {

constexpr const char* ConvertedMessage =
    UI_TEXT_NOOP("LegacyConversion", "Database was converted to new format");
constexpr const char* OldestSubVersion = "1";
// isConversionDue compares with this number and writeSubVersion stores it as a fallback. The two
// must agree: a stored 2 ends the conversions because 2 < 2 is false.
constexpr int FirstRecordSubVersion = 2;
constexpr std::size_t NamesListedAtMost = 10;
constexpr int KeptCopyNames = 100;

bool isConversionDue(const SettingsFile& settings) {
    // A missing value is read as "1", and 1 < 2 makes the conversion due, so a lost settings file
    // leads to a look at the content instead of trust in the number.
    const std::string stored =
        settings.ReadString(settings::Preferences, settings::SubVersion, OldestSubVersion);
    return strToInt(stored) < FirstRecordSubVersion;
}

std::string withDefaultColourAndCategory(const std::string& dateLine) {
    // A bar anywhere marks a whole DateInfo, which keeps its own colour and category. A bare
    // "14/12/1960" becomes "14/12/1960|18|All".
    if (dateLine.find('|') != std::string::npos) {
        return dateLine;
    }
    return dateLine + "|" + colourIndexText(DefaultColourIndex) + "|" + AllCategories;
}

// "Tervalo.DAT.txt", then "Tervalo.DAT.1.txt" and on.
std::string keptCopyName(const std::string& path, int number) {
    std::string name = path;
    if (number > 0) {
        name += '.';
        name += std::to_string(number);
    }
    return name + ".txt";
}

bool holds(const std::string& path, const std::string& text) {
    // The size is compared first, so a file of another length is not read at all.
    return regularFileSize(path) == text.size() && readFileContent(path) == text;
}

}  // namespace

LegacyConversion convertLegacyFileIfDue(const SettingsFile& settings, const std::string& dataDir) {
    const std::string path = dataDir + ReminderFileName;
    // The setting is read only when something is at the path, so a broken "SubVersion" cannot
    // throw where there is no file to convert.
    if (!somethingIsAt(path) || !isConversionDue(settings)) {
        return {};
    }
    // An empty file is in both layouts at once: there is nothing to convert and nothing to tell.
    const std::string content = readFileContent(path);
    if (!isTextInPlaceOfRecords(content)) {
        return {};
    }
    const LegacyText text = readLegacyText(content);
    // This is decided before the first write, so a text that is no list leaves the folder as it
    // was, without a kept copy.
    if (!isReminderList(text)) {
        return {LegacyOutcome::LeftUntouched, path, {}, {}, {}};
    }
    // The copy must come first: when it fails, the step that replaces the reminder file is never
    // reached. When the second step fails, the finished copy stays and keepLegacyCopy finds it
    // again at the next start, so repeated tries do not pile up copies. The read above is outside
    // this block, so its FileError goes to the caller instead of becoming NotFinished.
    try {
        std::string keptCopy = keepLegacyCopy(dataDir, content);
        replaceFileWith(path, dataDir + BackupFileName, legacyRecords(text));
        return {LegacyOutcome::Converted, path, std::move(keptCopy), text.namesLeftOut, {}};
    } catch (const FileError& failure) {
        return {LegacyOutcome::NotFinished, path, {}, {}, failure.what()};
    }
}

std::string keepLegacyCopy(const std::string& dataDir, const std::string& text) {
    const std::string path = dataDir + ReminderFileName;
    const std::string scratch = dataDir + BackupFileName;
    // Number 0 is the plain ".txt" name and 1 to 99 are the numbered ones, which makes 100 names
    // in all.
    for (int number = 0; number < KeptCopyNames; ++number) {
        const std::string copy = keptCopyName(path, number);
        // A copy with exactly this text is used again as it is, which makes a second call with the
        // same text harmless.
        if (holds(copy, text)) {
            return copy;
        }
        // An empty file (an earlier release's stopped start) holds nothing to lose.
        if (regularFileSize(copy) == 0U) {
            replaceFileWith(copy, scratch, text);
            return copy;
        }
        // A false result moves on to the next number, while a failed write throws and ends the
        // search.
        if (writeNewFile(copy, scratch, text, path)) {
            return copy;
        }
    }
    // Reached only when each of the 100 names holds something else; the error then names the last
    // one tried, number 99.
    failFileOperation("create", keptCopyName(path, KeptCopyNames - 1), EEXIST);
}

std::string legacyRecords(const LegacyText& text) {
    std::string records;
    // Each reminder becomes one block of RecordSize bytes, so the final size is known before the
    // loop.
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

void writeSubVersion(SettingsFile& settings, const std::string& versionText,
                     LegacyOutcome outcome) {
    if (outcome == LegacyOutcome::LeftUntouched || outcome == LegacyOutcome::NotFinished) {
        return;
    }
    const std::string subVersion = subVersionOf(versionText);
    // An empty or broken value would stop every later start at the strict read above.
    if (tryStrToInt(subVersion)) {
        settings.WriteString(settings::Preferences, settings::SubVersion, subVersion);
    } else if (outcome == LegacyOutcome::Converted) {
        // The records are no text and would be left alone, but a later start need not look.
        settings.WriteString(settings::Preferences, settings::SubVersion,
                             std::to_string(FirstRecordSubVersion));
    }
}

std::string conversionMessage(const LegacyConversion& conversion) {
    if (conversion.outcome == LegacyOutcome::NothingDone) {
        return {};
    }
    if (conversion.outcome == LegacyOutcome::LeftUntouched) {
        return withArguments(uiText("LegacyConversion",
                                    "\"%1\" is a text but no reminder list of an older release: "
                                    "it was not converted and was left untouched. Nothing can be "
                                    "saved to it; move it out of the folder to start a new list."),
                             {shownPath(conversion.file)});
    }
    if (conversion.outcome == LegacyOutcome::NotFinished) {
        return withArguments(
            uiText("LegacyConversion",
                   "The reminder list \"%1\" of an older release could not be converted to the "
                   "new format:\r%2\r\rIt was left as it was, and no change can be saved to it "
                   "until it is converted. Make room on the disk; Tervalo tries again at its "
                   "next start."),
            {shownPath(conversion.file), conversion.failure});
    }
    // Only Converted gets this far, so keptCopy is filled in.
    std::string message =
        uiText("LegacyConversion", ConvertedMessage) + "\r\r" +
        withArguments(uiText("LegacyConversion", "The old list was kept as \"%1\"."),
                      {shownPath(conversion.keptCopy)});
    const std::size_t count = conversion.namesLeftOut.size();
    if (count == 0) {
        return message;
    }
    message +=
        "\r\r" +
        withArguments(count == 1
                          ? uiText("LegacyConversion", "%1 name without a date was left out:")
                          : uiText("LegacyConversion", "%1 names without a date were left out:"),
                      {std::to_string(count)});
    // With 12 names left out, the line above says 12, ten of them are listed and "..." stands for
    // the other two.
    for (std::size_t i = 0; i < count && i < NamesListedAtMost; ++i) {
        message += '\r';
        // The names come straight from the legacy text, in its stored encoding, and have to become
        // UTF-8 before they join the message.
        message += storedTextToUtf8(conversion.namesLeftOut[i]);
    }
    if (count > NamesListedAtMost) {
        message += "\r...";
    }
    return message;
}
