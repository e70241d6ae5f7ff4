#include "store/TextEncoding.h"

#include <iconv.h>

#include <string>

#include <gtest/gtest.h>

namespace {

struct CutCase {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

TEST(CutToBytes, NeverEndsInsideACharacter) {
    const std::string euro = "\xE2\x82\xAC";
    const std::string smile = "\xF0\x9F\x98\x80";
    const CutCase cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"a\xC3\xA9", 2, "a"},
        {"a\xC3\xA9", 3, "a\xC3\xA9"},
        {"ab" + euro, 3, "ab"},
        {"ab" + euro, 4, "ab"},
        {"ab" + euro + "c", 5, "ab" + euro},
        {smile + "x", 1, ""},
        {smile + "x", 3, ""},
        {smile + "x", 4, smile},
        {"x" + smile, 4, "x"},
        // Text that is not UTF-8 is cut where asked.
        {"\x80\x80\x80\x80\x80\x80", 4, "\x80\x80\x80\x80"},
        {"M\xFCller", 2, "M\xFC"},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "text of " << c.text.size() << " bytes cut to " << c.maxBytes);
        EXPECT_EQ(cutToBytes(c.text, c.maxBytes), c.expected);
    }
}

TEST(IsValidUtf8, AcceptsWellFormedAndRejectsMalformedText) {
    for (const char* valid : {"", "plain", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                              "\xEF\xBF\xBF", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(isValidUtf8(valid)) << valid;
    }
    const char* invalid[] = {
        "\x80",              // continuation without lead
        "\xC3",              // truncated
        "\xE2\x82",          // truncated
        "\xC3\x28",          // lead followed by a non-continuation
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xF0\x80\x80\xAF",  // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",
        "M\xFCller",
    };
    for (const char* text : invalid) {
        EXPECT_FALSE(isValidUtf8(text)) << testing::PrintToString(std::string(text));
    }
}

// Long ASCII runs are passed over several bytes at a time: a character or a stray byte is found
// wherever it lies in them, at a word's edges as well as inside one.
TEST(IsValidUtf8, FindsEveryNonAsciiByteInLongAsciiText) {
    for (std::size_t place = 0; place <= 24; ++place) {
        const auto around = [place](const char* inside) {
            return std::string(place, 'a') + inside + std::string(24 - place, 'a');
        };
        EXPECT_TRUE(isValidUtf8(around("\xC3\xA9"))) << place;
        EXPECT_FALSE(isValidUtf8(around("\xE9"))) << place;
        EXPECT_FALSE(isValidUtf8(around("\xC3"))) << place;
    }
}

TEST(Windows1252ToUtf8, MapsEveryRangeOfTheCodePage) {
    EXPECT_EQ(windows1252ToUtf8("Az 09"), "Az 09");
    EXPECT_EQ(windows1252ToUtf8("\x80"), "\xE2\x82\xAC");                          // euro sign
    EXPECT_EQ(windows1252ToUtf8("\x8A\x99\x9F"), "\xC5\xA0\xE2\x84\xA2\xC5\xB8");  // Š ™ Ÿ
    EXPECT_EQ(windows1252ToUtf8("\x85\x93\x94"), "\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D");
    EXPECT_EQ(windows1252ToUtf8("\xA0\xE9\xFF"), "\xC2\xA0\xC3\xA9\xC3\xBF");
    // The undefined bytes keep their number as a C1 control.
    EXPECT_EQ(windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"),
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

// The system's own table of the code page is the reference for every defined byte.
TEST(Windows1252ToUtf8, AgreesWithTheSystemCodePageOnEveryDefinedByte) {
    iconv_t converter = ::iconv_open("UTF-8", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "the system has no CP1252 table";
    }
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    for (int value = 1; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        if (undefined.find(byte) != std::string::npos) {
            continue;
        }
        char in[1] = {byte};
        char out[8] = {};
        char* inPointer = in;
        char* outPointer = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        ASSERT_NE(::iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft),
                  static_cast<std::size_t>(-1))
            << value;
        EXPECT_EQ(windows1252ToUtf8(std::string(1, byte)), std::string(out, sizeof out - outLeft))
            << "byte " << value;
    }
    ::iconv_close(converter);
}

TEST(Windows1252ToUtf8, EveryByteGivesValidUtf8) {
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }
    EXPECT_TRUE(isValidUtf8(windows1252ToUtf8(allBytes)));
}

TEST(StoredTextToUtf8, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    EXPECT_EQ(storedTextToUtf8("M\xC3\xBCller"), "M\xC3\xBCller");
    EXPECT_EQ(storedTextToUtf8("M\xFCller"), "M\xC3\xBCller");
}

}  // namespace
