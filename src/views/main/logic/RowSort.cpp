#include "views/main/logic/RowSort.h"

#include <cstddef>
#include <random>
#include <utility>

namespace {

// Ranges of at most this many rows cost fewer comparisons by insertion sort than by partitions.
constexpr int InsertionSortLimit = 12;

// Never seeded, so every run of the program draws the same pivots.
std::minstd_rand& pivotGenerator() {
    static std::minstd_rand generator;
    return generator;
}

int randomPosition(int lo, int hi) {
    std::uniform_int_distribution<int> draw(lo, hi);
    return draw(pivotGenerator());
}

// The order of the sort: the key comparison, turned round when descending.
class RowOrder {
public:
    RowOrder(const ReminderTable& grid, int column, bool ascending, const KeyCompare& compare)
        : m_grid(grid), m_column(column), m_ascending(ascending), m_compare(compare) {}

    const std::string& key(int row) const { return m_grid.cell(m_column, row); }

    // Less than 0 when a row with key a belongs before one with key b.
    int order(const std::string& a, const std::string& b) const {
        return m_ascending ? m_compare(a, b) : m_compare(b, a);
    }

private:
    const ReminderTable& m_grid;
    int m_column;
    bool m_ascending;
    const KeyCompare& m_compare;
};

void insertionSort(const RowOrder& rowOrder, std::vector<int>& rows, int lo, int hi) {
    for (int next = lo + 1; next <= hi; ++next) {
        const int row = rows[next];
        const std::string& key = rowOrder.key(row);
        int slot = next;
        while (slot > lo && rowOrder.order(key, rowOrder.key(rows[slot - 1])) < 0) {
            rows[slot] = rows[slot - 1];
            --slot;
        }
        rows[slot] = row;
    }
}

struct EqualRun {
    int first;
    int last;
};

// Splits rows[lo..hi] around a randomly drawn pivot into rows before it, rows equal to it and
// rows after it. Gathering the equal rows keeps long runs of one key (a day, a category) from
// costing quadratic time. Each row's key is compared with the pivot's exactly once.
EqualRun partitionAroundRandomPivot(const RowOrder& rowOrder, std::vector<int>& rows, int lo,
                                    int hi) {
    const std::string& pivotKey = rowOrder.key(rows[randomPosition(lo, hi)]);
    int less = lo;
    int next = lo;
    int greater = hi;
    while (next <= greater) {
        const int side = rowOrder.order(rowOrder.key(rows[next]), pivotKey);
        if (side < 0) {
            std::swap(rows[less++], rows[next++]);
        } else if (side > 0) {
            std::swap(rows[next], rows[greater--]);
        } else {
            ++next;
        }
    }
    return {less, greater};
}

// Sorts the smaller side by recursion and goes on with the larger one in the loop, so the
// recursion stays logarithmically deep whatever the pivots drawn.
void sortRange(const RowOrder& rowOrder, std::vector<int>& rows, int lo, int hi) {
    while (hi - lo >= InsertionSortLimit) {
        const EqualRun equal = partitionAroundRandomPivot(rowOrder, rows, lo, hi);
        if (equal.first - lo < hi - equal.last) {
            sortRange(rowOrder, rows, lo, equal.first - 1);
            lo = equal.last + 1;
        } else {
            sortRange(rowOrder, rows, equal.last + 1, hi);
            hi = equal.first - 1;
        }
    }
    insertionSort(rowOrder, rows, lo, hi);
}

}  // namespace

void QuickSortRows(const ReminderTable& grid, std::vector<int>& rows, int lo, int hi, int column,
                   bool ascending, const KeyCompare& compare) {
    if (lo >= hi) {
        return;
    }
    sortRange(RowOrder(grid, column, ascending, compare), rows, lo, hi);
}

void SortGrid(ReminderTable& grid, int column, bool ascending, const KeyCompare& compare) {
    const int dataRows = grid.rowCount() - 1;
    std::vector<ReminderTable::Row> scratch;
    scratch.reserve(static_cast<std::size_t>(dataRows));
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(dataRows));
    for (int row = 1; row <= dataRows; ++row) {
        scratch.push_back(grid.row(row));
        rows.push_back(row);
    }
    QuickSortRows(grid, rows, 0, dataRows - 1, column, ascending, compare);
    for (int position = 0; position < dataRows; ++position) {
        grid.setRow(position + 1, std::move(scratch[rows[position] - 1]));
    }
}
