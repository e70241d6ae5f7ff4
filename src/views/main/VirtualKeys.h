#pragma once

class QKeyEvent;

// The classic virtual-key codes of the keys the main window's shortcuts use.
namespace virtualKeys {

inline constexpr int Enter = 13;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int KeypadPlus = 107;
inline constexpr int PlusEquals = 187;
inline constexpr int F1 = 112;

// A key press as its virtual-key code (letters as their capital's code); 0 when unmapped.
int fromKeyEvent(const QKeyEvent& event);

}  // namespace virtualKeys
