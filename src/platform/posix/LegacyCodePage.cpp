/*
 * Converts between UTF-8 and the legacy code page, which here is always Windows-1252.
 */
#include "platform/LegacyCodePage.h"

#include "text/Windows1252.h"

std::optional<std::string> legacyCodePageToUtf8(std::string_view bytes) {
    return windows1252ToUtf8(bytes);
}

std::optional<std::string> utf8ToLegacyCodePage(std::string_view text) {
    return utf8ToWindows1252(text);
}
