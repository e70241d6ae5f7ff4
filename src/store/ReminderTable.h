#pragma once

#include <array>
#include <string>
#include <vector>

// The reminder table: 8 string columns, row 0 the header, rows 1 and up one reminder each.
// It always has at least one data row; an empty table is one data row of empty cells.
class ReminderTable {
public:
    enum Column {
        Name = 0,
        DateText = 1,
        MonthDayKey = 2,
        FullDateKey = 3,
        DayKey = 4,
        ColourIndex = 5,
        Category = 6,
        RecordNumber = 7,
    };
    static constexpr int ColumnCount = 8;
    using Row = std::array<std::string, ColumnCount>;

    ReminderTable();

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Grows with empty rows or drops rows at the end; never below 2.
    void setRowCount(int count);
    // Makes room for count rows at once, so that growing up to count moves no row.
    void reserveRows(long count);
    const std::string& cell(int column, int row) const { return m_rows.at(row).at(column); }
    void setCell(int column, int row, std::string text);
    const Row& row(int index) const { return m_rows.at(index); }
    void setRow(int index, Row cells);
    // Puts the data rows in a new order: data row k + 1 takes the row numbered order[k]. order
    // holds every data row number once. Rows are moved, not copied.
    void reorderDataRows(const std::vector<int>& order);
    // Empties every cell of every row, header included.
    void clearCells();
    // True when row 1's name, trimmed of blanks and control characters, is empty.
    bool isEmpty() const;

private:
    std::vector<Row> m_rows;
};

// Text with leading and trailing blanks and control characters removed.
std::string trimmed(const std::string& text);
