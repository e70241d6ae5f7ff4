#pragma once

// The classic virtual-key codes the program's key handlers speak; letters and digits are their
// capital's character code.
namespace virtualKeys {

inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Alt = 18;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int KeypadPlus = 107;
inline constexpr int F1 = 112;
inline constexpr int PlusEquals = 187;

}  // namespace virtualKeys
