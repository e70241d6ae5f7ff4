#include "views/main/logic/RowSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Case-blind like the program's collation, so keys that differ only in case are equal.
int compareIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) == lower(y); });
    if (mismatch.first == a.end()) {
        return mismatch.second == b.end() ? 0 : -1;
    }
    if (mismatch.second == b.end()) {
        return 1;
    }
    return lower(*mismatch.first) < lower(*mismatch.second) ? -1 : 1;
}

// The key that orders texts as compareIgnoringCase does.
std::string caseBlindKey(const std::string& text) {
    std::string key = text;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// The program's order in small: case-blind, with texts of digits and "-" ranked by their bytes.
// It counts the keys it makes and the comparisons it is asked for.
class CaseBlindOrder : public TextOrder {
public:
    int compare(const std::string& a, const std::string& b) const override {
        ++comparisons;
        return compareIgnoringCase(a, b);
    }
    std::string sortKey(const std::string& text) const override {
        ++keysMade;
        return caseBlindKey(text);
    }
    bool ordersAsBytes(const std::string& text) const override {
        return text.find_first_not_of("0123456789-") == std::string::npos;
    }

    mutable long keysMade = 0;
    mutable long comparisons = 0;
};

std::string randomWord(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 8);
    std::uniform_int_distribution<int> letter(0, 51);
    std::string word;
    for (int n = length(random); n > 0; --n) {
        const int pick = letter(random);
        word += static_cast<char>(pick < 26 ? 'a' + pick : 'A' + pick - 26);
    }
    return word;
}

// One of `distinct` keys, spelt in upper or lower case at random, or of digits and "-" only.
std::string pooledKey(std::mt19937& random, int distinct, bool digitsOnly) {
    const std::string number =
        std::to_string(std::uniform_int_distribution<int>(0, distinct - 1)(random));
    if (digitsOnly) {
        return random() % 2 == 0 ? number : number + "-0" + number;
    }
    std::string key = "key" + number;
    if (random() % 2 == 0) {
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    return key;
}

// Every cell random; the record number column stays unique so each row can be told apart.
ReminderTable randomTable(int dataRows, int column, int distinctKeys, unsigned seed,
                          bool digitKeys = false) {
    std::mt19937 random(seed);
    ReminderTable table;
    table.setRowCount(dataRows + 1);
    for (int row = 1; row <= dataRows; ++row) {
        ReminderTable::Row cells;
        for (std::string& cell : cells) {
            cell = randomWord(random);
        }
        cells[ReminderTable::RecordNumber] = std::to_string(row);
        if (distinctKeys > 0) {
            cells[column] = pooledKey(random, distinctKeys, digitKeys);
        }
        table.setRow(row, cells);
    }
    return table;
}

std::vector<ReminderTable::Row> dataRows(const ReminderTable& table) {
    std::vector<ReminderTable::Row> rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        rows.push_back(table.row(row));
    }
    return rows;
}

std::vector<std::string> expectedKeys(const ReminderTable& table, int column, bool ascending) {
    std::vector<std::string> keys;
    for (int row = 1; row < table.rowCount(); ++row) {
        keys.push_back(table.cell(column, row));
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const std::string& a, const std::string& b) {
        return ascending ? compareIgnoringCase(a, b) < 0 : compareIgnoringCase(b, a) < 0;
    });
    return keys;
}

// Equal keys may come out in any order, so positions are matched by the comparison.
void expectSameKeyOrder(const std::vector<std::string>& expected, const ReminderTable& table,
                        int column) {
    ASSERT_EQ(static_cast<int>(expected.size()), table.rowCount() - 1);
    for (int row = 1; row < table.rowCount(); ++row) {
        ASSERT_EQ(compareIgnoringCase(expected[row - 1], table.cell(column, row)), 0)
            << "row " << row << ": expected " << expected[row - 1] << ", got "
            << table.cell(column, row);
    }
}

