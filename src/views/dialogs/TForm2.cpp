#include "views/dialogs/TForm2.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/desktop/DesignFont.h"

namespace {

constexpr QPoint DesignPosition(299, 329);

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("   *.wav file to play on alarm ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(designFont());
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 8, 185, 18);
    Button_ok = new QPushButton(QStringLiteral("ok"), this);
    Button_ok->setGeometry(200, 9, 49, 17);
    Button_ok->setAutoDefault(false);
    Button_ok->setDefault(false);
    connect(Button_ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
    move(DesignPosition);
    FormCreate();
}

void TForm2::FormCreate() {
    setFixedSize(Button_ok->x() + Button_ok->width() + 8, Button_ok->y() + Button_ok->height() + 7);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow() {
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->deselect();
}

void TForm2::Button_okClick() {
    accept();
}

// Enter and Escape do not close the prompt; Enter clicks "ok" only when it has the focus.
void TForm2::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Button_ok->hasFocus()) {
        Button_ok->click();
    }
    if (enter || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
