#include "store/CalendarExport.h"

#include <string_view>
#include <vector>

#include "platform/FileKind.h"
#include "platform/FileReplace.h"
#include "platform/RegularFile.h"
#include "platform/ShownPath.h"
#include "platform/UniversalTime.h"
#include "store/ProgramOwnFiles.h"
#include "store/StoredReminders.h"
#include "text/UiText.h"

namespace {

constexpr std::string_view CalendarStart = "BEGIN:VCALENDAR";

// Throws unless the export may replace what is at the target.
void refuseTarget(const ExportTarget& target, const std::vector<std::string>& ownFiles) {
    const FileKind kind = fileKind(target.path);
    if (kind == FileKind::Other) {
        throw FileError(withArguments(
            uiText("CalendarExport",
                   "Cannot export to \"%1\": it is not a regular file (a folder, a device, a "
                   "FIFO or a socket)"),
            {shownPath(target.path)}));
    }
    for (const std::string& own : ownFiles) {
        if (writesSameFile(target.path, own)) {
            throw FileError(
                withArguments(uiText("CalendarExport",
                                     "Cannot export to \"%1\": it is Tervalo's own file \"%2\""),
                              {shownPath(target.path), shownPath(own)}));
        }
    }
    if (kind == FileKind::Regular && !target.replaceAnyFile &&
        !regularFileStart(target.path, CalendarStart.size()).starts_with(CalendarStart)) {
        throw NotACalendarError(withArguments(
            uiText("CalendarExport",
                   "Will not replace \"%1\": it holds no calendar (it does not start with %2)"),
            {shownPath(target.path), std::string(CalendarStart)}));
    }
}

// Writes every reminder of dataDir's reminder file as a calendar to sink, and returns their
// number.
std::size_t writeCalendar(const std::string& dataDir, const std::string& productVersion,
                          std::time_t now, const CalendarWriter::Sink& sink) {
    CalendarWriter calendar(utcStamp(now), productVersion, sink);
    std::size_t count = 0;
    forEachStoredReminder(
        dataDir, [&](long records) { calendar.expect(static_cast<std::size_t>(records)); },
        [&](const StoredReminder& reminder) {
            calendar.add(reminder.name, reminder.date, reminder.category);
            ++count;
        });
    calendar.finish();
    return count;
}

}  // namespace

ExportedCalendar exportedCalendar(const std::string& dataDir, const std::string& productVersion,
                                  std::time_t now) {
    ExportedCalendar calendar;
    calendar.reminders =
        writeCalendar(dataDir, productVersion, now,
                      [&calendar](std::string_view piece) { calendar.text += piece; });
    return calendar;
}

std::size_t exportCalendarFile(const ExportTarget& target, const std::string& dataDir,
                               const std::string& lockPath, const std::string& productVersion,
                               std::time_t now) {
    refuseTarget(target, programOwnFiles(dataDir, lockPath));
    const std::string scratch = target.path + ".part";
    removeStaleScratchFiles(target.path, scratch);
    // The calendar goes to the scratch file as it is made; a list that does not read ends the
    // export with the scratch file removed and the target untouched.
    std::size_t count = 0;
    // A calendar is made for other programs: a new one is as open as the user makes new files.
    replaceFileWith(
        target.path, scratch,
        [&](const ContentWriter& write) {
            count = writeCalendar(dataDir, productVersion, now, write);
        },
        NewFileAccess::UserDefault);
    return count;
}

std::string exportSummary(std::size_t count, const std::string& path) {
    return withArguments(count == 1 ? uiText("CalendarExport", "%1 reminder written to %2")
                                    : uiText("CalendarExport", "%1 reminders written to %2"),
                         {std::to_string(count), shownPath(path)});
}

std::string utcStamp(std::time_t moment) {
    const std::tm utc = universalTime(moment);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
