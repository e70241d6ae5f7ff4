#pragma once

#include <string>

// How a settings file's bytes hold its text. Files saved by Windows editors often start with a
// byte-order mark, or are UTF-16; the program reads them and writes them back the same way.
enum class IniEncoding { Plain, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

struct DecodedIni {
    IniEncoding encoding;
    // The text as 8-bit bytes, without the mark; UTF-16 turned into UTF-8.
    std::string text;
};

// Recognises the encoding by the file's byte-order mark; a file without one is plain 8-bit text.
DecodedIni decodeIniBytes(const std::string& bytes);
// The bytes that hold text in the encoding, the mark included.
std::string encodeIniText(const std::string& text, IniEncoding encoding);
