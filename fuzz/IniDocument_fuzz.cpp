// The settings document: any bytes, in any of the encodings a settings file may have, are read;
// a value written into them reads back as written, also after the text is encoded and decoded
// again, and every other key of the file keeps its value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ini/IniDocument.h"
#include "ini/IniEncoding.h"
#include "store/TextEncoding.h"

namespace {

// The parts of the input, split at this byte: the file, then section, key and value.
constexpr char PartSeparator = '\x01';

// A name or value as the program writes them: one line, no blanks at its ends, no characters
// that would make the line a section header or split key from value, no pair of quotes around
// it.
std::string writable(std::string_view text, std::string_view forbidden) {
    std::string out;
    for (const char c : text) {
        if (c != '\r' && c != '\n' && forbidden.find(c) == std::string_view::npos) {
            out += c;
        }
    }
    const std::size_t first = out.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "x";
    }
    out = out.substr(first, out.find_last_not_of(" \t") - first + 1);
    if (out.size() >= 2 && (out.front() == '"' || out.front() == '\'') &&
        out.back() == out.front()) {
        out += 'x';
    }
    return out;
}

std::string_view nextPart(std::string_view& rest) {
    const std::size_t separator = rest.find(PartSeparator);
    const std::string_view part = rest.substr(0, separator);
    rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
    return part;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const DecodedIni file = decodeIniBytes(std::string(nextPart(rest)));
    const std::string section = writable(nextPart(rest), "[]");
    const std::string key = writable(nextPart(rest), "=[");
    const std::string value = writable(nextPart(rest), "");

    IniDocument document(file.text);
    const auto before = document.entries(section);
    document.setValue(section, key, value);
    require(document.value(section, key) == value);
    for (const auto& [otherKey, otherValue] : before) {
        if (lowerAscii(otherKey) != lowerAscii(key)) {
            require(document.value(section, otherKey) == otherValue);
        }
    }

    // UTF-16 holds only characters: bytes that are no UTF-8 are written as replacement marks.
    const bool encodable = file.encoding != IniEncoding::Utf16LittleEndian &&
                           file.encoding != IniEncoding::Utf16BigEndian;
    const DecodedIni again = decodeIniBytes(encodeIniText(document.text(), file.encoding));
    require(again.encoding == file.encoding);
    if (encodable || (isValidUtf8(section) && isValidUtf8(key) && isValidUtf8(value))) {
        require(IniDocument(again.text).value(section, key) == value);
    }
    return 0;
}
