// The main window's keyboard map: each key clicks the toolbar button of its command.
#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/desktop/ButtonRepaint.h"
#include "platform/desktop/HandlerBoundary.h"
#include "platform/desktop/VirtualKeys.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/KeyboardMap.h"

void TForm1::FormKeyDown(int virtualKey, bool ctrlHeld) {
    for (const Command command : commandsForKey(virtualKey, ctrlHeld)) {
        runCommand(command);
    }
}

void TForm1::FormKeyUp(int virtualKey) {
    RepaintButtonControls(this, virtualKey);
}

// A key runs its command as a click on the command's button, so the handler sees the button.
void TForm1::runCommand(Command command) {
    switch (command) {
        case Command::Add:
            SpeedButton4->click();
            break;
        case Command::Edit:
            SpeedButton6->click();
            break;
        case Command::Delete:
            SpeedButton5->click();
            break;
        case Command::Exit:
            SpeedButton1->click();
            break;
        case Command::Options:
            SpeedButton7->click();
            break;
        case Command::About:
            SpeedButton9->click();
            break;
        case Command::CopyList:
            runGuarded([this] { CopyToClipboard(); });
            break;
    }
}

// The window sees every key pressed in its controls that take the focus (the grid and the
// filter box) before the control does, and lets it go on to them.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && (watched == StringGrid1 || watched == ComboBox1)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyRelease) {
            FormKeyUp(virtualKeys::fromKeyEvent(*key));
        } else if (KeyPreview) {
            FormKeyDown(virtualKeys::fromKeyEvent(*key),
                        key->modifiers().testFlag(Qt::ControlModifier));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
