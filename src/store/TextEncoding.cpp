#include "store/TextEncoding.h"

#include "text/Utf8.h"
#include "text/Windows1252.h"

std::string cutToBytes(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // Look back over at most three continuation bytes for the lead byte of the character that
    // the cut would split; text that is not UTF-8 there is cut where asked.
    std::size_t start = maxBytes;
    while (start > 0 && maxBytes - start < 3 && isUtf8ContinuationByte(text[start])) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const bool splitsCharacter = start < maxBytes && start + utf8SequenceLength(lead) > maxBytes;
    return text.substr(0, splitsCharacter ? start : maxBytes);
}

std::string cutStoredText(const std::string& text, std::size_t maxBytes) {
    return isValidUtf8(text) ? cutToBytes(text, maxBytes) : text.substr(0, maxBytes);
}

std::string storedTextToUtf8(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}
