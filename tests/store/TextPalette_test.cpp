/*
 * Spot-checks palette entries as numbers with blue in the high byte, green in the middle and red
 * in the low one, so navy is 0x800000 and maroon 0x000080.
 */
#include "store/TextPalette.h"

#include <gtest/gtest.h>

namespace {

TEST(TextPalette, HoldsRedInTheLowByteAndTheSystemColourLast) {
    const auto& palette = textPalette();
    EXPECT_EQ(palette[1], 0x000080u);   // maroon
    EXPECT_EQ(palette[4], 0x800000u);   // navy
    EXPECT_EQ(palette[9], 0x0000FFu);   // red
    EXPECT_EQ(palette[11], 0x00FFFFu);  // yellow
    EXPECT_EQ(palette[12], 0xFF0000u);  // blue
    EXPECT_EQ(palette[14], 0xFFFF00u);  // aqua
    EXPECT_EQ(palette[15], palette[8]);
    EXPECT_EQ(palette[16], palette[7]);
    EXPECT_EQ(palette[DefaultColourIndex], SystemWindowTextColour);
}

}  // namespace
