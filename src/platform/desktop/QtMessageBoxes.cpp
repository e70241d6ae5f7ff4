/*
 * Turns a MessageRequest into a modal QMessageBox and the button clicked back into a
 * MessageButton. Two switches map the program's kinds and buttons to Qt's; show fills the box
 * through them, blocks in exec, then walks the requested buttons again to find the clicked one.
 * The box is built afresh for each call, so no state outlives it.
 */
#include "platform/desktop/QtMessageBoxes.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/desktop/DesktopServices.h"

namespace {

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Plain:
            break;
    }
    // Plain, or a value outside the enum, gets a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(MessageButton button) {
    switch (button) {
        case MessageButton::Yes:
            return QMessageBox::Yes;
        case MessageButton::No:
            return QMessageBox::No;
        case MessageButton::Cancel:
            return QMessageBox::Cancel;
        case MessageButton::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The program builds its texts with carriage returns alone as line breaks.
QString displayedText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Pairs go first: replacing single returns first would turn "a\r\nb" into "a\n\nb", with a
    // blank line too many.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A box must not open behind a window of the program that stays above all others.
bool aWindowStaysOnTop() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

}  // namespace

MessageButton QtMessageBoxes::show(const MessageRequest& request) {
    QMessageBox box(iconOf(request.kind), QString::fromLatin1(ApplicationTitle),
                    displayedText(request.text));
    // Keeps a "<" in the text literal; by default Qt guesses whether a text is rich.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, aWindowStaysOnTop());
    for (MessageButton button : request.buttons) {
        box.addButton(standardButton(button));
    }
    if (request.topLeft) {
        box.move(request.topLeft->x, request.topLeft->y);
    }
    box.exec();
    for (MessageButton button : request.buttons) {
        if (box.clickedButton() == box.button(standardButton(button))) {
            return button;
        }
    }
    // Reached when none of the requested buttons was clicked: the last one stands for the answer,
    // so {Yes, No} gives No, and an empty request gives Ok.
    return request.buttons.empty() ? MessageButton::Ok : request.buttons.back();
}
