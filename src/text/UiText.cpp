/*
 * Looks texts up through one translator pointer shared by the whole process and fills numbered
 * placeholders in the result. Until a translator is installed, or when it returns an empty text,
 * the source text is used.
 */
#include "text/UiText.h"

#include <vector>

namespace {

TextTranslator installedTranslator = nullptr;

}  // namespace

void installTextTranslator(TextTranslator translator) {
    installedTranslator = translator;
}

std::string uiText(const char* context, const char* source) {
    if (installedTranslator == nullptr) {
        return source;
    }
    std::string translated = installedTranslator(context, source);
    return translated.empty() ? std::string(source) : translated;
}

std::string withArguments(const std::string& text, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // A number beyond the arguments stays as written: "%3" with two arguments is copied
        // through. Only one digit counts, so "%12" is argument 1 followed by "2".
        const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            result += values[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
