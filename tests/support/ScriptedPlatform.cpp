/*
 * Stands in for the desktop: what the program shows is recorded, and the user's answers come from
 * queues the tests fill beforehand. Each queue is used from the front, one entry per box, dialog
 * or menu, and an empty queue has a default outcome, so no test waits for a person.
 */
#include "support/ScriptedPlatform.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

#include "platform/Errors.h"
#include "platform/desktop/DesktopServices.h"

MessageButton ScriptedMessageBoxes::show(const MessageRequest& request) {
    shown.push_back(request);
    // Called before the answer is taken, so the callback can still queue the answer to this very
    // box.
    if (onShow) {
        onShow(request);
    }
    if (answers.empty()) {
        return request.buttons.empty() ? MessageButton::Ok : request.buttons.front();
    }
    const MessageButton answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedModalRunner::run(QDialog& dialog) {
    ++runs;
    if (steps.empty()) {
        return QDialog::Rejected;
    }
    // The step leaves the queue before it runs, because it may open another dialog, which then
    // takes the step after it.
    auto step = std::move(steps.front());
    steps.pop_front();
    return step(dialog);
}

void ScriptedTray::addIcon(const QIcon& shownIcon, const QString& shownTip, QMenu&,
                           std::function<void(TrayClick)> onClick) {
    icon = shownIcon;
    tip = shownTip;
    m_onClick = std::move(onClick);
    iconShown = true;
    ++iconsAdded;
}

void ScriptedTray::deleteIcon() {
    iconShown = false;
    // From here on click() does nothing until an icon is added again.
    m_onClick = nullptr;
}

// Only an icon that was added shows a tip.
void ScriptedTray::setTip(const QString& shownTip) {
    if (iconShown) {
        tip = shownTip;
    }
}

void ScriptedTray::popUpAtPointer(QMenu& menu) {
    QStringList captions;
    for (const QAction* item : menu.actions()) {
        captions << item->text();
    }
    popUps.push_back(captions);
    if (picks.empty()) {
        return;
    }
    // The pick is used up even when no caption equals it, and then nothing is triggered. It is
    // compared with the item's whole text, including any "&" mark.
    const QString pick = picks.front();
    picks.pop_front();
    for (QAction* item : menu.actions()) {
        if (item->text() == pick) {
            item->trigger();
            return;
        }
    }
}

void ScriptedTray::click(TrayClick click) {
    if (m_onClick) {
        m_onClick(click);
    }
}

void RecordingClipboard::setText(const std::string& newText) {
    if (heldElsewhere) {
        throw ClipboardError("Cannot open clipboard");
    }
    text = newText;
}

ScriptedPlatform::ScriptedPlatform() {
    // Pointers to this object's members are installed, so it must live as long as anything uses
    // the desktop or the clock.
    installDesktopServices({&messages, &sound, &modal, &tray, &clipboard, &links, &notifications});
    installClock(&clock);
}
