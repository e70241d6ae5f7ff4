#include "ini/IniEncoding.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

struct UnmarkedCase {
    const char* name;
    std::string bytes;
    IniEncoding encoding;
    std::string text;
};

void PrintTo(const UnmarkedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

class UnmarkedUtf16Test : public testing::TestWithParam<UnmarkedCase> {};

// A file without a byte-order mark is read in the encoding its NUL bytes show, and written back
// in the same one, byte for byte.
TEST_P(UnmarkedUtf16Test, IsRecognisedByItsNulBytesAndWrittenBackTheSame) {
    const DecodedIni decoded = decodeIniBytes(GetParam().bytes);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(encodeIniText(decoded.text, decoded.encoding), GetParam().bytes);
}

using enum IniEncoding;

INSTANTIATE_TEST_SUITE_P(
    CodeUnits, UnmarkedUtf16Test,
    testing::Values(
        UnmarkedCase{"OneCharacterLittleEndian", bytes({'A', 0}), Utf16LittleEndianWithoutMark,
                     "A"},
        UnmarkedCase{"OneCharacterBigEndian", bytes({0, 'A'}), Utf16BigEndianWithoutMark, "A"},
        UnmarkedCase{"OneLatinCharacter", bytes({0xE9, 0}), Utf16LittleEndianWithoutMark,
                     "\xC3\xA9"},
        // One unit beyond U+00FF has no NUL byte: nothing tells it from 8-bit text.
        UnmarkedCase{"OneUnitBeyondLatin", bytes({0xAC, 0x20}), Plain, "\xAC\x20"},
        UnmarkedCase{"ALineWithOneUnitBeyondLatin",
                     bytes({'K', 0, '=', 0, 0xAC, 0x20, '\r', 0, '\n', 0}),
                     Utf16LittleEndianWithoutMark, "K=\xE2\x82\xAC\r\n"},
        UnmarkedCase{"ASurrogatePairIsOneCharacter",
                     bytes({0, 'K', 0, '=', 0xD8, 0x3C, 0xDF, 0x82}), Utf16BigEndianWithoutMark,
                     "K=\xF0\x9F\x8E\x82"},
        // Half the units Latin in one order: still that order.
        UnmarkedCase{"HalfTheUnitsLatin", bytes({'K', 0, 0x3C, 0xD8, 0x82, 0xDF, '=', 0}),
                     Utf16LittleEndianWithoutMark, "K\xF0\x9F\x8E\x82="},
        // Fewer than half: 8-bit text, kept as it is.
        UnmarkedCase{"FewerThanHalfTheUnitsLatin",
                     bytes({'K', 0, 0x3C, 0xD8, 0x82, 0xDF, 0xAC, 0x20}), Plain,
                     bytes({'K', 0, 0x3C, 0xD8, 0x82, 0xDF, 0xAC, 0x20})},
        UnmarkedCase{"OddLength", bytes({'K', 0, '=', 0, '1'}), Plain,
                     bytes({'K', 0, '=', 0, '1'})},
        UnmarkedCase{"AsManyUnitsInEachOrder", bytes({'A', 0, 0, 'B'}), Plain,
                     bytes({'A', 0, 0, 'B'})},
        // NUL bytes that a crash left in place of text are no characters.
        UnmarkedCase{"MostlyZeroFilled", bytes({0, 0, 0, 0, 'A', 0}), Plain,
                     bytes({0, 0, 0, 0, 'A', 0})},
        UnmarkedCase{"PlainText", "[S]\r\nK=1\r\n", Plain, "[S]\r\nK=1\r\n"},
        UnmarkedCase{"Empty", "", Plain, ""}),
    [](const testing::TestParamInfo<UnmarkedCase>& info) { return std::string(info.param.name); });

// A settings file without a mark that is no UTF-8 was written by a Windows program in its code
// page: it is read in it and written back in it, byte for byte.
TEST(SettingsEncodingTest, EightBitTextThatIsNoUtf8IsInTheWindowsCodePage) {
    const std::string windows = "[Category]\r\nCats=2\r\n2=\xD6sterreich \x80\r\n";
    const DecodedIni decoded = decodeSettingsBytes(windows);
    EXPECT_EQ(decoded.encoding, LegacyCodePage);
    EXPECT_EQ(decoded.text, "[Category]\r\nCats=2\r\n2=\xC3\x96sterreich \xE2\x82\xAC\r\n");
    EXPECT_EQ(encodeIniText(decoded.text, decoded.encoding), windows);
    EXPECT_THROW(encodeIniText(decoded.text + "3=\xE6\x97\xA5\r\n", decoded.encoding), FileError);

    // UTF-8, ASCII, marked and UTF-16 files stay as decodeIniBytes reads them.
    for (const std::string& other :
         {std::string("[Category]\r\n2=\xC3\x96sterreich\r\n"), std::string("[S]\r\nK=1\r\n"),
          std::string("\xEF\xBB\xBF[S]\r\nK=\xD6\r\n"), bytes({'K', 0, '=', 0, 0xD6, 0})}) {
        EXPECT_EQ(decodeSettingsBytes(other).encoding, decodeIniBytes(other).encoding)
            << testing::PrintToString(other);
        EXPECT_EQ(decodeSettingsBytes(other).text, decodeIniBytes(other).text);
    }
    // The contact reader's use keeps bytes it decodes itself.
    EXPECT_EQ(decodeIniBytes(windows).encoding, Plain);
}

}  // namespace
