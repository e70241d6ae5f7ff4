#include "views/main/logic/RowSort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "text/AsciiCase.h"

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

// The ranks of the table's categories in the order: equal names share a rank.
std::vector<std::uint32_t> categoryRanks(const std::vector<std::string>& categories,
                                         const TextOrder& order) {
    std::vector<std::uint32_t> byOrder(categories.size());
    std::iota(byOrder.begin(), byOrder.end(), 0u);
    std::stable_sort(byOrder.begin(), byOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        return order.compare(categories[a], categories[b]) < 0;
    });
    std::vector<std::uint32_t> ranks(categories.size());
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < byOrder.size(); ++k) {
        if (k > 0 && order.compare(categories[byOrder[k - 1]], categories[byOrder[k]]) != 0) {
            ++rank;
        }
        ranks[byOrder[k]] = rank;
    }
    return ranks;
}

bool isDateKey(int column) {
    return column == ReminderTable::MonthDayKey || column == ReminderTable::FullDateKey ||
           column == ReminderTable::DayKey;
}

// The sort by a date key or the category of a table of loaded rows: no copy of the rows, no
// list of row numbers.
bool sortedInPlace(ReminderTable& grid, int column, bool ascending, const TextOrder& order) {
    if (isDateKey(column) && order.ordersDateKeysAsBytes()) {
        return grid.sortByNumbers(column, {}, ascending);
    }
    if (column == ReminderTable::Category) {
        return grid.sortByNumbers(column, categoryRanks(grid.categories(), order), ascending);
    }
    return false;
}

// Whole numbers by row number that order the rows as their cells do in the order, when the
// column has them for every row: the date keys and the category.
std::optional<std::vector<std::uint32_t>> numberKeys(const ReminderTable& grid, int column,
                                                     const TextOrder& order) {
    const bool dateKey = isDateKey(column);
    if (dateKey && !order.ordersDateKeysAsBytes()) {
        return std::nullopt;
    }
    if (!dateKey && column != ReminderTable::Category) {
        return std::nullopt;
    }
    const std::vector<std::uint32_t> ranks =
        dateKey ? std::vector<std::uint32_t>() : categoryRanks(grid.categories(), order);
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(grid.rowCount()));
    for (int row = 1; row < grid.rowCount(); ++row) {
        const auto key = dateKey ? grid.dateKeyNumber(column, row) : grid.categoryIndex(row);
        if (!key) {
            return std::nullopt;
        }
        keys[static_cast<std::size_t>(row)] = dateKey ? *key : ranks[*key];
    }
    return keys;
}

// Ascending keys or descending; rows of equal keys keep their order, so a sort gives the same
// rows in the same places each time.
template <typename Key>
std::vector<int> rowsByKeys(const std::vector<Key>& keys, bool ascending) {
    std::vector<int> rows(keys.size() - 1);
    std::iota(rows.begin(), rows.end(), 1);
    const auto key = [&](int row) -> const Key& { return keys[static_cast<std::size_t>(row)]; };
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
        if (key(a) != key(b)) {
            return ascending ? key(a) < key(b) : key(b) < key(a);
        }
        return a < b;
    });
    return rows;
}

// The byte of each plain character lowered; 0 for every other byte.
const std::array<unsigned char, 256> PlainLowered = [] {
    std::array<unsigned char, 256> lowered{};
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<char>(byte);
        if (isPlainCharacter(c)) {
            lowered[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(asciiLowered(c));
        }
    }
    return lowered;
}();

unsigned char plainLowered(char c) {
    return PlainLowered[static_cast<unsigned char>(c)];
}

// The first eight bytes of a plain name lowered, the first in the highest byte: plain names
// compare as these numbers do, up to their ninth byte. False for a name that is not plain. One
// pass over the name does both, as the sort of a long list reads each name once.
bool readPlainLoweredPrefix(std::string_view name, std::uint64_t& prefix) {
    const std::size_t head = std::min<std::size_t>(name.size(), 8);
    // Counted without a branch a byte: a branch on each would be mispredicted at random.
    unsigned others = 0;
    prefix = 0;
    for (std::size_t i = 0; i < head; ++i) {
        const unsigned char lowered = plainLowered(name[i]);
        others |= static_cast<unsigned>(lowered == 0);
        prefix |= std::uint64_t{lowered} << (56 - 8 * i);
    }
    for (std::size_t i = head; i < name.size(); ++i) {
        others |= static_cast<unsigned>(plainLowered(name[i]) == 0);
    }
    return others == 0;
}

