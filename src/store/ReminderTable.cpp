/*
 * Keeps the reminder list as a grid of text cells, holding a row in a compact form while its
 * values fit and as strings otherwise. A compact row refers to its texts in a shared arena, to its
 * category by number and to its date as one packed number, from which the three date keys are
 * formatted when read. Row 0 is the header, kept apart; data rows count from 1. Sorting moves no
 * rows: m_order lists the stored index for each shown place, and while it is empty the rows are
 * shown as stored.
 */
#include "store/ReminderTable.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "dates/DateText.h"
#include "platform/LargePages.h"

namespace {

// The header and one data row, which is there even when the list is empty.
constexpr int MinimumRowCount = 2;
// The longest name or date text a compact row holds (its length is one byte).
constexpr std::size_t LongestCompactText = UCHAR_MAX;
constexpr std::size_t ColourCapacity = 2;
// Record numbers of up to nine digits are held as numbers.
constexpr long LargestCompactRecordNumber = 1000000000;
// The most categories whose rows are held compact.
constexpr std::uint32_t CompactCategories = std::uint32_t{1} << 22;
// Up to this many categories, a category is looked for among them one by one.
constexpr std::size_t FewCategories = 8;

// The cast keeps out the bytes of non-ASCII UTF-8 characters, 128 and above: where char is signed
// they would be negative and count as blank.
bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// Five bits for the day, four for the month, the rest for the year: 2024-03-15 becomes 2024 * 512
// + 3 * 32 + 15 = 1036399. Packed dates therefore compare as the dates do, and 0, which no real
// date gives, stands for no date.
std::uint32_t packedDate(const CalendarDate& date) {
    return static_cast<std::uint32_t>(date.year * 512 + date.month * 32 + date.day);
}

// The packed date of the last day of year 9999 fits the row's 23 bits.
static_assert(9999 * 512 + 12 * 32 + 31 < (1 << 23));

// For 1036399, dividing by 512 gives 2024, dividing by 32 and taking modulo 16 gives 3, and modulo
// 32 gives 15.
CalendarDate unpackedDate(std::uint32_t packed) {
    return {static_cast<int>(packed / 512), static_cast<int>(packed / 32 % 16),
            static_cast<int>(packed % 32)};
}

// Callers pass only date key columns, so the default is DayKey.
const char* keyPattern(int column) {
    switch (column) {
        case ReminderTable::MonthDayKey:
            return "mm-dd";
        case ReminderTable::FullDateKey:
            return "yyyy-mm-dd";
        default:
            return "dd";
    }
}

bool isDateKey(int column) {
    return column == ReminderTable::MonthDayKey || column == ReminderTable::FullDateKey ||
           column == ReminderTable::DayKey;
}

// The digits of a key shaped as its pattern ("yyyy-mm-dd", "mm-dd", "dd") as one number plus 1,
// 0 for an empty key; nothing for any other text.
std::optional<std::uint32_t> keyDigits(std::string_view key, std::string_view pattern) {
    if (key.empty()) {
        return 0u;
    }
    if (key.size() != pattern.size()) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (pattern[i] == '-') {
            if (key[i] != '-') {
                return std::nullopt;
            }
        } else if (key[i] >= '0' && key[i] <= '9') {
            number = number * 10 + static_cast<std::uint32_t>(key[i] - '0');
        } else {
            return std::nullopt;
        }
    }
    // The plus 1 keeps an empty key apart from one of zeros: "03-15" gives 316, "00-00" gives 1
    // and an empty key 0.
    return number + 1;
}

// A record number as the load writes it: decimal digits without a leading zero.
std::optional<std::int32_t> recordNumberOf(const std::string& text) {
    // A text such as "007" is refused because the number 7 would read back as "7". Nine digits at
    // most stay below the 32-bit limit, so stoi cannot overflow.
    if (text.empty() || text.size() > 9 || (text[0] == '0' && text.size() > 1) ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text);
}

}  // namespace

ReminderTable::ReminderTable() : m_rows(MinimumRowCount - 1) {
    clearCells();
}

// count includes the header and is raised to at least 2. A longer table gets its new rows at the
// end of the shown order as well.
void ReminderTable::setRowCount(int count) {
    const auto rows = static_cast<std::size_t>(std::max(count, MinimumRowCount) - 1);
    if (!m_order.empty()) {
        if (rows < m_rows.size()) {
            // The rows dropped are the last ones shown, wherever they are kept.
            storeRowsInShownOrder();
        } else {
            for (std::size_t added = m_rows.size(); added < rows; ++added) {
                m_order.push_back(static_cast<std::uint32_t>(added));
            }
        }
    }
    m_rows.resize(rows);
}

