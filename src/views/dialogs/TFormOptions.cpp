#include "views/dialogs/TFormOptions.h"

TFormOptions::TFormOptions(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("FormOptions"));
    move(288, 146);
}
