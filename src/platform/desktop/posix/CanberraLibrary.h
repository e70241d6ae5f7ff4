#pragma once

#include <canberra.h>

// The functions of libcanberra, the desktop's sound-theme library, that the program calls. The
// library is loaded when first asked for, not at start: it brings the sound system's libraries
// with it, and most starts play no sound.
struct CanberraLibrary {
    decltype(ca_context_create)* create = nullptr;
    decltype(ca_context_destroy)* destroy = nullptr;
    decltype(ca_context_cancel)* cancel = nullptr;
    decltype(ca_context_play)* play = nullptr;
};

// The library, loaded at the first call and kept until the process ends; nothing when it or one
// of its functions cannot be found (the program then plays no sound).
const CanberraLibrary* canberraLibrary();
