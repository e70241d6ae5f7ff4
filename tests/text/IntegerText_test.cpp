/*
 * Pins down which texts count as an integer, for the function that returns an empty optional on
 * bad text and for the one that throws. Three tables feed a single parameterized test, grouped by
 * decimal, hexadecimal and refused input, so a new case is one more entry in a table.
 */
#include "text/IntegerText.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

struct IntegerCase {
    std::string text;
    std::optional<int> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace. A
// failing case is then shown as its quoted text, which makes blanks visible.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class TryStrToIntTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(TryStrToIntTest, ConvertsOrRefuses) {
    EXPECT_EQ(tryStrToInt(GetParam().text), GetParam().expected);
}

// Leading blanks, a sign and any number of leading zeros are accepted. The limits are tested on
// both sides: 2147483647 passes, 2147483648 is refused.
INSTANTIATE_TEST_SUITE_P(
    Decimal, TryStrToIntTest,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"+7", 7},
                    IntegerCase{"-7", -7}, IntegerCase{"   12", 12}, IntegerCase{"\t12", 12},
                    IntegerCase{"000000000000000000012", 12}, IntegerCase{"2147483647", INT_MAX},
                    IntegerCase{"-2147483648", INT_MIN}, IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt},
                    IntegerCase{"99999999999999999999", std::nullopt}));

// Hexadecimal digits fill the 32 bits of an int, so $80000000 is INT_MIN and $FFFFFFFF is -1,
// while $100000000 needs a 33rd bit and is refused. Leading zeros do not count towards that. A
// sign goes before the prefix: -$10 is -16.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, TryStrToIntTest,
    testing::Values(IntegerCase{"$4", 4}, IntegerCase{"0x4", 4}, IntegerCase{"0X1f", 31},
                    IntegerCase{"x1F", 31}, IntegerCase{"XaB", 171}, IntegerCase{"0x0", 0},
                    IntegerCase{"-$10", -16}, IntegerCase{"+0x10", 16}, IntegerCase{"  -0x10", -16},
                    IntegerCase{"$7FFFFFFF", INT_MAX}, IntegerCase{"$80000000", INT_MIN},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$00000000FF", 255},
                    IntegerCase{"$100000000", std::nullopt}));

// Blanks may lead but not follow, and a sign or prefix needs digits right after it. The last case
// passes its length, since a plain literal would end at the null character and become a valid "1".
INSTANTIATE_TEST_SUITE_P(
    NotAnInteger, TryStrToIntTest,
    testing::Values(IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"+", std::nullopt},
                    IntegerCase{"$", std::nullopt}, IntegerCase{"0x", std::nullopt},
                    IntegerCase{"-$", std::nullopt}, IntegerCase{"12 ", std::nullopt},
                    IntegerCase{"12a", std::nullopt}, IntegerCase{"1 2", std::nullopt},
                    IntegerCase{"- 5", std::nullopt}, IntegerCase{"--5", std::nullopt},
                    IntegerCase{"$-5", std::nullopt}, IntegerCase{"0xG", std::nullopt},
                    IntegerCase{"$1 ", std::nullopt}, IntegerCase{"1.0", std::nullopt},
                    IntegerCase{"four", std::nullopt}, IntegerCase{"True", std::nullopt},
                    IntegerCase{std::string("1\0", 2), std::nullopt}));

TEST(StrToIntTest, ReturnsTheValueOfValidText) {
    EXPECT_EQ(strToInt("-$10"), -16);
    EXPECT_EQ(strToInt(" 2005"), 2005);
}

TEST(StrToIntTest, RaisesAConversionErrorNamingTheText) {
    // FAIL() catches a call that returns normally; an exception of another type leaves the test
    // body and fails it too.
    try {
        strToInt("12a");
        FAIL() << "no error raised";
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'12a' is not a valid integer value");
    }
}

}  // namespace
