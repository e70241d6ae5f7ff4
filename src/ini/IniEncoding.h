#pragma once

#include <string>

// How a settings file's bytes hold its text. Files saved by Windows editors often start with a
// byte-order mark, or are UTF-16 with or without a mark; the program reads them and writes them
// back the same way.
enum class IniEncoding {
    Plain,
    Utf8WithMark,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf16LittleEndianWithoutMark,
    Utf16BigEndianWithoutMark,
    // No UTF-8: the 8-bit code page of Windows programs (see LegacyCodePage.h).
    LegacyCodePage
};

struct DecodedIni {
    IniEncoding encoding;
    // The text as 8-bit bytes, without the mark; UTF-16 turned into UTF-8.
    std::string text;
};

// Recognises the encoding by the file's byte-order mark. A file without one is UTF-16 when its
// length is even and at least half of its code units, and more of them than in the other byte
// order, are characters up to U+00FF with their NUL byte where that byte order puts it (8-bit
// text never holds a NUL); any other file is plain 8-bit text.
DecodedIni decodeIniBytes(const std::string& bytes);
// A settings file's text, recognised as decodeIniBytes does, except that 8-bit text that is not
// UTF-8 is in the code page that Windows programs write it in (LegacyCodePage.h).
DecodedIni decodeSettingsBytes(const std::string& bytes);
// The bytes that hold text in the encoding, with the mark when the encoding has one. Throws
// FileError (EILSEQ) when the text holds a character that the code page has no byte for.
std::string encodeIniText(const std::string& text, IniEncoding encoding);
