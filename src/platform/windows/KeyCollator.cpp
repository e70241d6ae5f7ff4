#include "platform/KeyCollator.h"

#include <windows.h>

#include "platform/windows/WideText.h"
#include "text/AsciiCase.h"

namespace {

// The characters of dates and numbers, in the order of their bytes.
constexpr const char* DateCharacters = " -./0123456789";

// Leads every key of a non-empty text, so that the empty text's key (empty) sorts first.
constexpr char NonEmptyMark = '\x01';

// The user's order with letter case ignored, as the system's own lists sort names.
constexpr DWORD CollationFlags = NORM_IGNORECASE | NORM_LINGUISTIC_CASING;

int length(const std::wstring& text) {
    return static_cast<int>(text.size());
}

}  // namespace

struct KeyCollator::Impl {
    // Whether texts of DateCharacters collate as their bytes compare.
    bool dateCharactersOrderAsBytes = true;
};

KeyCollator::KeyCollator() : m_impl(std::make_unique<Impl>()) {
    m_impl->dateCharactersOrderAsBytes = dateCharactersOrderAsBytes();
}

KeyCollator::~KeyCollator() = default;

// Texts of these characters collate as their bytes compare when each character has a key of
// its own and the keys rise with the bytes.
bool KeyCollator::dateCharactersOrderAsBytes() const {
    std::string previousKey = sortKey(std::string());
    for (const char* c = DateCharacters; *c != '\0'; ++c) {
        std::string key = sortKey(std::string(1, *c));
        if (key <= previousKey || sortKey(std::string(2, *c)) <= key) {
            return false;
        }
        previousKey = std::move(key);
    }
    return true;
}

int KeyCollator::compare(const std::string& a, const std::string& b) const {
    // Texts of ignorable characters alone collate equal to the empty text; an empty key still
    // has to come first.
    if (a.empty() || b.empty()) {
        return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
    }
    const std::wstring wideA = wideText(a);
    const std::wstring wideB = wideText(b);
    const int result =
        ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, CollationFlags, wideA.c_str(), length(wideA),
                          wideB.c_str(), length(wideB), nullptr, nullptr, 0);
    if (result == 0) {
        return asciiLowered(a).compare(asciiLowered(b));
    }
    return result - CSTR_EQUAL;
}

std::string KeyCollator::sortKey(const std::string& text) const {
    if (text.empty()) {
        return {};
    }
    std::string key(1, NonEmptyMark);
    const std::wstring wide = wideText(text);
    const auto mapped = [&](LPWSTR into, int size) {
        return ::LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_SORTKEY | CollationFlags,
                               wide.c_str(), length(wide), into, size, nullptr, nullptr, 0);
    };
    const int size = mapped(nullptr, 0);
    if (size <= 0) {
        return key + asciiLowered(text);
    }
    // The sort key is bytes, although the call takes a wide buffer for them.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    mapped(reinterpret_cast<LPWSTR>(bytes.data()), size);
    // The key's closing zero byte is left out; a shorter key still sorts first.
    key.append(bytes.data(), bytes.size() - 1);
    return key;
}

bool KeyCollator::ordersAsBytes(const std::string& text) const {
    return m_impl->dateCharactersOrderAsBytes &&
           text.find_first_not_of(DateCharacters) == std::string::npos;
}

bool KeyCollator::ordersDateKeysAsBytes() const {
    return m_impl->dateCharactersOrderAsBytes;
}

// The lowered-byte shortcut has not been checked against the Windows collation: every name takes
// the sort-key path there.
bool KeyCollator::ordersPlainTextAsLoweredBytes() const {
    return false;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    const std::wstring wideA = wideText(a);
    const std::wstring wideB = wideText(b);
    return ::CompareStringOrdinal(wideA.c_str(), length(wideA), wideB.c_str(), length(wideB),
                                  TRUE) == CSTR_EQUAL;
}
