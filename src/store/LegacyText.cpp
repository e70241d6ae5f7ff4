#include "store/LegacyText.h"

#include <algorithm>

#include "store/ReminderTable.h"

namespace {

constexpr char EndOfFileMarker = 26;

void dropEmptyLinesAtEnd(std::vector<std::string>& lines) {
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
}

}  // namespace

std::vector<std::string> legacyLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] != EndOfFileMarker) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string line;
        for (std::size_t i = pos; i < end; ++i) {
            if (text[i] != '\r') {
                line += text[i];
            }
        }
        lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

LegacyText readLegacyText(std::string_view text) {
    std::vector<std::string> lines = legacyLines(text);
    dropEmptyLinesAtEnd(lines);
    LegacyText read;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::string& name = lines[i];
        std::string dateLine = i + 1 < lines.size() ? std::move(lines[i + 1]) : std::string();
        if (!trimmed(dateLine).empty()) {
            read.reminders.push_back({std::move(name), std::move(dateLine)});
        } else if (!trimmed(name).empty()) {
            read.namesLeftOut.push_back(std::move(name));
        }
    }
    return read;
}
