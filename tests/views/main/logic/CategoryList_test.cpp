/*
 * Checks how stored categories become the two lists shown at startup, and how a shown name or a
 * menu caption leads back to its origin. The startup cases write a settings text to a temporary
 * file and compare the filter items and menu captions read from it. The later tests go the other
 * way: from a shown name to the number of its key in the file, and from a caption to an index in
 * the filter list. The two lookups differ on case: the key lookup needs the exact spelling, the
 * index lookup ignores it.
 */
#include "views/main/logic/CategoryList.h"

#include <cctype>

#include <gtest/gtest.h>

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"
#include "support/TempDir.h"

namespace {

using Items = std::vector<std::string>;

// One settings text with both lists expected from it. A null settingsText means that no file is
// written at all, which is a different case from a file without the Category section.
struct StartupCase {
    const char* description;
    const char* settingsText;
    Items filterItems;
    Items menuCaptions;
};

// m_dir must stay declared before m_path: members are initialised in declaration order, and the
// path is made from the directory.
class CategoryListTest : public testing::TestWithParam<StartupCase> {
protected:
    TempDir m_dir;
    std::string m_path = m_dir.file(settings::FileName);
};

// Both lists come from one read of the same file, so a case also pins where they differ: the
// filter list starts with the built-in names and drops repeats, the menu has neither rule.
TEST_P(CategoryListTest, BuildsTheFilterListAndTheMenu) {
    const StartupCase& c = GetParam();
    if (c.settingsText != nullptr) {
        writeWholeFile(m_path, c.settingsText);
    }
    const StartupCategories lists = readStartupCategories(SettingsFile(m_path));
    EXPECT_EQ(lists.filterItems, c.filterItems);
    EXPECT_EQ(lists.menuCaptions, c.menuCaptions);
}

// Stored names have the keys 2 up to and including Cats, so Cats is the highest key number and not
// a count of names: with Cats=4 and only 3=Home, Home is still found. In the case with the largest
// Cats, 2, 10 and 2147483647 are read in the order of their numbers, though 10 stands first in the
// file; 02 and +3 are not plain spellings of a number, and 99999999999 lies above Cats. An int
// counter stepping through to that Cats inclusive would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryListTest,
    testing::Values(StartupCase{"no settings file", nullptr, {"All", "Personal"}, {}},
                    StartupCase{"no Category section",
                                "[Preferences]\r\nCats=3\r\n2=Work\r\n",
                                {"All", "Personal"},
                                {}},
                    StartupCase{"a user category and a built-in in other case",
                                "[Category]\r\nCats=3\r\n2=Work\r\n3=personal\r\n",
                                {"All", "Personal", "Work"},
                                {"Work", "personal"}},
                    StartupCase{"a missing key gives no item",
                                "[Category]\r\nCats=3\r\n2=Work\r\n",
                                {"All", "Personal", "Work"},
                                {"Work"}},
                    StartupCase{"missing keys around an existing one give no item",
                                "[Category]\r\nCats=4\r\n3=Home\r\n",
                                {"All", "Personal", "Home"},
                                {"Home"}},
                    StartupCase{"an empty stored name gives an empty item",
                                "[Category]\r\nCats=3\r\n2=\r\n3=Home\r\n",
                                {"All", "Personal", "", "Home"},
                                {"", "Home"}},
                    StartupCase{"the largest Cats reads only the keys there are, by number",
                                "[Category]\r\nCats=2147483647\r\n10=Home\r\n02=Zero\r\n"
                                "2=Work\r\n+3=Sign\r\n99999999999=Far\r\n2147483647=Last\r\n",
                                {"All", "Personal", "Work", "Home", "Last"},
                                {"Work", "Home", "Last"}},
                    StartupCase{"duplicates are listed once but each gets a menu item",
                                "[Category]\r\nCats=5\r\n2=Work\r\n3=WORK\r\n4=Home\r\n5=all\r\n",
                                {"All", "Personal", "Work", "Home"},
                                {"Work", "WORK", "Home", "all"}},
                    StartupCase{"an ampersand is kept in both lists",
                                "[Category]\r\nCats=2\r\n2=R&D\r\n",
                                {"All", "Personal", "R&D"},
                                {"R&D"}},
                    StartupCase{"keys beyond Cats are not read",
                                "[Category]\r\nCats=2\r\n2=Work\r\n3=Home\r\n",
                                {"All", "Personal", "Work"},
                                {"Work"}},
                    StartupCase{"Cats at 1 reads no key",
                                "[Category]\r\nCats=1\r\n2=Work\r\n",
                                {"All", "Personal"},
                                {}},
                    StartupCase{"Cats missing counts as 1",
                                "[Category]\r\n2=Work\r\n",
                                {"All", "Personal"},
                                {}},
                    StartupCase{"Cats below 1 reads no key",
                                "[Category]\r\nCats=-3\r\n2=Work\r\n",
                                {"All", "Personal"},
                                {}},
                    StartupCase{"Cats that is no number counts as 1",
                                "[Category]\r\nCats=three\r\n2=Work\r\n",
                                {"All", "Personal"},
                                {}}),
    [](const testing::TestParamInfo<StartupCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "no
        // settings file" becomes no_settings_file. The names must also be unique: two descriptions
        // that differ only in punctuation would collide.
        std::string name;
        for (const char c : std::string(info.param.description)) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A shown name is deleted by the key it came from, not by its place in the list.
TEST(ShownCategoryKeyTest, GivesTheKeyTheShownNameCameFrom) {
    // Key 3 is missing here, so place and key number part: Club is the fourth filter item, at
    // index 3, but its key is 4.
    TempDir dir;
    const std::string path = dir.file(settings::FileName);
    writeWholeFile(path, "[Category]\r\nCats=4\r\n2=Work\r\n4=Club\r\n");
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "Club"), 4);
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "Work"), 2);

    // Here two stored names are hidden, 3=personal behind the built-in Personal and 5=work behind
    // key 2. R&D therefore stands right after Work in the list, yet its key is 4. Work must give
    // 2, the key whose spelling is shown, and not 5.
    writeWholeFile(path, "[Category]\r\nCats=5\r\n2=Work\r\n3=personal\r\n4=R&D\r\n5=work\r\n");
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "R&D"), 4);
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "Work"), 2);
    // Names the list does not show, and the built-in ones, have no key to delete.
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "work"), std::nullopt);
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "personal"), std::nullopt);
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "Personal"), std::nullopt);
    EXPECT_EQ(shownCategoryKey(SettingsFile(path), "All"), std::nullopt);
}

