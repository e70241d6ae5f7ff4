/*
 * Builds a fixed-size prompt with one field and one button and reuses it for one question after
 * another. Ask sets caption and text, runs the dialog modally and reads the field afterwards; its
 * return value does not tell "ok" from the close box. Key presses pass through
 * handleEnterAndEscape before QDialog sees them.
 */
#include "views/dialogs/TForm2.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/desktop/ButtonRepaint.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/TextFit.h"
#include "platform/desktop/VirtualKeys.h"
#include "views/dialogs/DialogKeys.h"
#include "views/dialogs/UnselectedLineEdit.h"

namespace {

constexpr QPoint DesignPosition(299, 329);

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("   *.wav file to play on alarm ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(designFont());
    Edit1 = new UnselectedLineEdit(this);
    Edit1->setGeometry(8, 8, 185, 18);
    Button_ok = new QPushButton(tr("ok"), this);
    Button_ok->setGeometry(200, 9, 49, 17);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the field
    // could then click "ok".
    Button_ok->setAutoDefault(false);
    Button_ok->setDefault(false);
    connect(Button_ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
    move(DesignPosition);
    FormCreate();
    fitControlsToText(*this);
}

void TForm2::FormCreate() {
    // The size follows from the button, which must be placed first: 200 + 49 + 8 gives a width of
    // 257, and 9 + 17 + 7 a height of 33.
    setFixedSize(Button_ok->x() + Button_ok->width() + 8, Button_ok->y() + Button_ok->height() + 7);
}

std::string TForm2::Ask(const std::string& question, const std::string& proposed) {
    setWindowTitle(QString::fromStdString(question));
    Edit1->setAccessibleName(windowTitle().trimmed());
    Edit1->setText(QString::fromStdString(proposed));
    modalRunner().run(*this);
    return Edit1->text().toStdString();
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow() {
    // Needed at each showing, because the button may still hold the focus from the click that
    // closed the prompt before.
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm2::Button_okClick() {
    accept();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    if (!handleEnterAndEscape(*event, *Button_ok)) {
        QDialog::keyPressEvent(event);
    }
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
    RepaintButtonControls(this, virtualKeys::fromKeyEvent(*event));
    QDialog::keyReleaseEvent(event);
}
