/*
 * Checks how a DateInfo text is split into date, colour index and category, and how the three are
 * joined again.
 */
#include "store/DateInfo.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    std::string dateInfo;
    std::string dateText;
    std::string colourIndex;
    std::string category;
};

TEST(DateInfo, SplitsAtTheFirstAndLastSeparator) {
    // The colour index is the two characters after the first separator and the category is what
    // follows the last, so Work is dropped from 12/03/1970|07|Work|Home. Without a separator the
    // date is empty, the index is the first two characters, 12, and the category is the whole
    // text.
    const SplitCase cases[] = {
        {"12/03/1970|05|Personal", "12/03/1970", "05", "Personal"},
        {"12/03/1970|07|Work|Home", "12/03/1970", "07", "Home"},
        {"12/03/1970|07|A|B|C", "12/03/1970", "07", "C"},
        {"12/03/1970", "", "12", "12/03/1970"},
        {"12/03/1970|5", "12/03/1970", "5", "5"},
        {"|18|", "", "18", ""},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.dateInfo);
        const DateInfoParts parts = splitDateInfo(c.dateInfo);
        EXPECT_EQ(parts.dateText, c.dateText);
        EXPECT_EQ(parts.colourIndex, c.colourIndex);
        EXPECT_EQ(parts.category, c.category);
    }
}

TEST(DateInfo, JoinsWithTwoDigitColourIndex) {
    EXPECT_EQ(joinDateInfo("01/02/2000", colourIndexText(3), "Work"), "01/02/2000|03|Work");
    EXPECT_EQ(colourIndexText(0), "00");
    EXPECT_EQ(colourIndexText(18), "18");
}

}  // namespace
