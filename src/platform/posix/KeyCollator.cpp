#include "platform/KeyCollator.h"

#include <array>
#include <climits>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include "text/AsciiCase.h"

namespace {

// Used when no collator is available for the locale.
int compareBytesIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return asciiLowered(a).compare(asciiLowered(b));
}

// The characters of dates and numbers, in the order of their bytes.
constexpr const char* DateCharacters = " -./0123456789";

// Blanks, digits and letters in the order of their bytes once the capitals are lowered.
constexpr const char* PlainCharacters = " 0123456789abcdefghijklmnopqrstuvwxyz";

// Leads every key of a non-empty text, so that the empty text's key (empty) sorts first.
constexpr char NonEmptyMark = '\x01';

template <typename Text>
int32_t lengthOf(const Text& text) {
    return text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
}

// The text as UTF-16, or nothing when it is not well-formed UTF-8.
std::optional<std::u16string> toUtf16(const std::string& text) {
    std::u16string converted(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(converted.data(), lengthOf(converted), &length, text.data(), lengthOf(text),
                  &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    converted.resize(static_cast<std::size_t>(length));
    return converted;
}

// The C locale stands for en_US_POSIX, whose collation orders by code point and so tells letter
// case apart; a user without a locale gets the language-neutral order instead.
const char* collationLocale() {
    const char* locale = uloc_getDefault();
    return std::strcmp(locale, "en_US_POSIX") == 0 ? "" : locale;
}

// Whether the locale's rules change the order of any plain character or of a string of them (a
// Danish "aa", a Czech "ch", a Lithuanian "y"); the language-neutral order leaves them alone.
bool tailorsPlainCharacters(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    USet* tailored = ucol_getTailoredSet(collator, &status);
    if (U_FAILURE(status)) {
        return true;
    }
    bool touched = false;
    const int32_t items = uset_getItemCount(tailored);
    for (int32_t item = 0; item < items && !touched; ++item) {
        UChar32 start = 0;
        UChar32 end = 0;
        std::u16string text(64, u'\0');
        status = U_ZERO_ERROR;
        const int32_t length =
            uset_getItem(tailored, item, &start, &end, text.data(), lengthOf(text), &status);
        if (U_FAILURE(status)) {
            touched = true;
        } else if (length == 0) {
            for (UChar32 c = start; c <= end && !touched; ++c) {
                touched = c < 0x80 && isPlainCharacter(static_cast<char>(c));
            }
        } else {
            for (int32_t k = 0; k < length && !touched; ++k) {
                touched = text[static_cast<std::size_t>(k)] < 0x80 &&
                          isPlainCharacter(static_cast<char>(text[static_cast<std::size_t>(k)]));
            }
        }
    }
    uset_close(tailored);
    return touched;
}

// The key of a non-empty text by the collator, as sortKey() makes it.
std::string collationKey(const UCollator* collator, const std::string& text) {
    std::string key(1, NonEmptyMark);
    // Ill-formed UTF-8 reads as U+FFFD, as the collator's own UTF-8 comparison reads it.
    thread_local std::u16string wide;
    wide.resize(text.size());
    int32_t wideLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(wide.data(), lengthOf(wide), &wideLength, text.data(), lengthOf(text),
                         0xFFFD, nullptr, &status);
    if (U_SUCCESS(status)) {
        thread_local std::string bytes(64, '\0');
        const auto keyLength = [&] {
            return ucol_getSortKey(collator, wide.data(), wideLength,
                                   reinterpret_cast<uint8_t*>(bytes.data()), lengthOf(bytes));
        };
        int32_t length = keyLength();
        if (length > lengthOf(bytes)) {
            bytes.resize(static_cast<std::size_t>(length));
            length = keyLength();
        }
        if (length > 0) {
            // The key's closing zero byte is left out; a shorter key still sorts first.
            key.append(bytes.data(), static_cast<std::size_t>(length - 1));
            return key;
        }
    }
    return key + asciiLowered(text);
}

// Texts of these characters collate as their bytes compare (with the capitals lowered, when
// caseBlind) when each character has a key of its own (none is ignored, as some locales ignore
// blanks and punctuation) and the keys rise with the bytes: each text's key is then its
// characters' keys one after another. A capital's key has to be its small letter's.
bool charactersOrderAsBytes(const UCollator* collator, const char* characters, bool caseBlind) {
    std::string previousKey;
    for (const char* c = characters; *c != '\0'; ++c) {
        std::string key = collationKey(collator, std::string(1, *c));
        if (key <= previousKey || collationKey(collator, std::string(2, *c)) <= key ||
            (caseBlind && *c >= 'a' &&
             collationKey(collator, std::string(1, static_cast<char>(*c - 'a' + 'A'))) != key)) {
            return false;
        }
        previousKey = std::move(key);
    }
    return true;
}

}  // namespace

// The collation is opened at its first use: a start-up whose sort needs none (a sort by a date
// key) does not load it.
struct KeyCollator::Impl {
    std::once_flag loading;
    UCollator* collator = nullptr;
    // Whether texts of DateCharacters collate as their bytes compare.
    bool dateCharactersOrderAsBytes = true;
    // Whether texts of PlainCharacters and capitals collate as their lowered bytes compare.
    bool plainCharactersOrderAsLoweredBytes = false;

    Impl& loaded() {
        std::call_once(loading, [this] { load(); });
        return *this;
    }

    void load() {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open(collationLocale(), &status);
        if (U_FAILURE(status)) {
            if (opened != nullptr) {
                ucol_close(opened);
            }
            return;
        }
        // Secondary strength tells accents apart but not letter case.
        ucol_setStrength(opened, UCOL_SECONDARY);
        collator = opened;
        dateCharactersOrderAsBytes = charactersOrderAsBytes(collator, DateCharacters, false);
        plainCharactersOrderAsLoweredBytes =
            !tailorsPlainCharacters(collator) &&
            charactersOrderAsBytes(collator, PlainCharacters, true);
    }
};

KeyCollator::KeyCollator() : m_impl(std::make_unique<Impl>()) {}

KeyCollator::~KeyCollator() {
    if (m_impl->collator != nullptr) {
        ucol_close(m_impl->collator);
    }
}

int KeyCollator::compare(const std::string& a, const std::string& b) const {
    // Texts of ignorable characters alone collate equal to the empty text; an empty key still
    // has to come first.
    if (a.empty() || b.empty()) {
        return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
    }
    if (const UCollator* collator = m_impl->loaded().collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result =
            ucol_strcollUTF8(collator, a.data(), lengthOf(a), b.data(), lengthOf(b), &status);
        if (U_SUCCESS(status)) {
            return static_cast<int>(result);
        }
    }
    return compareBytesIgnoringAsciiCase(a, b);
}

std::string KeyCollator::sortKey(const std::string& text) const {
    if (text.empty()) {
        return {};
    }
    if (const UCollator* collator = m_impl->loaded().collator) {
        return collationKey(collator, text);
    }
    return NonEmptyMark + asciiLowered(text);
}

bool KeyCollator::ordersAsBytes(const std::string& text) const {
    return text.find_first_not_of(DateCharacters) == std::string::npos &&
           m_impl->loaded().dateCharactersOrderAsBytes;
}

bool KeyCollator::ordersPlainTextAsLoweredBytes() const {
    return m_impl->loaded().plainCharactersOrderAsLoweredBytes;
}

// Every collation of ICU's locales ranks the ASCII digits by their values, each with a key of its
// own (a test checks them all). Two date keys of one shape then differ first at a digit, whether
// a locale ranks the hyphen or ignores it (as Thai does), and that digit decides as its byte does.
bool KeyCollator::ordersDateKeysAsBytes() const {
    return true;
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    const auto wideA = toUtf16(a);
    const auto wideB = toUtf16(b);
    if (!wideA || !wideB) {
        return compareBytesIgnoringAsciiCase(a, b) == 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    const int32_t order = u_strCaseCompare(wideA->data(), lengthOf(*wideA), wideB->data(),
                                           lengthOf(*wideB), U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) && order == 0;
}
