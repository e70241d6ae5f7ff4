#pragma once

// What was clicked in the grid and how the table was last sorted.
struct SortState {
    // The column the table was last sorted by (or is about to be, by a header click).
    int SortColumn = 2;
    // The date key last chosen from a sort menu; a click on the "Date" header sorts by it.
    int MenuSortColumn = 2;
    // The cell under the last mouse-down in the grid; -1, -1 when it was on no cell.
    int ClickedColumn = 0;
    int ClickedRow = 0;
    // The grid's tag: the direction of the next sort, 1 ascending, 0 descending.
    int Tag = 0;
};
