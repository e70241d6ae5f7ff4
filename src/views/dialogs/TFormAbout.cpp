/*
 * Builds the fixed-size About box in code and routes the clicks made on it. The constructor
 * creates the labels at fixed coordinates, then sizes the window from two of them and fits the
 * controls to their text. Mouse releases on the picture and the labels go through eventFilter,
 * which opens a link, closes the box or does nothing; releases on the bare background arrive in
 * mouseReleaseEvent.
 */
#include "views/dialogs/TFormAbout.h"

#include <QLabel>
#include <QMouseEvent>
#include <string>

#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ProgramIcon.h"
#include "platform/desktop/TextFit.h"
#include "views/dialogs/AboutLinks.h"

TFormAbout::TFormAbout(const std::string& version, QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr(" About..."));
    // The font comes before buildDesign, which derives the bold and the 13-pixel font from it.
    // FormCreate comes last because it measures finished labels and replaces the caption set
    // above.
    setFont(designFont());
    buildDesign();
    FormCreate(version);
}

void TFormAbout::buildDesign() {
    Image1 = new QLabel(this);
    Image1->setGeometry(3, -5, 73, 57);
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);

    Label2 = label({132, 7, 73, 13}, tr("FreeWare by"));
    QFont bold = font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label1 = label({133, 23, 8, 16}, QString::fromUtf8(aboutLinks::CreditSign));
    QFont sign = font();
    sign.setPixelSize(13);
    Label1->setFont(sign);
    Label3 = label({148, 23, 55, 13}, QString::fromUtf8(aboutLinks::MakerName));
    Label4 = label({4, 44, 201, 13}, tr("if you like this program, send me a e-mail to"));
    Label7 = link({45, 57, 122, 13}, QString::fromUtf8(aboutLinks::MailAddress));
    Label5 = label({3, 73, 113, 13}, tr("or help development, by"));
    Label8 = link({117, 73, 47, 13}, tr(" donating "));
    Label6 = label({165, 73, 41, 13}, tr("a few $$"));
    Label9 = label({3, 89, 153, 13}, tr("check my other freeware here: <"));
    Label10 = link({157, 89, 41, 13}, tr("freeware"));
    Label11 = label({200, 89, 9, 13}, QStringLiteral("> "));
    for (QLabel* black : {Label1, Label2}) {
        black->setStyleSheet(QStringLiteral("color: black"));
    }
}

// The labels size themselves to their text when the window is fitted to its font.
QLabel* TFormAbout::label(const QRect& bounds, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setGeometry(bounds);
    label->installEventFilter(this);
    return label;
}

QLabel* TFormAbout::link(const QRect& bounds, const QString& text) {
    QLabel* link = label(bounds, text);
    link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

void TFormAbout::FormCreate(const std::string& version) {
    setWindowTitle(QString::fromUtf8(ApplicationTitle) + QStringLiteral("   (v") +
                   QString::fromStdString(version) + QStringLiteral(")"));
    // As designed, Label6 ends at 165 + 41 = 206 and Label10 at 89 + 13 = 102, which gives a
    // window of 210 by 105.
    setFixedSize(Label6->x() + Label6->width() + 4, Label10->y() + Label10->height() + 3);
    fitControlsToText(*this);
}

void TFormAbout::FormClick() {
    reject();
}

void TFormAbout::Label7Click() {
    // The parts are joined as they stand, so MailSubject has to bring its own separator after the
    // address.
    linkOpener().open(std::string("mailto:") + aboutLinks::MailAddress + aboutLinks::MailSubject);
}

void TFormAbout::Label8Click() {
    linkOpener().open(std::string(aboutLinks::WebHost) + aboutLinks::DonationPath);
}

void TFormAbout::Label10Click() {
    linkOpener().open(std::string(aboutLinks::WebHost) + aboutLinks::FreewarePath);
}

void TFormAbout::showEvent(QShowEvent* event) {
    // A null pixmap means that the picture is not loaded yet, so later showings skip this step.
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(programIcon().pixmap(QSize(73, 57)));
    }
    QDialog::showEvent(event);
}

void TFormAbout::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        FormClick();
    }
}

// A click is a left button released over the control it was pressed on. The controls' releases
// stop here, so that they never reach the background as a click on it.
bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* control = static_cast<QWidget*>(watched);
    // Qt delivers the release to the control that was pressed, even when the pointer has left it.
    // Both the position and rect() are in the control's own coordinates, so a release at x = 50 on
    // a 47-wide label is no click.
    if (mouse->button() != Qt::LeftButton ||
        !control->rect().contains(mouse->position().toPoint())) {
        return true;
    }
    if (watched == Label7) {
        Label7Click();
    } else if (watched == Label8) {
        Label8Click();
    } else if (watched == Label10) {
        Label10Click();
    } else if (watched != Label1 && watched != Label9 && watched != Label11) {
        // Reached from the picture and from Label2 to Label6. Label1, Label9 and Label11 swallow
        // the click and leave the box open.
        FormClick();
    }
    return true;
}
