/*
 * Checks which commands a key press leads to, with and without Ctrl, and pins a few positions in
 * the map behind it. An empty list means that the key runs nothing.
 */
#include "views/main/logic/KeyboardMap.h"

#include <gtest/gtest.h>

#include "platform/VirtualKeyCodes.h"

namespace {

struct KeyCase {
    // A virtual key code; for letters this is the upper-case character, so 'A' stands for the key
    // itself and not for a typed capital.
    int key;
    bool ctrl;
    std::vector<Command> commands;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "key " << c.key << (c.ctrl ? " with Ctrl" : "");
}

class KeyboardMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardMapTest, RunsTheKeysCommand) {
    EXPECT_EQ(commandsForKey(GetParam().key, GetParam().ctrl), GetParam().commands);
}

using enum Command;
// Letters need Ctrl, while Enter edits with or without it.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardMapTest,
    testing::Values(
        KeyCase{virtualKeys::KeypadPlus, false, {Add}},
        KeyCase{virtualKeys::PlusEquals, false, {Add}}, KeyCase{virtualKeys::Insert, true, {Add}},
        KeyCase{virtualKeys::Enter, false, {Edit}}, KeyCase{virtualKeys::Enter, true, {Edit}},
        KeyCase{virtualKeys::Delete, false, {Delete}}, KeyCase{virtualKeys::F1, false, {About}},
        KeyCase{'A', true, {Add}}, KeyCase{'A', false, {}}, KeyCase{'E', true, {Edit}},
        KeyCase{'D', true, {Delete}}, KeyCase{'X', true, {Exit}}, KeyCase{'X', false, {}},
        KeyCase{'O', true, {Options}}, KeyCase{'C', true, {CopyList}}, KeyCase{'C', false, {}},
        KeyCase{'B', true, {}}, KeyCase{virtualKeys::Tab, false, {}}));

// Fixes the first, eleventh and last entries, so inserting or moving an entry before one of them
// fails here.
TEST(KeyboardMap, TestsRunInTheMapsOrder) {
    const auto& map = keyboardMap();
    EXPECT_EQ(map.front().virtualKey, virtualKeys::KeypadPlus);
    EXPECT_EQ(map[10].virtualKey, virtualKeys::F1);
    EXPECT_EQ(map.back().command, CopyList);
}

}  // namespace
