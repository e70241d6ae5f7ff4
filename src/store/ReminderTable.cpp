#include "store/ReminderTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int MinimumRowCount = 2;

bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

ReminderTable::ReminderTable() : m_rows(MinimumRowCount) {}

void ReminderTable::setRowCount(int count) {
    m_rows.resize(static_cast<std::size_t>(std::max(count, MinimumRowCount)));
}

void ReminderTable::reserveRows(long count) {
    m_rows.reserve(static_cast<std::size_t>(std::max(count, 0L)));
}

void ReminderTable::setCell(int column, int row, std::string text) {
    m_rows.at(row).at(column) = std::move(text);
}

void ReminderTable::setRow(int index, Row cells) {
    m_rows.at(index) = std::move(cells);
}

void ReminderTable::reorderDataRows(const std::vector<int>& order) {
    // Each cycle of the permutation is walked once: the first row of the cycle is lifted out,
    // every place then takes the row that belongs there, and the lifted row fills the last gap.
    std::vector<bool> placed(order.size(), false);
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) {
            continue;
        }
        Row lifted = std::move(m_rows.at(start + 1));
        std::size_t gap = start;
        while (true) {
            placed[gap] = true;
            const std::size_t source = static_cast<std::size_t>(order.at(gap)) - 1;
            if (source == start || placed[source]) {
                break;
            }
            m_rows.at(gap + 1) = std::move(m_rows.at(source + 1));
            gap = source;
        }
        m_rows.at(gap + 1) = std::move(lifted);
    }
}

void ReminderTable::clearCells() {
    for (Row& row : m_rows) {
        row.fill(std::string());
    }
}

bool ReminderTable::isEmpty() const {
    return trimmed(cell(Name, 1)).empty();
}

std::string trimmed(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isBlankOrControl);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}
