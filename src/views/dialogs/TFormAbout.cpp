#include "views/dialogs/TFormAbout.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/ProgramFileVersion.h"
#include "platform/ProgramPath.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ProgramIcon.h"
#include "views/dialogs/AboutLinks.h"

TFormAbout::TFormAbout(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral(" About..."));
    setFont(designFont());
    buildDesign();
    FormCreate();
}

void TFormAbout::buildDesign() {
    Image1 = new QLabel(this);
    Image1->setGeometry(3, -5, 73, 57);
    Image1->setScaledContents(true);
    Image1->setPixmap(programIcon().pixmap(QSize(73, 57)));
    Image1->installEventFilter(this);

    Label2 = label({132, 7}, QStringLiteral("FreeWare by"));
    QFont bold = font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label1 = label({133, 23}, QString::fromUtf8(aboutLinks::CreditSign));
    QFont sign = font();
    sign.setPixelSize(13);
    Label1->setFont(sign);
    Label3 = label({148, 23}, QString::fromUtf8(aboutLinks::MakerName));
    Label4 = label({4, 44}, QStringLiteral("if you like this program, send me a e-mail to"));
    Label7 = link({45, 57}, QString::fromUtf8(aboutLinks::MailAddress));
    Label5 = label({3, 73}, QStringLiteral("or help development, by"));
    Label8 = link({117, 73}, QStringLiteral(" donating "));
    Label6 = label({165, 73}, QStringLiteral("a few $$"));
    Label9 = label({3, 89}, QStringLiteral("check my other freeware here: <"));
    Label10 = link({157, 89}, QStringLiteral("freeware"));
    Label11 = label({200, 89}, QStringLiteral("> "));
    for (QLabel* black : {Label1, Label2}) {
        black->setStyleSheet(QStringLiteral("color: black"));
    }
    // The pieces of a line follow each other: a font wider than the design's must not make them
    // overlap.
    for (auto [before, after] : {std::pair{Label5, Label8}, std::pair{Label8, Label6},
                                 std::pair{Label9, Label10}, std::pair{Label10, Label11}}) {
        after->move(std::max(after->x(), before->x() + before->width() + 1), after->y());
    }
}

int TFormAbout::widestLineRight() const {
    int right = 0;
    for (const QLabel* last : {Label4, Label6, Label11}) {
        right = std::max(right, last->x() + last->width());
    }
    return right;
}

// A label that sizes itself to its text, as the design's labels do.
QLabel* TFormAbout::label(const QPoint& at, const QString& text) {
    auto* label = new QLabel(text, this);
    label->move(at);
    label->adjustSize();
    label->installEventFilter(this);
    return label;
}

QLabel* TFormAbout::link(const QPoint& at, const QString& text) {
    QLabel* link = label(at, text);
    link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    return link;
}

void TFormAbout::FormCreate() {
    const std::string version = GetFileVersionText(programFilePath());
    setWindowTitle(QString::fromUtf8(ApplicationTitle) + QStringLiteral("   (v") +
                   QString::fromStdString(version) + QStringLiteral(")"));
    setFixedSize(widestLineRight() + 4, Label10->y() + Label10->height() + 3);
}

void TFormAbout::FormClick() {
    reject();
}

void TFormAbout::Label7Click() {
    linkOpener().open(std::string("mailto:") + aboutLinks::MailAddress + aboutLinks::MailSubject);
}

void TFormAbout::Label8Click() {
    linkOpener().open(std::string(aboutLinks::WebHost) + aboutLinks::DonationPath);
}

void TFormAbout::Label10Click() {
    linkOpener().open(std::string(aboutLinks::WebHost) + aboutLinks::FreewarePath);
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
        FormClick();
    }
    return true;
}
