#pragma once

#include <array>
#include <cstdint>

// The 19 text colours of reminders, 0x00BBGGRR. Entry 18 is not a fixed colour but the system's
// window-text colour.
inline constexpr int PaletteSize = 19;
inline constexpr int DefaultColourIndex = 18;
inline constexpr std::uint32_t SystemWindowTextColour = 0xFF000008u;

const std::array<std::uint32_t, PaletteSize>& textPalette();
