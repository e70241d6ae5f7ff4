#include "views/dialogs/UnselectedLineEdit.h"

// A selection the user made before the focus left stays; only the one made by the focus goes.
void UnselectedLineEdit::focusInEvent(QFocusEvent* event) {
    const bool selectedBefore = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!selectedBefore) {
        deselect();
    }
}
