#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/Utf8.h"
#include "text/Windows1252.h"

// Text is stored as 8-bit bytes in the system's encoding, UTF-8 here.

// The longest prefix of text of at most maxBytes bytes that does not end inside a character.
std::string cutToBytes(const std::string& text, std::size_t maxBytes);
// Stored text cut to at most maxBytes at a boundary of its own characters: UTF-8 text as
// cutToBytes does, other text (Windows-1252, one byte a character) at any byte.
std::string cutStoredText(const std::string& text, std::size_t maxBytes);
// Stored bytes as readable UTF-8: valid UTF-8 as it stands, anything else read as Windows-1252.
std::string storedTextToUtf8(std::string_view bytes);