void ReminderTable::reserveRows(long count, std::size_t textBytes) {
    // count includes the header, which is not in m_rows.
    m_rows.reserve(static_cast<std::size_t>(std::max(count - 1, 0L)));
    // Follows the reserve, which settles where the rows' memory lies.
    adviseLargePages(m_rows.data(), m_rows.capacity() * sizeof(CompactRow));
    m_texts.reserve(textBytes);
}

// Row numbers count from 1 in the shown order. Row 0 wraps round to a huge index here and makes
// at() throw, so the header needs its own branch before this call.
ReminderTable::CompactRow& ReminderTable::dataRow(int row) {
    return m_rows.at(storedIndex(static_cast<std::size_t>(row) - 1));
}

const ReminderTable::CompactRow& ReminderTable::dataRow(int row) const {
    return m_rows.at(storedIndex(static_cast<std::size_t>(row) - 1));
}

std::size_t ReminderTable::storedIndex(std::size_t place) const {
    return m_order.empty() ? place : m_order.at(place);
}

void ReminderTable::storeRowsInShownOrder() {
    if (m_order.empty()) {
        return;
    }
    // Only the compact rows move. Their references into the arena and into m_textRows stay right,
    // as neither of those is reordered.
    std::vector<CompactRow> rows;
    rows.reserve(m_rows.size());
    for (const std::uint32_t index : m_order) {
        rows.push_back(m_rows[index]);
    }
    m_rows = std::move(rows);
    m_order = {};
}

std::string ReminderTable::cell(int column, int row) const {
    if (row == 0) {
        return m_header.at(column);
    }
    const CompactRow& data = dataRow(row);
    // For such a row, text is an index into m_textRows rather than a place in the arena.
    if (data.asTexts) {
        return m_textRows[data.text].at(column);
    }
    return compactCell(column, data);
}

// The arena holds a row's name, date text and colour text back to back: with a name of 5 bytes and
// a date text of 10, the date text starts at text + 5 and the colour at text + 15.
std::string ReminderTable::compactCell(int column, const CompactRow& row) const {
    switch (column) {
        case Name:
            return std::string(m_texts.text(row.text, row.nameLength));
        case DateText:
            return std::string(m_texts.text(row.text + row.nameLength, row.dateTextLength));
        case MonthDayKey:
        case FullDateKey:
        case DayKey:
            return row.date == 0 ? std::string()
                                 : formatDate(unpackedDate(row.date), keyPattern(column));
        case ColourIndex:
            return std::string(colourOf(row));
        case Category:
            return m_categories[row.category];
        case RecordNumber:
            return row.record < 0 ? std::string() : std::to_string(row.record);
        default:
            throw std::out_of_range("no such column");
    }
}

void ReminderTable::setCell(int column, int row, std::string text) {
    if (row == 0) {
        m_header.at(column) = std::move(text);
        return;
    }
    CompactRow& data = dataRow(row);
    // A value that does not fit turns the row into strings, and the row stays so until it is set
    // as a whole or the table is cleared.
    if (data.asTexts || !setCompactCell(data, column, text)) {
        textRow(data).at(column) = std::move(text);
    }
}

// Returns false, with the row unchanged, when the value does not fit the compact form. Changing
// the date text does not touch the date keys, which setDateKeys sets.
bool ReminderTable::setCompactCell(CompactRow& row, int column, const std::string& text) {
    switch (column) {
        case Name:
        case DateText: {
            if (text.size() > LongestCompactText) {
                return false;
            }
            const std::string_view name = m_texts.text(row.text, row.nameLength);
            const std::string_view date =
                m_texts.text(row.text + row.nameLength, row.dateTextLength);
            // All three texts are stored anew, even if one changes, since they have to lie side by
            // side.
            if (column == Name) {
                row = withTexts(row, text, date, colourOf(row));
            } else {
                row = withTexts(row, name, text, colourOf(row));
            }
            return true;
        }
        case ColourIndex:
            if (text.size() > ColourCapacity) {
                return false;
            }
            row = withTexts(row, m_texts.text(row.text, row.nameLength),
                            m_texts.text(row.text + row.nameLength, row.dateTextLength), text);
            return true;
        case Category: {
            const std::uint32_t number = categoryNumber(text);
            if (number >= CompactCategories) {
                return false;
            }
            row.category = number;
            return true;
        }
        case RecordNumber:
            if (text.empty()) {
                row.record = -1;
                return true;
            }
            if (const auto number = recordNumberOf(text)) {
                row.record = *number;
                return true;
            }
            return false;
        default:
            // A date key is held as the date: a text other than the date's own needs the texts.
            return isDateKey(column) && text == compactCell(column, row);
    }
}

