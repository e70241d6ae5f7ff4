/*
 * Checks the arithmetic that turns grid and client measurements into column widths, box sizes and
 * window limits. Plain integers go in and come out, so no window is created. The two column widths
 * share one table of cases, while the other functions are called directly with numbers around
 * their limits.
 */
#include "views/main/logic/WindowLayout.h"

#include <gtest/gtest.h>

namespace {

// The date widths fit 61 + (gridWidth - 229) / 30, so 259 gives 62. The category column stays at 0
// up to 330 and takes 60 from 331.
struct WidthCase {
    int gridWidth;
    int dateWidth;
    int categoryWidth;
};

class ColumnWidthsTest : public testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidthsTest, FollowTheGridWidth) {
    const WidthCase& widths = GetParam();
    EXPECT_EQ(layout::dateColumnWidth(widths.gridWidth), widths.dateWidth);
    EXPECT_EQ(layout::categoryColumnWidth(widths.gridWidth), widths.categoryWidth);
}

// The division truncates toward zero: 200 and 228 keep 61 where rounding down would give 60.
INSTANTIATE_TEST_SUITE_P(GridWidths, ColumnWidthsTest,
                         testing::Values(WidthCase{198, 60, 0}, WidthCase{199, 60, 0},
                                         WidthCase{200, 61, 0}, WidthCase{228, 61, 0},
                                         WidthCase{229, 61, 0}, WidthCase{255, 61, 0},
                                         WidthCase{258, 61, 0}, WidthCase{259, 62, 0},
                                         WidthCase{289, 63, 0}, WidthCase{330, 64, 0},
                                         WidthCase{331, 64, 60}, WidthCase{400, 66, 60},
                                         WidthCase{460, 68, 60}));

// These values fit gridWidth - 193, cut off at 0.
TEST(WindowLayout, FilterBoxTakesTheRestOfTheToolbarAndNeverGoesNegative) {
    EXPECT_EQ(layout::filterBoxWidth(255), 62);
    EXPECT_EQ(layout::filterBoxWidth(194), 1);
    EXPECT_EQ(layout::filterBoxWidth(193), 0);
    EXPECT_EQ(layout::filterBoxWidth(150), 0);
}

// 226 - 26 - 1 gives 199; a height of 10 would give -17 and is held at 0.
TEST(WindowLayout, GridFillsTheClientAreaBelowTheToolbarAndNeverGoesNegative) {
    EXPECT_EQ(layout::gridHeight(226, 1), 199);
    EXPECT_EQ(layout::gridHeight(226, 2), 198);
    EXPECT_EQ(layout::gridHeight(27, 1), 0);
    EXPECT_EQ(layout::gridHeight(10, 1), 0);
}

// Five pixels stay unassigned: 400 - 66 - 60 - 5 = 269, and a visible bar of 17 leaves 252.
TEST(WindowLayout, NameColumnTakesWhatTheOtherColumnsLeaveAndGivesWayToTheScrollBar) {
    EXPECT_EQ(layout::nameColumnWidth(255, 61, 0, false, 16), 189);
    EXPECT_EQ(layout::nameColumnWidth(255, 61, 0, true, 16), 173);
    EXPECT_EQ(layout::nameColumnWidth(400, 66, 60, false, 17), 269);
    EXPECT_EQ(layout::nameColumnWidth(400, 66, 60, true, 17), 252);
}

// Both samples fit 198 + 2 * border and 460 + 4 * border; the heights pass through unchanged.
TEST(WindowLayout, SizeLimitsScaleWithTheBorder) {
    const layout::SizeLimits thin = layout::sizeLimits(1, 18, 768);
    EXPECT_EQ(thin.minWidth, 200);
    EXPECT_EQ(thin.maxWidth, 464);
    EXPECT_EQ(thin.minHeight, 18);
    EXPECT_EQ(thin.maxHeight, 768);

    const layout::SizeLimits thick = layout::sizeLimits(3, 22, 1080);
    EXPECT_EQ(thick.minWidth, 204);
    EXPECT_EQ(thick.maxWidth, 472);
    EXPECT_EQ(thick.minHeight, 22);
    EXPECT_EQ(thick.maxHeight, 1080);
}

}  // namespace