std::vector<ReminderTable::Row> sortedRows(std::vector<ReminderTable::Row> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct SortCase {
    const char* label;
    int dataRows;
    int column;
    bool ascending;
    // 0: every key a random word; otherwise the number of different keys.
    int distinctKeys;
    // Keys of digits and "-", which the order ranks by their bytes.
    bool digitKeys = false;
};

std::ostream& operator<<(std::ostream& out, const SortCase& sortCase) {
    return out << sortCase.label;
}

class SortGridTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortGridTest, OrdersKeysAndMovesWholeRows) {
    const SortCase& sortCase = GetParam();
    ReminderTable table = randomTable(sortCase.dataRows, sortCase.column, sortCase.distinctKeys, 7u,
                                      sortCase.digitKeys);
    const std::vector<ReminderTable::Row> before = dataRows(table);
    const ReminderTable::Row header = table.row(0);
    const std::vector<std::string> expected =
        expectedKeys(table, sortCase.column, sortCase.ascending);

    SortGrid(table, sortCase.column, sortCase.ascending, CaseBlindOrder());

    expectSameKeyOrder(expected, table, sortCase.column);
    EXPECT_EQ(sortedRows(dataRows(table)), sortedRows(before));
    EXPECT_EQ(table.row(0), header);
}

INSTANTIATE_TEST_SUITE_P(
    RowSort, SortGridTest,
    testing::Values(SortCase{"names_ascending", 500, ReminderTable::Name, true, 0},
                    SortCase{"names_descending", 500, ReminderTable::Name, false, 0},
                    SortCase{"date_text", 300, ReminderTable::DateText, true, 0},
                    SortCase{"month_day_descending", 300, ReminderTable::MonthDayKey, false, 40},
                    SortCase{"full_date", 300, ReminderTable::FullDateKey, true, 0},
                    SortCase{"day_few_keys", 1000, ReminderTable::DayKey, true, 31},
                    SortCase{"colour_index", 300, ReminderTable::ColourIndex, false, 19},
                    SortCase{"category_three_keys", 2000, ReminderTable::Category, true, 3},
                    SortCase{"category_three_keys_desc", 2000, ReminderTable::Category, false, 3},
                    SortCase{"record_number", 300, ReminderTable::RecordNumber, true, 0},
                    SortCase{"one_key_value", 500, ReminderTable::Category, false, 1},
                    SortCase{"two_keys", 700, ReminderTable::Name, true, 2},
                    SortCase{"one_row", 1, ReminderTable::Name, true, 0},
                    SortCase{"two_rows_descending", 2, ReminderTable::Name, false, 0},
                    SortCase{"twelve_rows", 12, ReminderTable::Name, true, 0},
                    SortCase{"thirteen_rows", 13, ReminderTable::Name, false, 0},
                    SortCase{"forty_rows_few_keys", 40, ReminderTable::Name, true, 4},
                    SortCase{"digit_keys", 3000, ReminderTable::MonthDayKey, true, 500, true},
                    SortCase{"digit_keys_desc", 300, ReminderTable::DayKey, false, 31, true},
                    SortCase{"keyed_names", KeyedSortMinimumRows + 1, ReminderTable::Name, true, 0},
                    SortCase{"keyed_few_keys_desc", KeyedSortMinimumRows, ReminderTable::Category,
                             false, 3}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.label); });

// An order that lets plain names be sorted by their lowered bytes, as the collator does in most
// locales.
class LoweredBytesOrder : public CaseBlindOrder {
public:
    bool ordersPlainTextAsLoweredBytes() const override { return true; }
};

// Names longer than the eight bytes compared at first, names equal in them, names with a
// character the shortcut does not take (within those bytes or after them): each sorts as the
// comparison orders it.
TEST(SortGrid, PlainNamesSortByTheirLoweredBytes) {
    std::mt19937 random(99u);
    for (const std::string odd : {"", "Anne-Marie", "Bartholomew-Jones"}) {
        const bool plain = odd.empty();
        for (const bool ascending : {true, false}) {
            ReminderTable table = randomTable(3000, ReminderTable::Name, 0, 5u);
            for (int row = 1; row < table.rowCount(); ++row) {
                const std::string word = randomWord(random);
                table.setCell(ReminderTable::Name, row,
                              row % 3 == 0 ? "Abcdefgh" + word : word + " " + randomWord(random));
            }
            if (!plain) {
                table.setCell(ReminderTable::Name, 17, odd);
            }
            const std::vector<ReminderTable::Row> before = dataRows(table);
            const auto expected = expectedKeys(table, ReminderTable::Name, ascending);
            const LoweredBytesOrder order;
            SortGrid(table, ReminderTable::Name, ascending, order);
            expectSameKeyOrder(expected, table, ReminderTable::Name);
            EXPECT_EQ(sortedRows(dataRows(table)), sortedRows(before));
            EXPECT_EQ(order.comparisons == 0, plain);
        }
    }
}

