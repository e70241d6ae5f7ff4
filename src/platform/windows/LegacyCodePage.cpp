#include "platform/LegacyCodePage.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace {

constexpr UINT Windows1252CodePage = 1252;

// The ANSI code page; Windows-1252 where the system's is UTF-8, which text that needs this
// reading is not.
UINT legacyCodePage() {
    const UINT ansi = ::GetACP();
    return ansi == CP_UTF8 ? Windows1252CodePage : ansi;
}

}  // namespace

std::optional<std::string> legacyCodePageToUtf8(std::string_view bytes) {
    return codePageTextToUtf8(legacyCodePage(), MB_ERR_INVALID_CHARS, bytes);
}

std::optional<std::string> utf8ToLegacyCodePage(std::string_view text) {
    if (text.empty()) {
        return std::string();
    }
    // Bytes that are no UTF-8 become U+FFFD here, which no ANSI code page has a byte for.
    const std::wstring wide = wideText(std::string(text));
    const int length = static_cast<int>(wide.size());
    // No best fit: a character without its own byte is refused, not written as a look-alike.
    const UINT codePage = legacyCodePage();
    BOOL usedDefault = FALSE;
    const int bytesLength = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                                  length, nullptr, 0, nullptr, &usedDefault);
    if (bytesLength <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(bytesLength), '\0');
    ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, bytes.data(),
                          bytesLength, nullptr, &usedDefault);
    return bytes;
}
