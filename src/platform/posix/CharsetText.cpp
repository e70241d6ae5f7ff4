/*
 * Converts bytes in a named charset to UTF-8 through ICU, with UTF-16 as the step between. In
 * ISO-8859-1, for example, the byte E9 becomes the single unit U+00E9 and then the two bytes C3
 * A9. An unknown charset or a failed conversion gives nothing.
 */
#include "platform/CharsetText.h"

#include <climits>
#include <memory>

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

namespace {

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

// ICU takes lengths as int32_t and reads -1 as "ends at a NUL". A bare cast would turn 4294967295
// into -1; here a longer text is cut at INT32_MAX units instead.
template <typename Text>
int32_t lengthOf(const Text& text) {
    return text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
}

// ICU opens its default converter for an empty name: only a real name is looked up.
Converter converterFor(std::string_view charset) {
    // A name with a NUL inside is refused as well, since c_str() would be read only up to it.
    if (charset.empty() || charset.find('\0') != std::string_view::npos) {
        return {nullptr, ucnv_close};
    }
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(std::string(charset).c_str(), &status), ucnv_close);
    if (U_FAILURE(status)) {
        converter.reset();
    }
    return converter;
}

std::optional<std::u16string> toUtf16(UConverter& converter, std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    // The first call only measures, so the overflow error is expected. The status must be reset
    // before the second call, because ICU does nothing when handed a failed one. The buffer has no
    // room for a terminator, which ICU reports as a mere warning.
    const int32_t length =
        ucnv_toUChars(&converter, nullptr, 0, bytes.data(), lengthOf(bytes), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    ucnv_toUChars(&converter, text.data(), length, bytes.data(), lengthOf(bytes), &status);
    return U_FAILURE(status) ? std::nullopt : std::optional(text);
}

std::optional<std::string> toUtf8(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), lengthOf(text), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8.data(), length, nullptr, text.data(), lengthOf(text), &status);
    return U_FAILURE(status) ? std::nullopt : std::optional(utf8);
}

}  // namespace

std::optional<std::string> charsetTextToUtf8(std::string_view charset, std::string_view bytes) {
    const Converter converter = converterFor(charset);
    if (!converter) {
        return std::nullopt;
    }
    // Tested after the charset, so empty bytes in an unknown charset still give nothing, not an
    // empty string.
    if (bytes.empty()) {
        return std::string();
    }
    const auto text = toUtf16(*converter, bytes);
    return text ? toUtf8(*text) : std::nullopt;
}
