#pragma once

#include <string>
#include <vector>

#include "store/ReminderTable.h"
#include "text/TextOrder.h"

// The collation keys of one column, by row number (row 0, the header, has none).
using SortKeys = std::vector<std::string>;

// From this many data rows on, a sort makes each cell's key once and compares the keys; below
// it, comparing the texts themselves costs less than making every key.
constexpr int KeyedSortMinimumRows = 16384;

// Orders rows[lo..hi] (row numbers) by their keys, ascending or descending. Rows with equal keys
// come out in no defined order.
void QuickSortRows(const SortKeys& keys, std::vector<int>& rows, int lo, int hi, bool ascending);

// Sorts the data rows (1 and up) of the table in place by one column in the given order. The
// rows are moved into their new places, not copied.
void SortGrid(ReminderTable& grid, int column, bool ascending, const TextOrder& order);
