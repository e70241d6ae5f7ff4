#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The pieces of UTF-8 that the program's own readers and writers share.

bool isUtf8ContinuationByte(char byte);
// The number of bytes of the character that a lead byte starts; 0 when the byte starts none.
std::size_t utf8SequenceLength(unsigned char lead);
// The number of bytes that the code point takes in UTF-8.
std::size_t utf8EncodedLength(char32_t codePoint);
void appendUtf8(std::string& out, char32_t codePoint);
// The character that starts at text[i], moving i past it. Nothing when no well-formed character
// starts there (a stray byte, a cut or broken sequence, an overlong form, a surrogate): i then
// moves past the lead byte, or past the whole sequence when only its value is wrong.
std::optional<char32_t> nextUtf8Character(std::string_view text, std::size_t& i);
// Whether the bytes are UTF-8 throughout, every character well-formed.
bool isValidUtf8(std::string_view bytes);
// The number of UTF-16 code units the text takes: two for a character beyond U+FFFF, one for
// any other, and one for each byte that starts no well-formed character (shown as U+FFFD).
std::size_t utf16Length(std::string_view text);
// The longest start of text, in whole characters, that takes at most maxUnits UTF-16 code units.
std::string_view cutToUtf16Units(std::string_view text, std::size_t maxUnits);
