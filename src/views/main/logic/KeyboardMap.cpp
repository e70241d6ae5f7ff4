#include "views/main/logic/KeyboardMap.h"

#include "platform/VirtualKeyCodes.h"

const std::array<KeyBinding, 12>& keyboardMap() {
    static const std::array<KeyBinding, 12> map{{
        {virtualKeys::KeypadPlus, false, Command::Add, "Keypad +"},
        {virtualKeys::PlusEquals, false, Command::Add, "+ (=)"},
        {virtualKeys::Enter, false, Command::Edit, "Enter"},
        {virtualKeys::Delete, false, Command::Delete, "Delete"},
        {virtualKeys::Insert, false, Command::Add, "Insert"},
        {'A', true, Command::Add, "Ctrl+A"},
        {'E', true, Command::Edit, "Ctrl+E"},
        {'D', true, Command::Delete, "Ctrl+D"},
        {'X', true, Command::Exit, "Ctrl+X"},
        {'O', true, Command::Options, "Ctrl+O"},
        {virtualKeys::F1, false, Command::About, "F1"},
        {'C', true, Command::CopyList, "Ctrl+C"},
    }};
    return map;
}

std::vector<Command> commandsForKey(int virtualKey, bool ctrlHeld) {
    std::vector<Command> commands;
    for (const KeyBinding& binding : keyboardMap()) {
        if (virtualKey == binding.virtualKey && (ctrlHeld || !binding.ctrlRequired)) {
            commands.push_back(binding.command);
        }
    }
    return commands;
}

std::string commandDescription(Command command) {
    switch (command) {
        case Command::Add:
            return "add a reminder";
        case Command::Edit:
            return "edit the selected reminder";
        case Command::Delete:
            return "delete the selected reminder";
        case Command::Exit:
            return "exit";
        case Command::Options:
            return "preferences and categories";
        case Command::About:
            return "about Tervalo";
        case Command::CopyList:
            return "copy the list to the clipboard";
    }
    return {};
}
