#pragma once

#include "platform/VirtualKeyCodes.h"

class QKeyEvent;

namespace virtualKeys {

// A key event as its virtual-key code: keypad plus, the plus-equals key of the main keyboard,
// Enter of both keyboards, letters as their capital's code; 0 when the program has no code for it.
int fromKeyEvent(const QKeyEvent& event);

}  // namespace virtualKeys
