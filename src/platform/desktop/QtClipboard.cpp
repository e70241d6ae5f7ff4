#include "platform/desktop/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/Errors.h"

void QtClipboard::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString content = QString::fromStdString(text);
    if (clipboard != nullptr) {
        clipboard->setText(content);
    }
    // Taking the clipboard can fail without a word (another program holds it, no display
    // connection); reading our own text back tells.
    if (clipboard == nullptr || clipboard->text() != content) {
        throw ClipboardError(
            QCoreApplication::translate("Clipboard", "Cannot open clipboard").toStdString());
    }
}
