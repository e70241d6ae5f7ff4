#include "text/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252Test, EveryByteComesBackFromItsCharacter) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(allBytes)), allBytes);
    EXPECT_EQ(utf8ToWindows1252("\xE2\x82\xAC \xC3\x96 \xC5\xB8"), "\x80 \xD6 \x9F");
}

TEST(Windows1252Test, ACharacterWithoutAByteIsRefused) {
    EXPECT_EQ(utf8ToWindows1252("\xE6\x97\xA5"), std::nullopt);  // a CJK character
    EXPECT_EQ(utf8ToWindows1252("\xC4\x80"), std::nullopt);  // U+0100, just past the Latin-1 range
    EXPECT_EQ(utf8ToWindows1252("\xC2\x80"), std::nullopt);  // U+0080: the byte 0x80 is the euro
    EXPECT_EQ(utf8ToWindows1252("\xD6"), std::nullopt);      // no UTF-8
}

}  // namespace