// Date keys and categories sort by numbers: in place while every row is a loaded one, by row
// numbers once a row holds texts of its own. Equal keys come in the order of their record numbers
// in place, in the order they stood in otherwise.
TEST(SortGrid, DateKeysAndCategoriesOfLoadedRows) {
    ReminderTable table;
    table.setRowCount(6);
    const CalendarDate dates[] = {
        {1970, 3, 12}, {2000, 1, 1}, {1969, 12, 30}, {1970, 3, 2}, {1980, 3, 12}};
    const char* categories[] = {"work", "Family", "Work", "All", "All"};
    for (int row = 1; row <= 5; ++row) {
        table.setReminder(row, {"name", "t", "18", categories[row - 1], dates[row - 1], 5 - row});
    }
    const auto recordsAfter = [&](int column, bool ascending) {
        SortGrid(table, column, ascending, CaseBlindOrder());
        std::string records;
        for (int row = 1; row < table.rowCount(); ++row) {
            records += table.cell(ReminderTable::RecordNumber, row);
        }
        return records;
    };
    EXPECT_EQ(recordsAfter(ReminderTable::MonthDayKey, true), "31042");
    EXPECT_EQ(recordsAfter(ReminderTable::MonthDayKey, false), "20413");
    EXPECT_EQ(recordsAfter(ReminderTable::FullDateKey, true), "21403");
    EXPECT_EQ(recordsAfter(ReminderTable::DayKey, false), "20413");
    EXPECT_EQ(recordsAfter(ReminderTable::Category, true), "01324");
    EXPECT_EQ(recordsAfter(ReminderTable::Category, false), "24301");

    table.setRowCount(7);
    table.setCell(ReminderTable::MonthDayKey, 6, "02-30");
    table.setCell(ReminderTable::RecordNumber, 6, "5");
    EXPECT_EQ(recordsAfter(ReminderTable::MonthDayKey, true), "351402");
    EXPECT_EQ(recordsAfter(ReminderTable::FullDateKey, false), "304125");
    const std::string byCategory = recordsAfter(ReminderTable::Category, true);
    EXPECT_EQ(byCategory.substr(0, 4), "5013");
    EXPECT_TRUE(byCategory.substr(4) == "24" || byCategory.substr(4) == "42");
}

TEST(SortGrid, LeavesTheEmptyTableAsItIs) {
    ReminderTable table;
    SortGrid(table, ReminderTable::Name, false, CaseBlindOrder());
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.row(1), ReminderTable::Row{});
}

TEST(SortGrid, PutsEmptyKeysFirstWhenAscendingAndLastWhenDescending) {
    ReminderTable table;
    table.setRowCount(4);
    table.setCell(ReminderTable::Name, 1, "b");
    table.setCell(ReminderTable::Name, 3, "A");
    SortGrid(table, ReminderTable::Name, true, CaseBlindOrder());
    EXPECT_EQ(table.cell(ReminderTable::Name, 1), "");
    EXPECT_EQ(table.cell(ReminderTable::Name, 2), "A");
    EXPECT_EQ(table.cell(ReminderTable::Name, 3), "b");
    SortGrid(table, ReminderTable::Name, false, CaseBlindOrder());
    EXPECT_EQ(table.cell(ReminderTable::Name, 1), "b");
    EXPECT_EQ(table.cell(ReminderTable::Name, 3), "");
}

TEST(QuickSortRows, ReordersOnlyTheGivenRange) {
    const ReminderTable table = randomTable(60, ReminderTable::Name, 0, 11u);
    SortKeys keys(61);
    for (int row = 1; row <= 60; ++row) {
        keys[row] = caseBlindKey(table.cell(ReminderTable::Name, row));
    }
    std::vector<int> rows(60);
    for (int k = 0; k < 60; ++k) {
        rows[k] = 60 - k;
    }
    const std::vector<int> original = rows;

    QuickSortRows(keys, rows, 10, 49, true);

    EXPECT_TRUE(std::equal(rows.begin(), rows.begin() + 10, original.begin()));
    EXPECT_TRUE(std::equal(rows.begin() + 50, rows.end(), original.begin() + 50));
    EXPECT_TRUE(std::is_permutation(rows.begin() + 10, rows.begin() + 50, original.begin() + 10));
    for (int k = 11; k < 50; ++k) {
        EXPECT_LE(compareIgnoringCase(table.cell(ReminderTable::Name, rows[k - 1]),
                                      table.cell(ReminderTable::Name, rows[k])),
                  0);
    }
}

