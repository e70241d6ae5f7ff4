/*
 * Reduces a Qt key event to one virtual-key code, testing the plus keys and the letter range
 * before the switch over single keys.
 */
#include "platform/desktop/VirtualKeys.h"

#include <QKeyEvent>

namespace virtualKeys {

int fromKeyEvent(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Must come before the next test, which takes Key_Plus from either keyboard.
    if (key == Qt::Key_Plus && keypad) {
        return KeypadPlus;
    }
    // The main keyboard's plus-equals key gives "=" unshifted and "+" shifted.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
        return PlusEquals;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt numbers the letter keys in sequence, so Key_C gives 'A' + 2, which is 'C'.
        return 'A' + (key - Qt::Key_A);
    }
    switch (key) {
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab.
        case Qt::Key_Backtab:
            return Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Enter;
        case Qt::Key_Alt:
            return Alt;
        case Qt::Key_Insert:
            return Insert;
        case Qt::Key_Delete:
            return Delete;
        case Qt::Key_F1:
            return F1;
        default:
            return 0;
    }
}

}  // namespace virtualKeys
