#include "views/main/logic/RowSort.h"

#include <cstddef>
#include <numeric>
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

// The sort of row numbers by a comparison of two rows (less than 0 when the first belongs before
// the second), turned round when descending.
template <typename CompareRows>
class RowSorter {
public:
    RowSorter(CompareRows compareRows, bool ascending)
        : m_compareRows(std::move(compareRows)), m_ascending(ascending) {}

    // Sorts the smaller side by recursion and goes on with the larger one in the loop, so the
    // recursion stays logarithmically deep whatever the pivots drawn.
    void sort(std::vector<int>& rows, int lo, int hi) const {
        while (hi - lo >= InsertionSortLimit) {
            const EqualRun equal = partition(rows, lo, hi);
            if (equal.first - lo < hi - equal.last) {
                sort(rows, lo, equal.first - 1);
                lo = equal.last + 1;
            } else {
                sort(rows, equal.last + 1, hi);
                hi = equal.first - 1;
            }
        }
        insertionSort(rows, lo, hi);
    }

private:
    struct EqualRun {
        int first;
        int last;
    };

    int order(int rowA, int rowB) const {
        return m_ascending ? m_compareRows(rowA, rowB) : m_compareRows(rowB, rowA);
    }

    // The middle one of three rows drawn at random: fewer comparisons in all than one random
    // pivot, and no input makes it choose badly.
    int pivotRow(const std::vector<int>& rows, int lo, int hi) const {
        int a = rows[randomPosition(lo, hi)];
        int b = rows[randomPosition(lo, hi)];
        const int c = rows[randomPosition(lo, hi)];
        if (order(b, a) < 0) {
            std::swap(a, b);
        }
        if (order(c, b) >= 0) {
            return b;
        }
        return order(c, a) < 0 ? a : c;
    }

    // Splits rows[lo..hi] around the pivot into rows before it, rows equal to it and rows after
    // it. Gathering the equal rows keeps long runs of one key (a day, a category) from costing
    // quadratic time.
    EqualRun partition(std::vector<int>& rows, int lo, int hi) const {
        const int pivot = pivotRow(rows, lo, hi);
        int less = lo;
        int next = lo;
        int greater = hi;
        while (next <= greater) {
            const int side = order(rows[next], pivot);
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

    void insertionSort(std::vector<int>& rows, int lo, int hi) const {
        for (int next = lo + 1; next <= hi; ++next) {
            const int row = rows[next];
            int slot = next;
            while (slot > lo && order(row, rows[slot - 1]) < 0) {
                rows[slot] = rows[slot - 1];
                --slot;
            }
            rows[slot] = row;
        }
    }

    CompareRows m_compareRows;
    bool m_ascending;
};

template <typename CompareRows>
void sortRows(std::vector<int>& rows, int lo, int hi, bool ascending, CompareRows compareRows) {
    if (lo < hi) {
        RowSorter<CompareRows>(std::move(compareRows), ascending).sort(rows, lo, hi);
    }
}

// The column's texts by row number, read once.
std::vector<const std::string*> columnTexts(const ReminderTable& grid, int column) {
    std::vector<const std::string*> texts(static_cast<std::size_t>(grid.rowCount()));
    for (int row = 1; row < grid.rowCount(); ++row) {
        texts[static_cast<std::size_t>(row)] = &grid.cell(column, row);
    }
    return texts;
}

bool allOrderAsBytes(const std::vector<const std::string*>& texts, const TextOrder& order) {
    for (std::size_t row = 1; row < texts.size(); ++row) {
        if (!order.ordersAsBytes(*texts[row])) {
            return false;
        }
    }
    return true;
}

// The new order of the data rows, as row numbers.
std::vector<int> sortedRows(const ReminderTable& grid, int column, bool ascending,
                            const TextOrder& order) {
    const int dataRows = grid.rowCount() - 1;
    std::vector<int> rows(static_cast<std::size_t>(dataRows));
    std::iota(rows.begin(), rows.end(), 1);
    const std::vector<const std::string*> texts = columnTexts(grid, column);
    const auto text = [&](int row) -> const std::string& {
        return *texts[static_cast<std::size_t>(row)];
    };
    if (allOrderAsBytes(texts, order)) {
        sortRows(rows, 0, dataRows - 1, ascending,
                 [&](int a, int b) { return text(a).compare(text(b)); });
    } else if (dataRows < KeyedSortMinimumRows) {
        sortRows(rows, 0, dataRows - 1, ascending,
                 [&](int a, int b) { return order.compare(text(a), text(b)); });
    } else {
        SortKeys keys(texts.size());
        for (int row = 1; row <= dataRows; ++row) {
            keys[static_cast<std::size_t>(row)] = order.sortKey(text(row));
        }
        QuickSortRows(keys, rows, 0, dataRows - 1, ascending);
    }
    return rows;
}

}  // namespace

void QuickSortRows(const SortKeys& keys, std::vector<int>& rows, int lo, int hi, bool ascending) {
    sortRows(rows, lo, hi, ascending, [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
    });
}

void SortGrid(ReminderTable& grid, int column, bool ascending, const TextOrder& order) {
    grid.reorderDataRows(sortedRows(grid, column, ascending, order));
}