ReminderTable::CompactRow ReminderTable::withTexts(CompactRow row, std::string_view name,
                                                   std::string_view dateText,
                                                   std::string_view colour) {
    // The old texts may lie in the arena's current block: they are copied before anything moves.
    row.text = m_texts.store(name, dateText, colour);
    // The callers have checked the sizes, so the casts to one byte lose nothing.
    row.nameLength = static_cast<std::uint8_t>(name.size());
    row.dateTextLength = static_cast<std::uint8_t>(dateText.size());
    row.colourLength = static_cast<std::uint8_t>(colour.size());
    return row;
}

std::string_view ReminderTable::colourOf(const CompactRow& row) const {
    return m_texts.text(row.text + row.nameLength + row.dateTextLength, row.colourLength);
}

// Gives the category's number, adding the category when it is new. Numbers run in order of first
// use and stay until clearCells, because rows hold them.
std::uint32_t ReminderTable::categoryNumber(std::string_view category) {
    // A list has a few categories as a rule: comparing with each costs less than a hash.
    if (m_categories.size() <= FewCategories) {
        const auto known = std::find(m_categories.begin(), m_categories.end(), category);
        if (known != m_categories.end()) {
            return static_cast<std::uint32_t>(known - m_categories.begin());
        }
    }
    // The map is filled from the first category on, so it is complete when the list grows past
    // FewCategories.
    const auto known = m_categoryNumbers.find(category);
    if (known != m_categoryNumbers.end()) {
        return known->second;
    }
    const auto number = static_cast<std::uint32_t>(m_categories.size());
    m_categories.emplace_back(category);
    m_categoryNumbers.emplace(m_categories.back(), number);
    return number;
}

// Moves the row's cells into m_textRows on the first call and returns them. The cells are read out
// before the row is reset, because compactCell still needs its offsets and numbers; afterwards
// text holds the index of the strings.
ReminderTable::Row& ReminderTable::textRow(CompactRow& row) {
    if (!row.asTexts) {
        Row cells;
        for (int column = 0; column < ColumnCount; ++column) {
            cells[column] = compactCell(column, row);
        }
        m_textRows.push_back(std::move(cells));
        row = CompactRow{};
        row.asTexts = 1;
        row.text = static_cast<std::uint32_t>(m_textRows.size() - 1);
    }
    return m_textRows[row.text];
}

ReminderTable::Row ReminderTable::row(int index) const {
    Row cells;
    for (int column = 0; column < ColumnCount; ++column) {
        cells[column] = cell(column, index);
    }
    return cells;
}

void ReminderTable::setRow(int index, const Row& cells) {
    if (index == 0) {
        m_header = cells;
        return;
    }
    // The row is started afresh, so that one held as strings can become compact again.
    dataRow(index) = CompactRow{};
    // Keys that are the date's own are kept as the date.
    const auto date = parseIsoDate(cells[FullDateKey]);
    // The date has to be set before the cells: setCell then finds "03-15" and "15" equal to the
    // keys of 2024-03-15, and the row stays compact. Against a row without a date they would
    // differ and force strings.
    if (date) {
        setDateKeys(index, date);
    }
    for (int column = 0; column < ColumnCount; ++column) {
        setCell(column, index, cells[column]);
    }
}

void ReminderTable::setReminder(int row, const Reminder& reminder) {
    fillReminder(dataRow(row), reminder);
}

void ReminderTable::addReminder(const Reminder& reminder) {
    // The new row is last both as stored and as shown, so an existing order takes its index too.
    m_rows.emplace_back();
    if (!m_order.empty()) {
        m_order.push_back(static_cast<std::uint32_t>(m_rows.size() - 1));
    }
    fillReminder(m_rows.back(), reminder);
}

