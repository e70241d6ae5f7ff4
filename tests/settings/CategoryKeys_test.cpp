/*
 * Compares the whole settings file before and after a category is deleted or added. Names are
 * stored under number keys that start at 2, with "Cats" holding the highest number, so a deletion
 * has to move the higher keys down by one and lower "Cats" along with them. An added name takes
 * the next number. The last test makes the file's replacement fail and expects the old bytes to
 * stay.
 */
#include "settings/CategoryKeys.h"

#include <cctype>
#include <cerrno>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "settings/SettingsFile.h"
#include "support/TempDir.h"

namespace {

// Three names end at key 4 because the numbering starts at 2, so "Cats" is one more than the
// number of names.
const std::string ThreeCategories = "[Category]\r\nCats=4\r\n2=Work\r\n3=Family\r\n4=Club\r\n";

struct DeletionCase {
    // Becomes part of the test's name, so two descriptions must still differ after their blanks
    // turn into underscores.
    const char* description;
    std::string before;
    long long key;
    std::string after;
};

class CategoryKeysTest : public testing::Test {
protected:
    // The order of these members matters: the path is built from the folder and the settings from
    // the path.
    TempDir m_dir;
    std::string m_path = m_dir.file("Tervalo.INI");
    SettingsFile m_settings{m_path};
};

class CategoryDeletionTest : public CategoryKeysTest,
                             public testing::WithParamInterface<DeletionCase> {};

TEST_P(CategoryDeletionTest, DeletionMovesTheStoredKeysAboveDown) {
    writeWholeFile(m_path, GetParam().before);
    removeCategoryKey(m_settings, GetParam().key);
    EXPECT_EQ(readWholeFile(m_path), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CategoryDeletionTest,
    testing::Values(
        DeletionCase{"a key in the middle", ThreeCategories, 3,
                     "[Category]\r\nCats=3\r\n2=Work\r\n3=Club\r\n"},
        DeletionCase{"the last key", ThreeCategories, 4,
                     "[Category]\r\nCats=3\r\n2=Work\r\n3=Family\r\n"},
        DeletionCase{"the first key", ThreeCategories, 2,
                     "[Category]\r\nCats=3\r\n2=Family\r\n3=Club\r\n"},
        // A missing key is not written as an empty one: the gap moves down with the keys.
        DeletionCase{"below a gap", "[Category]\r\nCats=4\r\n2=Work\r\n4=Club\r\n", 2,
                     "[Category]\r\nCats=3\r\n3=Club\r\n"},
        DeletionCase{"above a gap", "[Category]\r\nCats=4\r\n2=Work\r\n4=Club\r\n", 4,
                     "[Category]\r\nCats=3\r\n2=Work\r\n"},
        DeletionCase{"a Cats far above the keys", "[Category]\r\nCats=2000\r\n2=Work\r\n3=Club\r\n",
                     2, "[Category]\r\nCats=1999\r\n2=Club\r\n"},
        DeletionCase{"the largest Cats", "[Category]\r\nCats=2147483647\r\n2=Work\r\n10=Home\r\n",
                     2, "[Category]\r\nCats=2147483646\r\n9=Home\r\n"},
        // Keys that are no category number the program writes, or lie above "Cats", stay.
        DeletionCase{"keys that are no category",
                     "[Category]\r\nCats=3\r\n2=Work\r\n03=Zero\r\n3=Club\r\n5=Far\r\n", 2,
                     "[Category]\r\nCats=2\r\n03=Zero\r\n5=Far\r\n2=Club\r\n"}),
    [](const testing::TestParamInfo<DeletionCase>& info) {
        std::string name = info.param.description;
        for (char& c : name) {
            // GoogleTest takes only letters, digits and underscores in a name; the cast is needed
            // because isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(CategoryKeysTest, AddingStoresTheNameUnderTheNextKey) {
    appendCategoryKey(m_settings, "Work");
    appendCategoryKey(m_settings, " home");
    EXPECT_EQ(readWholeFile(m_path), "[Category]\r\nCats=3\r\n2=Work\r\n3= home\r\n");
    // The profile reads values without their surrounding blanks, as it always has.
    EXPECT_EQ(m_settings.ReadString("Category", "3", ""), "home");
}

TEST_F(CategoryKeysTest, AFailedWriteChangesNoKey) {
    writeWholeFile(m_path, ThreeCategories);
    const FileSystemCalls saved = fileSystemCalls();
    fileSystemCalls().rename = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    EXPECT_THROW(removeCategoryKey(m_settings, 2), FileError);
    EXPECT_THROW(appendCategoryKey(m_settings, "Sports"), FileError);
    // The table is shared by the whole process, so the real calls go back before another test
    // runs; EXPECT_THROW does not end the test, so this is reached even when a check fails.
    fileSystemCalls() = saved;
    EXPECT_EQ(readWholeFile(m_path), ThreeCategories);
}

}  // namespace
