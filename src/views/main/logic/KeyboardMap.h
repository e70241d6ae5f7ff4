#pragma once

#include <array>
#include <string>
#include <vector>

// The main window's commands that keys run.
enum class Command { Add, Edit, Delete, Exit, Options, About, CopyList };

struct KeyBinding {
    int virtualKey;
    bool ctrlRequired;
    Command command;
    const char* keyName;  // as the help text shows it
};

// The keyboard map, in the order its tests run.
const std::array<KeyBinding, 12>& keyboardMap();

// The commands a pressed key runs: every binding whose key it is and whose Ctrl condition holds,
// in the map's order. Only Ctrl is looked at; keys without Ctrl act with any modifier held.
std::vector<Command> commandsForKey(int virtualKey, bool ctrlHeld);

// What a command does, in a few words.
std::string commandDescription(Command command);
