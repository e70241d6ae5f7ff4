/*
 * Claims Enter and Escape even when no click follows, so TForm2 does not pass them to QDialog,
 * where Escape would reject.
 */
#include "views/dialogs/DialogKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

bool handleEnterAndEscape(QKeyEvent& event, QAbstractButton& button) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter && event.key() != Qt::Key_Escape) {
        return false;
    }
    if (enter && button.hasFocus()) {
        button.click();
    }
    event.accept();
    return true;
}
