#include "platform/CharsetText.h"

#include <gtest/gtest.h>

namespace {

TEST(CharsetTextTest, ConvertsThroughTheSystemOrSaysItCannot) {
    EXPECT_EQ(charsetTextToUtf8("KOI8-R", "\xE9\xD7\xC1\xCE"),
              std::optional<std::string>("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"));
    EXPECT_EQ(charsetTextToUtf8("koi8-r", ""), std::optional<std::string>(""));
    // No name is no character set, not the system's default one.
    EXPECT_EQ(charsetTextToUtf8("", "abc"), std::nullopt);
    EXPECT_EQ(charsetTextToUtf8(std::string_view("KOI8-R\0X", 8), "abc"), std::nullopt);
    EXPECT_EQ(charsetTextToUtf8("X-NONESUCH", "abc"), std::nullopt);
}

}  // namespace
