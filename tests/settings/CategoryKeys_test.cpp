#include "settings/CategoryKeys.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/Errors.h"
#include "platform/FileSystemCalls.h"
#include "settings/SettingsFile.h"
#include "support/TempDir.h"

namespace {

const std::string ThreeCategories = "[Category]\r\nCats=4\r\n2=Work\r\n3=Family\r\n4=Club\r\n";

struct DeletionCase {
    int key;
    std::string after;
};

class CategoryKeysTest : public testing::TestWithParam<DeletionCase> {
protected:
    TempDir m_dir;
    std::string m_path = m_dir.file("Tervalo.INI");
    SettingsFile m_settings{m_path};
};

TEST_P(CategoryKeysTest, DeletionMovesTheKeysAboveDown) {
    writeWholeFile(m_path, ThreeCategories);
    removeCategoryKey(m_settings, GetParam().key);
    EXPECT_EQ(readWholeFile(m_path), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    WorkFamilyClub, CategoryKeysTest,
    testing::Values(DeletionCase{3, "[Category]\r\nCats=3\r\n2=Work\r\n3=Club\r\n"},
                    DeletionCase{4, "[Category]\r\nCats=3\r\n2=Work\r\n3=Family\r\n"},
                    DeletionCase{2, "[Category]\r\nCats=3\r\n2=Family\r\n3=Club\r\n"}));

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
    fileSystemCalls() = saved;
    EXPECT_EQ(readWholeFile(m_path), ThreeCategories);
}

}  // namespace
