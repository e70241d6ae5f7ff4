#pragma once

class QAbstractButton;
class QKeyEvent;

// For dialogs without default or cancel button: Enter and Escape do not close them, and Enter
// clicks the button only while it has the focus. True when the key was handled so.
bool handleEnterAndEscape(QKeyEvent& event, QAbstractButton& button);
