#include "views/dialogs/TFormAbout.h"

TFormAbout::TFormAbout(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("FormAbout"));
}
