#pragma once

// The main window's layout rules: column widths, grid and filter box sizes, size limits.
namespace layout {

inline constexpr int ToolbarHeight = 26;
inline constexpr int RowHeight = 14;
inline constexpr int NameColumnStart = 168;
inline constexpr int DateColumnStart = 61;
inline constexpr int CategoryColumnWidth = 60;
inline constexpr int HiddenColumn = -1;
// The count label's design text, shown while the list is empty.
inline constexpr const char* EmptyItemCount = "0000";

// (gridWidth - 229) div 30 + 61, truncating toward zero.
int dateColumnWidth(int gridWidth);
// 60 above 330 pixels, else 0.
int categoryColumnWidth(int gridWidth);
// The filter box: clientWidth - 193, never below 0.
int filterBoxWidth(int clientWidth);
// The grid: clientHeight - border - toolbar, never below 0.
int gridHeight(int clientHeight, int borderHeight);
// clientWidth - date - category - 5, minus the scroll bar when not all rows fit.
int nameColumnWidth(int clientWidth, int dateWidth, int categoryWidth, bool scrollBarShown,
                    int scrollBarWidth);

struct SizeLimits {
    int minWidth;
    int minHeight;
    int maxWidth;
    int maxHeight;
};
SizeLimits sizeLimits(int borderHeight, int captionHeight, int screenHeight);

// A stored window coordinate within the window system's range (16-bit, as X11 has it). Within it
// a position is applied as stored, also far outside the screen.
int clampStoredCoordinate(int coordinate);

}  // namespace layout
