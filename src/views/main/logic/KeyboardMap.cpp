/*
 * Holds the key bindings in one constant table, built on the first call. A key press is answered
 * by scanning that table from the top, which gives an empty list when nothing matches. The words
 * for a command are kept apart from the bindings, so several keys can share one description.
 */
#include "views/main/logic/KeyboardMap.h"

#include "platform/VirtualKeyCodes.h"
#include "text/UiText.h"

const std::array<KeyBinding, 12>& keyboardMap() {
    // The count must follow the entries: with too few, the rest are zeroed, and a zeroed binding
    // has a null keyName and would run Add for key code 0, the code of unmapped keys.
    static const std::array<KeyBinding, 12> map{{
        {virtualKeys::KeypadPlus, false, Command::Add, UI_TEXT_NOOP("KeyboardMap", "Keypad +")},
        {virtualKeys::PlusEquals, false, Command::Add, UI_TEXT_NOOP("KeyboardMap", "+ (=)")},
        {virtualKeys::Enter, false, Command::Edit, UI_TEXT_NOOP("KeyboardMap", "Enter")},
        {virtualKeys::Delete, false, Command::Delete, UI_TEXT_NOOP("KeyboardMap", "Delete")},
        {virtualKeys::Insert, false, Command::Add, UI_TEXT_NOOP("KeyboardMap", "Insert")},
        {'A', true, Command::Add, UI_TEXT_NOOP("KeyboardMap", "Ctrl+A")},
        {'E', true, Command::Edit, UI_TEXT_NOOP("KeyboardMap", "Ctrl+E")},
        {'D', true, Command::Delete, UI_TEXT_NOOP("KeyboardMap", "Ctrl+D")},
        {'X', true, Command::Exit, UI_TEXT_NOOP("KeyboardMap", "Ctrl+X")},
        {'O', true, Command::Options, UI_TEXT_NOOP("KeyboardMap", "Ctrl+O")},
        {virtualKeys::F1, false, Command::About, UI_TEXT_NOOP("KeyboardMap", "F1")},
        {'C', true, Command::CopyList, UI_TEXT_NOOP("KeyboardMap", "Ctrl+C")},
    }};
    return map;
}

std::vector<Command> commandsForKey(int virtualKey, bool ctrlHeld) {
    std::vector<Command> commands;
    for (const KeyBinding& binding : keyboardMap()) {
        // 'A' without Ctrl matches nothing, while Insert runs Add with or without it.
        if (virtualKey == binding.virtualKey && (ctrlHeld || !binding.ctrlRequired)) {
            commands.push_back(binding.command);
        }
    }
    return commands;
}

std::string commandDescription(Command command) {
    // Without a default case, compilers can warn when a new Command has no description here.
    switch (command) {
        case Command::Add:
            return uiText("KeyboardMap", "add a reminder");
        case Command::Edit:
            return uiText("KeyboardMap", "edit the selected reminder");
        case Command::Delete:
            return uiText("KeyboardMap", "delete the selected reminder");
        case Command::Exit:
            return uiText("KeyboardMap", "exit");
        case Command::Options:
            return uiText("KeyboardMap", "preferences and categories");
        case Command::About:
            return uiText("KeyboardMap", "about Tervalo");
        case Command::CopyList:
            return uiText("KeyboardMap", "copy the list to the clipboard");
    }
    return {};
}
