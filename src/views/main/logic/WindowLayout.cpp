#include "views/main/logic/WindowLayout.h"

#include <algorithm>

namespace layout {

namespace {

// Below this grid width the date column narrows by a pixel for every 30 pixels less.
constexpr int DateColumnBaseGridWidth = 229;
constexpr int DateColumnWidthStep = 30;
// Above this grid width there is room to show the category column.
constexpr int CategoryColumnMinGridWidth = 330;
// The filter box starts this far from the window's left edge and keeps a small margin.
constexpr int FilterBoxOffset = 193;
// Room left beside the columns for the grid's lines.
constexpr int GridLineAllowance = 5;
constexpr int MinTrackingWidthBase = 198;
constexpr int MaxTrackingWidthBase = 460;
constexpr int SmallestCoordinate = -32768;
constexpr int LargestCoordinate = 32767;

}  // namespace

int dateColumnWidth(int gridWidth) {
    return (gridWidth - DateColumnBaseGridWidth) / DateColumnWidthStep + DateColumnStart;
}

int categoryColumnWidth(int gridWidth) {
    return gridWidth > CategoryColumnMinGridWidth ? CategoryColumnWidth : 0;
}

int filterBoxWidth(int clientWidth) {
    return std::max(0, clientWidth - FilterBoxOffset);
}

int gridHeight(int clientHeight, int borderHeight) {
    return std::max(0, clientHeight - borderHeight - ToolbarHeight);
}

int nameColumnWidth(int clientWidth, int dateWidth, int categoryWidth, bool scrollBarShown,
                    int scrollBarWidth) {
    const int width = clientWidth - dateWidth - categoryWidth - GridLineAllowance;
    return scrollBarShown ? width - scrollBarWidth : width;
}

SizeLimits sizeLimits(int borderHeight, int captionHeight, int screenHeight) {
    return SizeLimits{
        .minWidth = MinTrackingWidthBase + 2 * borderHeight,
        .minHeight = captionHeight,
        .maxWidth = MaxTrackingWidthBase + 4 * borderHeight,
        .maxHeight = screenHeight,
    };
}

int clampStoredCoordinate(int coordinate) {
    return std::clamp(coordinate, SmallestCoordinate, LargestCoordinate);
}

}  // namespace layout
