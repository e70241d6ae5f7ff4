// The main window's keyboard shortcuts: each clicks the toolbar button of its command.
#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>

#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/VirtualKeys.h"

namespace {

struct Shortcut {
    int virtualKey;
    bool ctrlRequired;
    QToolButton* TForm1::*button;
};

}  // namespace

void TForm1::FormKeyDown(int virtualKey, bool ctrlHeld) {
    const Shortcut shortcuts[] = {
        {virtualKeys::KeypadPlus, false, &TForm1::SpeedButton4},
        {virtualKeys::PlusEquals, false, &TForm1::SpeedButton4},
        {virtualKeys::Enter, false, &TForm1::SpeedButton6},
        {virtualKeys::Delete, false, &TForm1::SpeedButton5},
        {virtualKeys::Insert, false, &TForm1::SpeedButton4},
        {'A', true, &TForm1::SpeedButton4},
        {'E', true, &TForm1::SpeedButton6},
        {'D', true, &TForm1::SpeedButton5},
        {'X', true, &TForm1::SpeedButton1},
        {'O', true, &TForm1::SpeedButton7},
    };
    for (const Shortcut& shortcut : shortcuts) {
        if (virtualKey == shortcut.virtualKey && (!shortcut.ctrlRequired || ctrlHeld)) {
            (this->*shortcut.button)->click();
        }
    }
}

// The window sees every key pressed in its controls that take the focus (the grid and the
// filter box) before the control does.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && KeyPreview &&
        (watched == StringGrid1 || watched == ComboBox1)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        FormKeyDown(virtualKeys::fromKeyEvent(*key),
                    key->modifiers().testFlag(Qt::ControlModifier));
    }
    return QMainWindow::eventFilter(watched, event);
}
