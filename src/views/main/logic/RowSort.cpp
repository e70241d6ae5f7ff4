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

// The order of the sort: the byte order of the keys, turned round when descending.
class RowOrder {
public:
    RowOrder(const SortKeys& keys, bool ascending) : m_keys(keys), m_ascending(ascending) {}

    const std::string& key(int row) const { return m_keys[static_cast<std::size_t>(row)]; }

    // Less than 0 when a row with key a belongs before one with key b.
    int order(const std::string& a, const std::string& b) const {
        return m_ascending ? a.compare(b) : b.compare(a);
    }

private:
    const SortKeys& m_keys;
    bool m_ascending;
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

void QuickSortRows(const SortKeys& keys, std::vector<int>& rows, int lo, int hi, bool ascending) {
    if (lo >= hi) {
        return;
    }
    sortRange(RowOrder(keys, ascending), rows, lo, hi);
}

void SortGrid(ReminderTable& grid, int column, bool ascending, const CollationKeyOf& keyOf) {
    const int dataRows = grid.rowCount() - 1;
    SortKeys keys(static_cast<std::size_t>(dataRows) + 1);
    std::vector<int> rows(static_cast<std::size_t>(dataRows));
    for (int row = 1; row <= dataRows; ++row) {
        keys[static_cast<std::size_t>(row)] = keyOf(grid.cell(column, row));
        rows[static_cast<std::size_t>(row) - 1] = row;
    }
    QuickSortRows(keys, rows, 0, dataRows - 1, ascending);
    grid.reorderDataRows(rows);
}
