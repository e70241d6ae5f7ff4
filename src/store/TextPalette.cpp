#include "store/TextPalette.h"

const std::array<std::uint32_t, PaletteSize>& textPalette() {
    static constexpr std::array<std::uint32_t, PaletteSize> palette{
        0x000000,                // black
        0x000080,                // maroon
        0x008000,                // green
        0x008080,                // olive
        0x800000,                // navy
        0x800080,                // purple
        0x808000,                // teal
        0x808080,                // grey
        0xC0C0C0,                // silver
        0x0000FF,                // red
        0x00FF00,                // lime
        0x00FFFF,                // yellow
        0xFF0000,                // blue
        0xFF00FF,                // fuchsia
        0xFFFF00,                // aqua
        0xC0C0C0,                // light grey
        0x808080,                // dark grey
        0xFFFFFF,                // white
        SystemWindowTextColour,  // the desktop scheme's window text
    };
    return palette;
}
