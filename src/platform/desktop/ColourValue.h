#pragma once

#include <QColor>
#include <cstdint>

// A colour value laid out 0x00BBGGRR (red in the low byte) as Qt's colour.
inline QColor colourOfValue(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