// Replaces the whole row, whichever form it had. A reminder over any one of the limits is held as
// strings.
void ReminderTable::fillReminder(CompactRow& data, const Reminder& reminder) {
    const std::uint32_t category = categoryNumber(reminder.category);
    if (reminder.name.size() <= LongestCompactText &&
        reminder.dateText.size() <= LongestCompactText &&
        reminder.colourIndex.size() <= ColourCapacity && category < CompactCategories &&
        reminder.recordNumber < LargestCompactRecordNumber) {
        // Made whole before it is stored: a row's fields share words, and setting them one by
        // one in the table would read back each word just written, in pieces that stall.
        CompactRow row;
        // Any negative number becomes -1, which reads as an empty cell.
        row.record = static_cast<std::int32_t>(std::max(reminder.recordNumber, -1L));
        row.date = reminder.date ? packedDate(*reminder.date) : 0;
        row.category = category;
        data = withTexts(row, reminder.name, reminder.dateText, reminder.colourIndex);
        return;
    }
    data = CompactRow{};
    // textRow sets asTexts, so the setDateKeys below writes the keys into the strings.
    Row& cells = textRow(data);
    cells[Name] = reminder.name;
    cells[DateText] = reminder.dateText;
    cells[ColourIndex] = reminder.colourIndex;
    cells[Category] = reminder.category;
    cells[RecordNumber] =
        reminder.recordNumber < 0 ? std::string() : std::to_string(reminder.recordNumber);
    setDateKeys(data, reminder.date);
}

void ReminderTable::setDateKeys(int row, const std::optional<CalendarDate>& date) {
    setDateKeys(dataRow(row), date);
}

// A compact row needs only the packed date, while a row of strings gets its three keys written
// out. Without a date all three read as empty.
void ReminderTable::setDateKeys(CompactRow& data, const std::optional<CalendarDate>& date) {
    if (!data.asTexts) {
        data.date = date ? packedDate(*date) : 0;
        return;
    }
    for (const int column : {FullDateKey, MonthDayKey, DayKey}) {
        m_textRows[data.text][column] = date ? formatDate(*date, keyPattern(column)) : "";
    }
}

// order[place] is the number of the row, in the order shown now, that comes to that place. The
// caller has to name each data row once.
void ReminderTable::reorderDataRows(const std::vector<int>& order) {
    if (order.size() != m_rows.size()) {
        throw std::invalid_argument("an order has to name every data row");
    }
    std::vector<std::uint32_t> stored(order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const auto row = static_cast<std::size_t>(order[place]);
        if (row == 0 || row > m_rows.size()) {
            throw std::out_of_range("no such data row");
        }
        // Goes through the present order: with stored rows 2, 0, 1 shown, the order 3, 1, 2 gives
        // 1, 2, 0. The result is built aside because storedIndex still reads m_order, and a throw
        // leaves the old order as it was.
        stored[place] = static_cast<std::uint32_t>(storedIndex(row - 1));
    }
    m_order = std::move(stored);
}

// Empties the cells but keeps the row count. Rows, texts and categories are cleared together,
// since a row left over would refer to texts or a category number that are gone.
void ReminderTable::clearCells() {
    m_header = Row{};
    std::fill(m_rows.begin(), m_rows.end(), CompactRow{});
    m_order = {};
    m_texts.clear();
    m_textRows.clear();
    m_categoryNumbers.clear();
    // Number 0 goes to the empty category, ahead of any other.
    m_categories.assign(1, std::string());
    m_categoryNumbers.emplace(std::string(), 0);
}

// The header does not count: a table whose single data row has nothing but empty cells is empty.
bool ReminderTable::isEmpty() const {
    if (rowCount() != 2) {
        return false;
    }
    const Row cells = row(1);
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& text) { return text.empty(); });
}

std::string_view ReminderTable::name(int row) const {
    return nameOf(dataRow(row));
}

// The view points into the arena or into the row's strings, so it is for use before the table
// changes next.
std::string_view ReminderTable::nameOf(const CompactRow& row) const {
    if (row.asTexts) {
        return m_textRows[row.text][Name];
    }
    return m_texts.text(row.text, row.nameLength);
}

// The inverse of m_order: stored rows 2, 0, 1 shown in that order give 2, 3, 1, the shown row
// number of each stored row. The result is empty while the rows are shown as stored.
std::vector<int> ReminderTable::shownRows() const {
    std::vector<int> rows(m_order.size());
    for (std::size_t place = 0; place < m_order.size(); ++place) {
        rows[m_order[place]] = static_cast<int>(place) + 1;
    }
    return rows;
}

// Gives both forms of a row the same numbers: for 2024-03-15 the full key is 20240316, the
// month-day key 316 and the day key 16, and 0 means an empty key.
std::optional<std::uint32_t> ReminderTable::dateKeyNumber(int column, int row) const {
    if (!isDateKey(column)) {
        return std::nullopt;
    }
    const CompactRow& data = dataRow(row);
    if (data.asTexts) {
        return keyDigits(m_textRows[data.text][column], keyPattern(column));
    }
    if (data.date == 0) {
        return 0u;
    }
    const CalendarDate date = unpackedDate(data.date);
    switch (column) {
        case FullDateKey:
            return static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day + 1);
        case MonthDayKey:
            return static_cast<std::uint32_t>(date.month * 100 + date.day + 1);
        default:
            return static_cast<std::uint32_t>(date.day + 1);
    }
}

