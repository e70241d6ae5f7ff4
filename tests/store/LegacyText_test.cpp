#include "store/LegacyText.h"

#include <gtest/gtest.h>

namespace {

struct LinesCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
};

TEST(LegacyLines, SplitsAtEachLineEndAndStopsAtTheEndOfFileMarker) {
    const LinesCase cases[] = {
        {"CR LF", "Anna\r\n12/03/1970\r\n", {"Anna", "12/03/1970"}},
        {"LF alone", "Anna\n12/03/1970\n", {"Anna", "12/03/1970"}},
        {"mixed, last line without end", "Anna\r\n12/03/1970\nBob", {"Anna", "12/03/1970", "Bob"}},
        {"a lone CR is dropped", "An\rna\r\r\n1/2\r", {"Anna", "1/2"}},
        {"marker where a line begins",
         "Anna\r\n1/2\r\n\x1A"
         "Bob\r\n",
         {"Anna", "1/2"}},
        {"marker inside a line stays", "An\x1Ana\r\n", {"An\x1Ana"}},
        {"marker first",
         "\x1A"
         "Anna\r\n",
         {}},
        {"empty lines count", "\r\n\nx", {"", "", "x"}},
        {"nothing", "", {}},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(legacyLines(c.text), c.lines) << c.what;
    }
}

struct PairsCase {
    const char* what;
    std::string text;
    std::vector<std::pair<std::string, std::string>> reminders;
    std::vector<std::string> namesLeftOut;
};

TEST(ReadLegacyText, PairsTheLinesAndLeavesOutNamesWithoutADate) {
    const PairsCase cases[] = {
        {"two pairs",
         "Anna\r\n12/03/1970\r\nBob\r\n02/01/1985|09|Work\r\n",
         {{"Anna", "12/03/1970"}, {"Bob", "02/01/1985|09|Work"}},
         {}},
        {"trailing empty lines are no pair",
         "Anna\r\n12/03/1970\r\n\r\n\r\n",
         {{"Anna", "12/03/1970"}},
         {}},
        {"a name without its date line",
         "Anna\r\n12/03/1970\r\nBob\r\n",
         {{"Anna", "12/03/1970"}},
         {"Bob"}},
        {"a name whose date line is the trailing empty line",
         "Anna\r\n12/03/1970\r\nBob\r\n\r\n",
         {{"Anna", "12/03/1970"}},
         {"Bob"}},
        {"a blank date line inside the text",
         "Anna\r\n  \r\nBob\r\n1/2/2000\r\n",
         {{"Bob", "1/2/2000"}},
         {"Anna"}},
        {"an empty pair inside the text names nobody",
         "\r\n\r\nBob\r\n1/2/2000\r\n",
         {{"Bob", "1/2/2000"}},
         {}},
        {"an empty name with a date is kept", "\r\n1/2/2000\r\n", {{"", "1/2/2000"}}, {}},
        {"empty text", "", {}, {}},
    };
    for (const PairsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyText read = readLegacyText(c.text);
        std::vector<std::pair<std::string, std::string>> reminders;
        for (const LegacyReminder& reminder : read.reminders) {
            reminders.emplace_back(reminder.name, reminder.dateLine);
        }
        EXPECT_EQ(reminders, c.reminders);
        EXPECT_EQ(read.namesLeftOut, c.namesLeftOut);
    }
}

}  // namespace
