#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/ReminderTable.h"

// The collation key of a cell text: two keys compare byte by byte as their texts are ordered.
using CollationKeyOf = std::function<std::string(const std::string&)>;

// The collation keys of one column, by row number (row 0, the header, has none).
using SortKeys = std::vector<std::string>;

// Orders rows[lo..hi] (row numbers) by their keys, ascending or descending, with a random pivot.
// Rows with equal keys come out in no defined order.
void QuickSortRows(const SortKeys& keys, std::vector<int>& rows, int lo, int hi, bool ascending);

// Sorts the data rows (1 and up) of the table in place by one column. Each cell's key is made
// once, and the rows are moved into their new places, not copied.
void SortGrid(ReminderTable& grid, int column, bool ascending, const CollationKeyOf& keyOf);
