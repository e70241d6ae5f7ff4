#include "text/WholeCharacterBuffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "text/Utf8.h"

namespace {

TEST(WholeCharacterBufferTest, ACharacterCutAtItsEndIsHeldBack) {
    struct Case {
        std::string text;
        std::size_t whole;
    };
    const std::vector<Case> cases{
        {"J\xC3\xBCrgen", 7},
        {"J\xC3", 1},                      // the first byte of "ü"
        {"\xE2\x82", 0},                   // two of the euro sign's three bytes
        {"a\xF0\x9F\x98", 1},              // three of an emoji's four
        {"a\xF0\x9F\x98\x80", 5},          // the whole emoji
        {"\x80\x80", 2},                   // continuation bytes with no lead
        {"\xFF\x80", 2},                   // a byte that starts no character
        {"a\xC3\xBC\x80\x80\x80\x80", 7},  // more continuations than a character has
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wholeUtf8Length(c.text), c.whole) << testing::PrintToString(c.text);
    }
}

TEST(WholeCharacterBufferTest, TextWrittenByteByByteReachesTheWriterInWholeCharacters) {
    std::vector<std::string> pieces;
    WholeCharacterBuffer buffer([&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    std::ostream stream(&buffer);
    const std::string text = "J\xC3\xBCrgen \xE2\x82\xAC \xF0\x9F\x98\x80 Ende\n";
    for (const char byte : text) {
        stream.put(byte);
    }
    stream << "M\xC3\xBCller" << '\n';

    std::string joined;
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(isValidUtf8(piece)) << testing::PrintToString(piece);
        joined += piece;
    }
    EXPECT_EQ(joined, text + "M\xC3\xBCller\n");
    EXPECT_TRUE(stream.good());
}

TEST(WholeCharacterBufferTest, AWriterThatFailsFailsTheStream) {
    WholeCharacterBuffer buffer([](std::string_view) { return false; });
    std::ostream stream(&buffer);
    stream << "text";
    EXPECT_TRUE(stream.bad());
}

}  // namespace
