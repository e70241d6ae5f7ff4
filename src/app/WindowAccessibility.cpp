/*
 * Gives the main window's controls their names, then those of each other window that exists. Form1
 * is used without a null test, so it must be created first.
 */
#include "app/WindowAccessibility.h"

#include "app/Windows.h"
#include "views/dialogs/DialogAccessibility.h"
#include "views/main/MainWindowAccessibility.h"

void nameWindowControls() {
    nameMainWindowControls(*Form1);
    if (Form2 != nullptr) {
        namePromptControls(*Form2);
    }
    if (FormOptions != nullptr) {
        nameOptionsControls(*FormOptions);
    }
    if (FormAddItem != nullptr) {
        nameAddItemControls(*FormAddItem);
    }
}