// Loaded rows stand in record order, and a sort by a date key or the category then counts the keys
// instead of comparing them; the same rows in any other order take the comparison sort. Both must
// give one order: by key, equal keys by record number, in both directions.
TEST(SortGrid, CountedAndComparedSortsOfLoadedRowsAgree) {
    constexpr int rowCount = 3000;
    std::mt19937 random(7);
    const char* categories[] = {"work", "Family", "Work", "All", "", "Zoo"};
    std::vector<ReminderTable::Reminder> reminders;
    for (int record = 0; record < rowCount; ++record) {
        std::optional<CalendarDate> date;
        if (random() % 10 != 0) {
            date = CalendarDate{1950 + static_cast<int>(random() % 3),
                                1 + static_cast<int>(random() % 12),
                                1 + static_cast<int>(random() % 28)};
        }
        reminders.push_back({"name", "t", "18", categories[random() % 6], date, record});
    }
    const auto tableOf = [](const std::vector<ReminderTable::Reminder>& rows) {
        ReminderTable table;
        table.setRowCount(static_cast<int>(rows.size()) + 1);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            table.setReminder(static_cast<int>(row) + 1, rows[row]);
        }
        return table;
    };
    const auto recordsAfter = [](ReminderTable table, int column, bool ascending) {
        SortGrid(table, column, ascending, CaseBlindOrder());
        std::vector<std::string> records;
        for (int row = 1; row < table.rowCount(); ++row) {
            records.push_back(table.cell(ReminderTable::RecordNumber, row));
        }
        return records;
    };
    std::vector<ReminderTable::Reminder> shuffled = reminders;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    const ReminderTable inRecordOrder = tableOf(reminders);
    const ReminderTable outOfOrder = tableOf(shuffled);
    for (const int column : {ReminderTable::MonthDayKey, ReminderTable::DayKey,
                             ReminderTable::Category, ReminderTable::FullDateKey}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << column << (ascending ? " ascending" : " descending"));
            EXPECT_EQ(recordsAfter(inRecordOrder, column, ascending),
                      recordsAfter(outOfOrder, column, ascending));
        }
    }
}

// A quicksort that sends every row equal to the pivot to one side needs about n * n / 2
// comparisons and n nested calls for this table, far beyond the test's timeout; gathering the
// equal rows takes one key per row and a few comparisons per row. The category is ranked once per
// category, the name (by an order that knows no shortcut for names) keyed once per row.
TEST(SortGrid, SortsALongRunOfOneKeyInLinearWork) {
    constexpr int rowCount = 200000;
    ReminderTable table;
    table.setRowCount(rowCount + 1);
    for (int row = 1; row <= rowCount; ++row) {
        const char* key = row % 2 == 0 ? "Personal" : "PERSONAL";
        table.setCell(ReminderTable::Name, row, key);
        table.setCell(ReminderTable::Category, row, key);
        table.setCell(ReminderTable::RecordNumber, row, std::to_string(row));
    }
    for (const int column : {ReminderTable::Category, ReminderTable::Name}) {
        for (bool ascending : {true, false}) {
            const CaseBlindOrder order;
            SortGrid(table, column, ascending, order);
            EXPECT_LE(order.keysMade + order.comparisons, rowCount)
                << column << (ascending ? " ascending" : " descending");
        }
    }
    std::vector<int> recordNumbers;
    for (int row = 1; row <= rowCount; ++row) {
        recordNumbers.push_back(std::stoi(table.cell(ReminderTable::RecordNumber, row)));
    }
    std::sort(recordNumbers.begin(), recordNumbers.end());
    EXPECT_EQ(recordNumbers.front(), 1);
    EXPECT_EQ(std::adjacent_find(recordNumbers.begin(), recordNumbers.end()), recordNumbers.end());
    EXPECT_EQ(recordNumbers.back(), rowCount);
}

}  // namespace