// Plain texts compared by their lowered bytes.
int compareLowered(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned la = plainLowered(a[i]);
        const unsigned lb = plainLowered(b[i]);
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

struct PrefixedRow {
    std::uint64_t prefix;
    int row;
};

// Sorts by the prefixes, one byte at a time from the last, each pass stable: linear, where a
// comparison sort of a long list is not. Descending sorts the prefixes turned round.
void sortByPrefixes(std::vector<PrefixedRow>& rows, bool ascending) {
    constexpr int Bytes = 8;
    const auto byteOf = [ascending](const PrefixedRow& row, int byte) {
        const std::uint64_t key = ascending ? row.prefix : ~row.prefix;
        return static_cast<std::size_t>(key >> (8 * byte) & 0xFF);
    };
    std::vector<std::array<std::size_t, 257>> next(Bytes);
    for (const PrefixedRow& row : rows) {
        for (int byte = 0; byte < Bytes; ++byte) {
            ++next[byte][byteOf(row, byte) + 1];
        }
    }
    std::vector<PrefixedRow> sorted(rows.size());
    for (int byte = 0; byte < Bytes; ++byte) {
        auto& places = next[byte];
        // A byte that every prefix shares changes nothing.
        if (std::find(places.begin(), places.end(), rows.size()) != places.end()) {
            continue;
        }
        std::partial_sum(places.begin(), places.end(), places.begin());
        for (const PrefixedRow& row : rows) {
            sorted[places[byteOf(row, byte)]++] = row;
        }
        rows.swap(sorted);
    }
}

// The name sort of names that are all plain, in an order that ranks them as their lowered bytes:
// the numbers of their first bytes sorted, then the rest of the names compared only where those
// are equal.
std::optional<std::vector<int>> rowsByLoweredNames(const ReminderTable& grid, bool ascending,
                                                   const TextOrder& order) {
    if (!order.ordersPlainTextAsLoweredBytes()) {
        return std::nullopt;
    }
    std::vector<PrefixedRow> prefixed(static_cast<std::size_t>(grid.rowCount() - 1));
    auto next = prefixed.begin();
    bool plain = true;
    grid.visitNames([&](int row, std::string_view name) {
        plain = readPlainLoweredPrefix(name, next->prefix) && plain;
        next->row = row;
        ++next;
    });
    if (!plain) {
        return std::nullopt;
    }
    sortByPrefixes(prefixed, ascending);
    // Names of one prefix: by the rest of the name, then by the row they were shown at.
    const auto inOrder = [&](const PrefixedRow& a, const PrefixedRow& b) {
        const int side = (a.prefix & 0xFF) != 0 ? compareLowered(grid.name(a.row).substr(8),
                                                                 grid.name(b.row).substr(8))
                                                : 0;
        if (side != 0) {
            return ascending ? side < 0 : side > 0;
        }
        return a.row < b.row;
    };
    for (auto run = prefixed.begin(); run != prefixed.end();) {
        const auto runEnd = std::find_if(run, prefixed.end(), [&](const PrefixedRow& entry) {
            return entry.prefix != run->prefix;
        });
        std::sort(run, runEnd, inOrder);
        run = runEnd;
    }
    std::vector<int> rows(prefixed.size());
    std::transform(prefixed.begin(), prefixed.end(), rows.begin(),
                   [](const PrefixedRow& entry) { return entry.row; });
    return rows;
}

bool allOrderAsBytes(const std::vector<std::string>& texts, const TextOrder& order) {
    for (std::size_t row = 1; row < texts.size(); ++row) {
        if (!order.ordersAsBytes(texts[row])) {
            return false;
        }
    }
    return true;
}

// The sort of any column by its texts.
std::vector<int> rowsByTexts(const ReminderTable& grid, int column, bool ascending,
                             const TextOrder& order) {
    const int dataRows = grid.rowCount() - 1;
    std::vector<int> rows(static_cast<std::size_t>(dataRows));
    std::iota(rows.begin(), rows.end(), 1);
    std::vector<std::string> texts(static_cast<std::size_t>(grid.rowCount()));
    for (int row = 1; row <= dataRows; ++row) {
        texts[static_cast<std::size_t>(row)] = grid.cell(column, row);
    }
    const auto text = [&](int row) -> const std::string& {
        return texts[static_cast<std::size_t>(row)];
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

// The new order of the data rows, as row numbers.
std::vector<int> sortedRows(const ReminderTable& grid, int column, bool ascending,
                            const TextOrder& order) {
    if (const auto keys = numberKeys(grid, column, order)) {
        return rowsByKeys(*keys, ascending);
    }
    if (column == ReminderTable::Name) {
        if (auto rows = rowsByLoweredNames(grid, ascending, order)) {
            return std::move(*rows);
        }
    }
    return rowsByTexts(grid, column, ascending, order);
}

}  // namespace

void QuickSortRows(const SortKeys& keys, std::vector<int>& rows, int lo, int hi, bool ascending) {
    sortRows(rows, lo, hi, ascending, [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]);
    });
}

void SortGrid(ReminderTable& grid, int column, bool ascending, const TextOrder& order) {
    if (!sortedInPlace(grid, column, ascending, order)) {
        grid.reorderDataRows(sortedRows(grid, column, ascending, order));
    }
}
