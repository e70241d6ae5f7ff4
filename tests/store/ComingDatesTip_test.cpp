#include "store/ComingDatesTip.h"

#include <gtest/gtest.h>

#include "text/Utf8.h"

namespace {

constexpr const char* FirstLine = " Tervalo ";  // 9 units

// A line of n units: n - 1 letters after a marker letter.
std::string line(char marker, std::size_t units) {
    return marker + std::string(units - 1, '.');
}

struct TipCase {
    const char* name;
    std::vector<std::string> lines;
    // The lines expected in the tip after the first, a cut one ending in "…".
    std::vector<std::string> shown;
};

void PrintTo(const TipCase& tip, std::ostream* out) {
    *out << tip.name;
}

std::string joined(const std::vector<std::string>& shown) {
    std::string tip = FirstLine;
    for (const std::string& part : shown) {
        tip += '\n' + part;
    }
    return tip;
}

class LimitedTipTest : public testing::TestWithParam<TipCase> {};

// 9 units of the first line, then each line with its line feed: 127 in all is the most.
TEST_P(LimitedTipTest, StaysWithinTheLimitInWholeCharacters) {
    const std::string tip = limitedTip(FirstLine, GetParam().lines, TrayTipLimit);
    EXPECT_EQ(tip, joined(GetParam().shown));
    EXPECT_LE(utf16Length(tip), TrayTipLimit);
    EXPECT_TRUE(isValidUtf8(tip));
}

const std::string Anna = "Thu 24/12 Anna Smith (41)";
// "ü" is one unit in two bytes, "😀" two units in four bytes.
const std::string Umlauts = "ü" + std::string(38, 'u');
const std::string Faces = "😀😀😀😀😀😀😀😀😀😀😀😀";

INSTANTIATE_TEST_SUITE_P(
    Tips, LimitedTipTest,
    testing::Values(
        TipCase{"NoDates", {}, {}},
        TipCase{"ThreeShortLines", {Anna, Anna, Anna}, {Anna, Anna, Anna}},
        // 9 + 1 + 50 + 1 + 66 = 127 exactly.
        TipCase{
            "ExactlyAtTheLimit", {line('a', 50), line('b', 66)}, {line('a', 50), line('b', 66)}},
        // One unit more: the second line is cut to 66 units, the last one "…".
        TipCase{"OneUnitOver",
                {line('a', 50), line('b', 67)},
                {line('a', 50), line('b', 65) + "\u2026"}},
        // 9 + 1 + 100 = 110 leaves 16 for the line feed and 15 units: cut, no line after it.
        TipCase{"CutLineEndsTheTip",
                {line('a', 100), line('b', 40), "c"},
                {line('a', 100), line('b', 15) + "\u2026"}},
        // 9 + 1 + 106 leaves 10 units after the line feed: too few for a cut line.
        TipCase{"TooLittleRoomForACutLine", {line('a', 106), line('b', 40)}, {line('a', 106)}},
        TipCase{"AWholeLineAfterALongOneThatFits", {line('a', 106), "b"}, {line('a', 106), "b"}},
        // Units, not bytes: two lines of 39 units (40 bytes) fit whole, 37 units are left for
        // the third, cut to 36 after the "ü" of two bytes.
        TipCase{"UmlautsCountAsOneUnit",
                {Umlauts, Umlauts, Umlauts},
                {Umlauts, Umlauts, Umlauts.substr(0, 37) + "\u2026"}},
        // A face is two units and is never split: of the 16 units after the line feed, seven
        // faces take 14 and "…" one.
        TipCase{"FacesAreNotSplit", {line('a', 100), Faces}, {line('a', 100), "😀😀😀😀😀😀😀\u2026"}}));

TEST(ComingDatesTipTest, AFirstLineLongerThanTheLimitIsCutAtACharacter) {
    const std::string tip = limitedTip(Faces, {"x"}, 5);
    EXPECT_EQ(tip, "😀😀");
}

TEST(ComingDatesTipTest, TheNextThreeDatesFromToday) {
    const std::vector<ReminderDate> reminders{{"Later", {1990, 3, 1}, "All"},
                                              {"Anna Smith", {1985, 12, 24}, "All"},
                                              {"No year", {1604, 12, 25}, "All"},
                                              {"Line\nbreak", {2000, 12, 31}, "All"},
                                              {"Today", {2000, 12, 23}, "All"}};
    EXPECT_EQ(nextDateLines(reminders, {2026, 12, 23}, 3, "dd/MM", '/'),
              (std::vector<std::string>{"Wed 23/12 Today (26)", "Thu 24/12 Anna Smith (41)",
                                        "Fri 25/12 No year"}));
    EXPECT_EQ(nextDateLines(reminders, {2026, 12, 26}, 2, "MM-dd", '-'),
              (std::vector<std::string>{"Thu 12-31 Line break (26)", "Mon 03-01 Later (37)"}));
    EXPECT_TRUE(nextDateLines({}, {2026, 12, 26}, 3, "dd/MM", '/').empty());
}

}  // namespace
