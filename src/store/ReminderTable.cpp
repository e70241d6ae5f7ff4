#include "store/ReminderTable.h"

#include <algorithm>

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

void ReminderTable::setCell(int column, int row, std::string text) {
    m_rows.at(row).at(column) = std::move(text);
}

void ReminderTable::setRow(int index, Row cells) {
    m_rows.at(index) = std::move(cells);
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