namespace {

// Keys with at most this many values sort by counting; wider ones (the full date) by comparison.
constexpr std::uint32_t CountedKeyLimit = 1U << 16;

// The rows' indexes sorted by a key below keyLimit, rows of equal keys in the order shown
// (storedIndex gives the index of the row shown at a place). A counting pass is linear, where a
// comparison sort of a long list is not.
template <typename Rows, typename StoredIndex, typename Key>
std::vector<std::uint32_t> countedOrder(const Rows& rows, const StoredIndex& storedIndex,
                                        std::uint32_t keyLimit, const Key& key, bool ascending) {
    // A descending sort mirrors the key instead of reversing the result, so rows of equal keys
    // keep their shown order in both directions.
    const auto rank = [&](const auto& row) {
        return ascending ? key(row) : keyLimit - 1 - key(row);
    };
    // Counts go one slot up, so that after the running sum next[r] is the first place for rank r.
    // Keys 1, 0, 1 below a limit of 2 give 0, 1, 3, and the rows come out as 1, 0, 2.
    std::vector<std::size_t> next(std::size_t{keyLimit} + 1, 0);
    for (const auto& row : rows) {
        ++next[rank(row) + 1];
    }
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::vector<std::uint32_t> order(rows.size());
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const std::size_t index = storedIndex(place);
        order[next[rank(rows[index])]++] = static_cast<std::uint32_t>(index);
    }
    return order;
}

}  // namespace

// Sorts by a date key or by the category's rank, with categoryRanks indexed by category number;
// rows of equal keys follow in record order, in either direction. Returns false with nothing
// changed when a row is held as strings, as such a row has no packed numbers to compare.
bool ReminderTable::sortByNumbers(int column, const std::vector<std::uint32_t>& categoryRanks,
                                  bool ascending) {
    if (std::any_of(m_rows.begin(), m_rows.end(),
                    [](const CompactRow& row) { return row.asTexts; })) {
        return false;
    }
    // The packed date orders as the full key; its low bits as the month-day and the day keys.
    const auto key = [&](const CompactRow& row) -> std::uint32_t {
        switch (column) {
            case FullDateKey:
                return row.date;
            case MonthDayKey:
                return row.date % 512;
            case DayKey:
                return row.date % 32;
            default:
                return categoryRanks.at(row.category);
        }
    };
    // The limit is one above the highest key. The full date gets a limit too wide for counting,
    // which sends it to the comparison sort; so does a category sort without ranks.
    const std::uint32_t keyLimit =
        column == MonthDayKey ? 512
        : column == DayKey    ? 32
        : column == Category && !categoryRanks.empty()
            ? *std::max_element(categoryRanks.begin(), categoryRanks.end()) + 1
            : CountedKeyLimit + 1;
    const auto stored = [this](std::size_t place) { return storedIndex(place); };
    // Counting leaves equal keys in their shown order, which is record order only when the rows
    // are shown by rising record number. Otherwise, as after a sort that mixed them, the
    // comparison sort settles ties by the record number itself.
    bool inRecordOrder = true;
    for (std::size_t place = 1; place < m_rows.size() && inRecordOrder; ++place) {
        inRecordOrder = m_rows[stored(place)].record >= m_rows[stored(place - 1)].record;
    }
    if (inRecordOrder && keyLimit <= CountedKeyLimit) {
        m_order = countedOrder(m_rows, stored, keyLimit, key, ascending);
        return true;
    }
    std::vector<std::uint32_t> order(m_rows.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        order[place] = static_cast<std::uint32_t>(stored(place));
    }
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t keyA = key(m_rows[a]);
        const std::uint32_t keyB = key(m_rows[b]);
        if (keyA != keyB) {
            return ascending ? keyA < keyB : keyB < keyA;
        }
        return m_rows[a].record < m_rows[b].record;
    });
    m_order = std::move(order);
    return true;
}

// Gives the number that indexes categoryRanks in sortByNumbers; a row held as strings has none.
std::optional<std::uint32_t> ReminderTable::categoryIndex(int row) const {
    const CompactRow& data = dataRow(row);
    return data.asTexts ? std::nullopt : std::optional(static_cast<std::uint32_t>(data.category));
}

// For a text of blanks alone, first is the end and last the beginning, so the result is empty.
// Blanks inside the text stay.
std::string trimmed(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isBlankOrControl);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}
