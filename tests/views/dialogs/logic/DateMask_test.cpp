#include "views/dialogs/logic/DateMask.h"

#include <gtest/gtest.h>

#include "dates/DateFormatRules.h"

namespace {

struct MaskCase {
    const char* localeFormat;
    char separator;
    const char* rewrittenFormat;
    const char* mask;
};

class DateMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(DateMaskTest, RewritesTheFormatAndBuildsItsMask) {
    const MaskCase& c = GetParam();
    const std::string rewritten = normalizeShortDateFormat(c.localeFormat);
    EXPECT_EQ(rewritten, c.rewrittenFormat);
    EXPECT_EQ(buildDateMask(rewritten, c.separator), c.mask);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateMaskTest,
    testing::Values(MaskCase{"dd/MM/yyyy", '/', "dd/MM/yyyy", "!99/99/9999;1;_"},
                    MaskCase{"M/d/yyyy", '/', "MM/dd/yyyy", "!99/99/9999;1;_"},
                    MaskCase{"d.M.yy", '.', "dd.MM.yy", "!99/99/99;1;_"},
                    MaskCase{"yyyy-MM-dd", '-', "yyyy-MM-dd", "!9999/99/99;1;_"},
                    // Surplus letters leave from the front of the run.
                    MaskCase{"dd-MMM-yyyy", '-', "dd-MM-yyyy", "!99/99/9999;1;_"},
                    MaskCase{"dd-MMMM-yyyy", '-', "dd-MM-yyyy", "!99/99/9999;1;_"},
                    MaskCase{"ddd/MM/yyyy", '/', "dd/MM/yyyy", "!99/99/9999;1;_"},
                    // Letters are counted case-sensitively: a lower-case m is no month.
                    MaskCase{"d/m/yyyy", '/', "Mdd/m/yyyy", "!999/9/9999;1;_"},
                    // No month at all: one "M" goes in front and stays single.
                    MaskCase{"dd/yyyy", '/', "Mdd/yyyy", "!999//9999;1;_"},
                    // No separator: two literals in a row and one digit per character.
                    MaskCase{"ddMMyyyy", '/', "ddMMyyyy", "!//99999999;1;_"},
                    MaskCase{"dd/MM/yyyy", '.', "dd/MM/yyyy", "!//9999999999;1;_"},
                    // The last group counts every character after the second separator.
                    MaskCase{"/dd/MM/yyyy", '/', "/dd/MM/yyyy", "!/99/9999999;1;_"},
                    MaskCase{"dd/MM/yyyy/", '/', "dd/MM/yyyy/", "!99/99/99999;1;_"}));

TEST(NormalizeShortDateFormatTest, KeepsTheLastTwoLettersOfASplitRun) {
    EXPECT_EQ(normalizeShortDateFormat("M/dd/M/M"), "/dd/M/M");
    EXPECT_EQ(normalizeShortDateFormat("d/M/yyyy d"), "d/MM/yyyy d");
}

}  // namespace
