#include "settings/DaysAheadList.h"

#include <gtest/gtest.h>

#include "settings/SettingKeys.h"
#include "support/TempDir.h"

namespace {

struct ListCase {
    const char* stored;
    std::vector<int> days;
};

void PrintTo(const ListCase& given, std::ostream* out) {
    *out << '\'' << given.stored << '\'';
}

class DaysAheadParseTest : public testing::TestWithParam<ListCase> {};

TEST_P(DaysAheadParseTest, ReadsTheDistancesFarthestFirst) {
    EXPECT_EQ(parseDaysAhead(GetParam().stored), GetParam().days);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DaysAheadParseTest,
    testing::Values(
        // The older single number.
        ListCase{"3", {3}}, ListCase{" 3", {3}}, ListCase{"0", {}}, ListCase{"", {}},
        ListCase{"-5", {}}, ListCase{"$10", {16}},
        // The list, in any order, each distance once.
        ListCase{"7, 1", {7, 1}}, ListCase{"1,7", {7, 1}}, ListCase{" 14 , 7 ,1 ", {14, 7, 1}},
        ListCase{"7, 7, 1", {7, 1}},
        // Beyond the maximum of 60 days counts as 60; what is no distance counts as none.
        ListCase{"400", {60}}, ListCase{"61, 60, 2", {60, 2}}, ListCase{"7, x, 1", {7, 1}},
        ListCase{"7,,1,", {7, 1}}, ListCase{"7, 0, -1", {7}}, ListCase{"99999999999, 2", {2}},
        ListCase{"7 1", {}}));

TEST(DaysAheadListTest, TextAndNotices) {
    EXPECT_EQ(daysAheadText({7, 1}), "7, 1");
    EXPECT_EQ(daysAheadText({3}), "3");
    EXPECT_EQ(daysAheadText({}), "0");
    // Each notice names the days after the nearer distance's: no date comes twice.
    EXPECT_EQ(noticeDays({7, 1}), (std::vector<NoticeDays>{{1, 1}, {2, 7}}));
    EXPECT_EQ(noticeDays({3}), (std::vector<NoticeDays>{{1, 3}}));
    EXPECT_EQ(noticeDays({30, 7, 6}), (std::vector<NoticeDays>{{1, 6}, {7, 7}, {8, 30}}));
    EXPECT_TRUE(noticeDays({}).empty());
}

TEST(DaysAheadListTest, ReadAndWrittenUnderTheOneKey) {
    TempDir dir;
    SettingsFile settings(dir.file(settings::FileName));
    EXPECT_TRUE(readDaysAhead(settings).empty());
    writeDaysAhead(settings, {7, 1});
    EXPECT_EQ(readWholeFile(dir.file(settings::FileName)),
              "[Preferences]\r\nAlertDaysAhead=7, 1\r\n");
    EXPECT_EQ(readDaysAhead(settings), (std::vector<int>{7, 1}));
}

}  // namespace
