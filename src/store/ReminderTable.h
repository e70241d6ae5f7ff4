#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dates/CalendarDate.h"
#include "store/TextArena.h"

// The reminder table: 8 string columns, row 0 the header, rows 1 and up one reminder each.
// It always has at least one data row; an empty table is one data row of empty cells.
//
// A list can hold a million reminders, so a row is not kept as eight strings: its name and date
// text lie in one arena, the date as numbers from which the three date keys are written when asked
// for, the category as an index into the list's categories, the colour index and the record
// number as themselves. A row whose cells were given texts that this form cannot hold (keys that
// are not the date's, say) keeps its eight texts as they are given.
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

    // A reminder as a load reads it; the date keys are the date's, none without a date, and the
    // record number is left empty while it is negative.
    struct Reminder {
        std::string_view name;
        std::string_view dateText;
        std::string_view colourIndex;
        std::string_view category;
        std::optional<CalendarDate> date;
        long recordNumber = -1;
    };

    ReminderTable();

    int rowCount() const { return static_cast<int>(m_rows.size()) + 1; }
    // Grows with empty rows or drops rows at the end; never below 2.
    void setRowCount(int count);
    // Makes room at once for count rows and for their texts, of about textBytes in all, so that
    // growing up to count moves no row.
    void reserveRows(long count, std::size_t textBytes);
    std::string cell(int column, int row) const;
    void setCell(int column, int row, std::string text);
    Row row(int index) const;
    void setRow(int index, const Row& cells);
    // Fills a data row with a reminder.
    void setReminder(int row, const Reminder& reminder);
    // Adds a data row after the last one and fills it with a reminder.
    void addReminder(const Reminder& reminder);
    // The date keys of a data row (columns 3, 2, 4) written from a date, or emptied.
    void setDateKeys(int row, const std::optional<CalendarDate>& date);
    // Puts the data rows in a new order: data row k + 1 takes the row numbered order[k]. order
    // holds every data row number once.
    void reorderDataRows(const std::vector<int>& order);
    // Empties every cell of every row, header included.
    void clearCells();
    // True when the table holds no reminder: its one data row has no cell filled. A reminder
    // whose name is empty or blank is a reminder like any other.
    bool isEmpty() const;

    // For a fast sort. The name of a data row, valid until the table changes.
    std::string_view name(int row) const;
    // Calls visit(row, name) for every data row, in the order the rows are kept rather than the
    // order they are shown in: the names then lie one after another in memory, and reading a
    // long sorted list's names this way is several times faster than row by row.
    template <typename Visit>
    void visitNames(const Visit& visit) const;
    // A number for a date key cell (columns 2 to 4) that orders as the cell's texts compare
    // byte by byte, 0 for an empty cell; nothing when the cell is not a key of digits.
    std::optional<std::uint32_t> dateKeyNumber(int column, int row) const;
    // The category of a data row as an index into categories(); nothing for a row kept as texts.
    std::optional<std::uint32_t> categoryIndex(int row) const;
    const std::vector<std::string>& categories() const { return m_categories; }
    // Sorts the data rows in place by a date key column, or by the category with a rank for each
    // of categories(), ascending or descending; rows of equal keys come in the order of their
    // record numbers. Nothing changes, and the result is false, when a row is kept as texts.
    bool sortByNumbers(int column, const std::vector<std::uint32_t>& categoryRanks, bool ascending);

private:
    // 16 bytes: a million rows take 16 MB before their texts (and 4 MB for their order, once
    // sorted).
    struct CompactRow {
        std::uint32_t text = 0;    // arena offset of the name, then the date text and the colour;
                                   // for a row kept as texts, its index into m_textRows
        std::int32_t record = -1;  // the record number; negative for an empty cell
        std::uint64_t date : 23 = 0;      // year * 512 + month * 32 + day; 0 for no date keys
        std::uint64_t category : 22 = 0;  // index into m_categories
        std::uint64_t nameLength : 8 = 0;
        std::uint64_t dateTextLength : 8 = 0;
        std::uint64_t colourLength : 2 = 0;
        std::uint64_t asTexts : 1 = 0;
    };
    static_assert(sizeof(CompactRow) == 16);

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    CompactRow& dataRow(int row);
    const CompactRow& dataRow(int row) const;
    std::string_view nameOf(const CompactRow& row) const;
    void fillReminder(CompactRow& data, const Reminder& reminder);
    void setDateKeys(CompactRow& data, const std::optional<CalendarDate>& date);
    // The data row number each row in m_rows is shown at; none while they are shown as kept.
    std::vector<int> shownRows() const;
    // Where the data row shown at place (counted from 0) is kept in m_rows.
    std::size_t storedIndex(std::size_t place) const;
    // Moves the rows into the order they are shown in, which then needs no m_order.
    void storeRowsInShownOrder();
    std::string compactCell(int column, const CompactRow& row) const;
    // Whether the compact form takes this text for this column; writes it there when it does.
    bool setCompactCell(CompactRow& row, int column, const std::string& text);
    // The row with its name, date text and colour index stored, which have to fit the compact
    // form. (Taken and given back by value, so that its fields are set in registers.)
    CompactRow withTexts(CompactRow row, std::string_view name, std::string_view dateText,
                         std::string_view colour);
    std::string_view colourOf(const CompactRow& row) const;
    std::uint32_t categoryNumber(std::string_view category);
    // Turns a row into texts, for a cell the compact form cannot hold.
    Row& textRow(CompactRow& row);

    Row m_header;
    std::vector<CompactRow> m_rows;  // the data rows, in the order they were added
    // Data row k + 1 is m_rows[m_order[k]]; empty while the rows are kept in the order they are
    // shown in. A sort writes this order, so that no row moves: moving a million rows to the
    // places of a sorted order takes a memory access that waits on the one before for each row.
    std::vector<std::uint32_t> m_order;
    TextArena m_texts;
    std::vector<std::string> m_categories;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> m_categoryNumbers;
    std::vector<Row> m_textRows;
};

template <typename Visit>
void ReminderTable::visitNames(const Visit& visit) const {
    const std::vector<int> rows = shownRows();
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        visit(rows.empty() ? static_cast<int>(index) + 1 : rows[index], nameOf(m_rows[index]));
    }
}

// Text with leading and trailing blanks and control characters removed.
std::string trimmed(const std::string& text);