// The whole name has to match, so neither a prefix nor a longer text counts, and -1 stands for no
// match. The first match wins even over a later one in the exact case: "work" gives 2, not 4.
TEST(FindCategoryExactTest, FindsTheFirstItemEqualIgnoringCase) {
    const Items items = {"All", "Personal", "Work", "", "work"};
    EXPECT_EQ(findCategoryExact(items, "All"), 0);
    EXPECT_EQ(findCategoryExact(items, "PERSONAL"), 1);
    EXPECT_EQ(findCategoryExact(items, "work"), 2);
    EXPECT_EQ(findCategoryExact(items, ""), 3);
    EXPECT_EQ(findCategoryExact(items, "Wor"), -1);
    EXPECT_EQ(findCategoryExact(items, "Works"), -1);
    EXPECT_EQ(findCategoryExact({}, "All"), -1);
}

TEST(WithoutFirstAmpersandTest, RemovesOnlyTheFirstAmpersand) {
    EXPECT_EQ(withoutFirstAmpersand("R&D"), "RD");
    EXPECT_EQ(withoutFirstAmpersand("&A&&B"), "A&&B");
    EXPECT_EQ(withoutFirstAmpersand("Plain"), "Plain");
    EXPECT_EQ(withoutFirstAmpersand(""), "");
}

// The first ampersand is removed even when it belongs to the name: the caption R&D turns into RD,
// which differs from the stored R&D, so the result is -1. In &Personal the ampersand is not part
// of the listed name, and the lookup gives 1.
TEST(WithoutFirstAmpersandTest, AMenuCaptionWithAnAmpersandFindsNoFilterItem) {
    const Items filterItems = {"All", "Personal", "R&D"};
    EXPECT_EQ(findCategoryExact(filterItems, withoutFirstAmpersand("R&D")), -1);
    EXPECT_EQ(findCategoryExact(filterItems, withoutFirstAmpersand("&Personal")), 1);
}

}  // namespace
