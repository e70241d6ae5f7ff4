// The reader of the older line-pair reminder file: any bytes split into lines without line ends;
// every pair it keeps has a date line
// that is not blank, every name it lists is not blank; the kept pairs, written out again as line
// pairs with either line end, read back the same; and their records hold each name cut to its
// field and are never taken for text, so never converted again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "store/LegacyConversion.h"
#include "store/LegacyText.h"
#include "store/ReminderRecord.h"
#include "store/ReminderTable.h"
#include "store/TextEncoding.h"

namespace {

constexpr char EndOfFileMarker = 26;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void requireWholeLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        require(line.find_first_of("\r\n") == std::string::npos);
    }
}

// A line that the end-of-file marker begins came after a lone CR, which the reader drops; it is
// written so again, since the marker at a line's start would end the text.
void appendLine(std::string& text, const std::string& line, std::string_view lineEnd) {
    if (!line.empty() && line.front() == EndOfFileMarker) {
        text += '\r';
    }
    text.append(line).append(lineEnd);
}

std::string writtenAsPairs(const LegacyText& read, std::string_view lineEnd) {
    std::string text;
    for (const LegacyReminder& reminder : read.reminders) {
        appendLine(text, reminder.name, lineEnd);
        appendLine(text, reminder.dateLine, lineEnd);
    }
    return text;
}

void requireSamePairs(const LegacyText& read, const LegacyText& again) {
    require(again.namesLeftOut.empty());
    require(again.reminders.size() == read.reminders.size());
    for (std::size_t i = 0; i < read.reminders.size(); ++i) {
        require(again.reminders[i].name == read.reminders[i].name);
        require(again.reminders[i].dateLine == read.reminders[i].dateLine);
    }
}

void requireNamesInRecords(const LegacyText& read) {
    const std::string records = legacyRecords(read);
    require(records.size() == read.reminders.size() * RecordSize);
    require(records.empty() || !isPlainText(records));
    RecordBuffer buffer;
    for (std::size_t i = 0; i < read.reminders.size(); ++i) {
        std::copy_n(records.begin() + static_cast<long>(i * RecordSize), RecordSize,
                    buffer.begin());
        require(recordNameBytes(buffer) == cutStoredText(read.reminders[i].name, NameCapacity));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = legacyLines(text);
    requireWholeLines(lines);

    const LegacyText read = readLegacyText(text);
    require(2 * read.reminders.size() + 2 * read.namesLeftOut.size() <= lines.size() + 1);
    for (const LegacyReminder& reminder : read.reminders) {
        require(!trimmed(reminder.dateLine).empty());
    }
    for (const std::string& name : read.namesLeftOut) {
        require(!trimmed(name).empty());
    }

    requireSamePairs(read, readLegacyText(writtenAsPairs(read, "\r\n")));
    requireSamePairs(read, readLegacyText(writtenAsPairs(read, "\n")));
    requireNamesInRecords(read);
    return 0;
}
