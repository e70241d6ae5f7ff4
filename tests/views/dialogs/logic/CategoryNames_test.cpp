/*
 * Runs typed category names through checkNewCategoryName and compares the verdict and, for an
 * accepted name, the resulting text. The existing names and the date length are the same for every
 * row, so a row's outcome depends on its typed text alone. Plain tests beside the table pin down
 * the byte limit, the refusal texts and which categories may be deleted.
 */
#include "views/dialogs/logic/CategoryNames.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> Lists = {"All", "Personal", "Work"};
// dd/MM/yyyy: DateInfo keeps 30 - 10 - 4 = 16 bytes for the category.
constexpr std::size_t DateLength = 10;

struct NameCase {
    std::string typed;
    NameVerdict verdict;
    std::string name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in NameCase's namespace; a
// failing row then shows its typed text in quotes, which makes blanks visible.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << c.typed << '"';
}

class CategoryNamesTest : public testing::TestWithParam<NameCase> {};

TEST_P(CategoryNamesTest, JudgesTheTypedName) {
    const NewCategoryName checked = checkNewCategoryName(GetParam().typed, Lists, DateLength);
    EXPECT_EQ(checked.verdict, GetParam().verdict);
    if (checked.verdict == NameVerdict::Accept) {
        EXPECT_EQ(checked.name, GetParam().name);
    }
}

// Letter case is ignored against the list, and a plain ASCII first letter is raised; "été" and "
// home" stay as typed.
INSTANTIATE_TEST_SUITE_P(
    Names, CategoryNamesTest,
    testing::Values(
        NameCase{"", NameVerdict::Ignore, ""}, NameCase{"  \t ", NameVerdict::Ignore, ""},
        NameCase{"work", NameVerdict::Duplicate, ""}, NameCase{"ALL", NameVerdict::Duplicate, ""},
        NameCase{"personal", NameVerdict::Duplicate, ""},
        // Compared as typed: blanks make it another name.
        NameCase{"Work ", NameVerdict::Accept, "Work "},
        NameCase{"family", NameVerdict::Accept, "Family"},
        NameCase{" home", NameVerdict::Accept, " home"},
        NameCase{"3 kids", NameVerdict::Accept, "3 kids"},
        NameCase{"\xc3\xa9t\xc3\xa9", NameVerdict::Accept, "\xc3\xa9t\xc3\xa9"},
        NameCase{"r|d", NameVerdict::HasSeparator, ""},
        NameCase{"sixteen letters!", NameVerdict::Accept, "Sixteen letters!"},
        NameCase{"seventeen letters", NameVerdict::TooLong, ""},
        // Eight two-byte letters fill the sixteen bytes; nine do not fit.
        NameCase{std::string(16, 'x'), NameVerdict::Accept, "X" + std::string(15, 'x')},
        NameCase{"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                 NameVerdict::TooLong, ""}));

TEST(CategoryNames, RoomForTheNameFollowsTheDateLength) {
    EXPECT_EQ(longestCategoryName(10), 16u);
    // 30 - 8 - 4 = 18. For 40 the difference would be negative and wrap round in an unsigned type,
    // so the result has to stop at 0.
    EXPECT_EQ(longestCategoryName(8), 18u);
    EXPECT_EQ(longestCategoryName(40), 0u);
}

TEST(CategoryNames, RefusalsSayWhy) {
    EXPECT_EQ(refusalMessage(NameVerdict::Duplicate, 16),
              "A category with same name already exists,\rso it won't be added to category list.");
    EXPECT_NE(refusalMessage(NameVerdict::HasSeparator, 16).find("\"|\""), std::string::npos);
    EXPECT_NE(refusalMessage(NameVerdict::TooLong, 16).find("16"), std::string::npos);
    EXPECT_EQ(refusalMessage(NameVerdict::Accept, 16), "");
}

// Case counts here, unlike in the duplicate check: "all" is deletable, "All" is not.
TEST(CategoryNames, OnlyUserCategoriesAreDeletable) {
    EXPECT_FALSE(isDeletableCategory("All"));
    EXPECT_FALSE(isDeletableCategory("Personal"));
    EXPECT_TRUE(isDeletableCategory("all"));
    EXPECT_TRUE(isDeletableCategory("Work"));
}

}  // namespace
