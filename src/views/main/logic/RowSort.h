#pragma once

#include <functional>
#include <string>
#include <vector>

#include "store/ReminderTable.h"

// Compares two key texts: less than 0, 0 or greater than 0.
using KeyCompare = std::function<int(const std::string&, const std::string&)>;

// Orders rows[lo..hi] (row numbers of the table) by the text of one column, ascending or
// descending, with a random pivot. Rows with equal keys come out in no defined order. Reads the
// table, never writes it.
void QuickSortRows(const ReminderTable& grid, std::vector<int>& rows, int lo, int hi, int column,
                   bool ascending, const KeyCompare& compare);

// Sorts the data rows (1 and up) of the table in place by one column.
void SortGrid(ReminderTable& grid, int column, bool ascending, const KeyCompare& compare);
