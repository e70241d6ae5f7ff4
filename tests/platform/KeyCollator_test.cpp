#include "platform/KeyCollator.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>

namespace {

// The collator follows the process's default locale; each case names the one it runs under.
class KeyCollatorTest : public testing::TestWithParam<const char*> {
protected:
    KeyCollatorTest() {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(GetParam(), &status);
    }
    ~KeyCollatorTest() override {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(m_saved.c_str(), &status);
    }

    std::string m_saved = uloc_getDefault();
};

TEST_P(KeyCollatorTest, IgnoresLetterCaseButNotAccents) {
    const KeyCollator collator;
    EXPECT_EQ(collator.compare("Anna", "anna"), 0);
    EXPECT_EQ(collator.compare("PERSONAL", "personal"), 0);
    EXPECT_NE(collator.compare("resume", "résumé"), 0);
    EXPECT_NE(collator.compare("Anna", "Anne"), 0);
}

TEST_P(KeyCollatorTest, PutsTheEmptyTextFirst) {
    const KeyCollator collator;
    EXPECT_EQ(collator.compare("", ""), 0);
    EXPECT_LT(collator.compare("", "a"), 0);
    EXPECT_GT(collator.compare("a", ""), 0);
    EXPECT_LT(collator.compare("", " "), 0);
    EXPECT_LT(collator.compare("", "-"), 0);
}

TEST_P(KeyCollatorTest, SortsAlphabeticallyAcrossCase) {
    const KeyCollator collator;
    std::vector<std::string> names = {"zebra", "Bertha", "",        "résumé", "anna",
                                      "Rez",   "resume", "Charlie", "ANNE"};
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return collator.compare(a, b) < 0;
    });
    const std::vector<std::string> expected = {"",       "anna",   "ANNE", "Bertha", "Charlie",
                                               "resume", "résumé", "Rez",  "zebra"};
    EXPECT_EQ(names, expected);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST_P(KeyCollatorTest, SortKeysOrderAsTheComparisonDoes) {
    const KeyCollator collator;
    const std::vector<std::string> texts = {
        "",       " ",      "-",          "Anna",       "anna",         "ANNE",    "Anne Berg",
        "resume", "résumé", "Rez",        "zebra",      "Straße",       "STRASSE", "03-12",
        "12-03",  "01",     "1970-03-12", "2000-01-01", "R\xE9sum\xE9", "\xFF",    "a\xC3"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(sign(collator.sortKey(a).compare(collator.sortKey(b))),
                      sign(collator.compare(a, b)))
                << "'" << a << "' against '" << b << "'";
        }
    }
}

std::string randomDateText(std::mt19937& random) {
    static const std::string characters = " -./0123456789";
    std::uniform_int_distribution<std::size_t> length(0, 10);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) {
        text += characters[pick(random)];
    }
    return text;
}

// The grid sorts a column of such texts by their bytes alone when the collator says it may.
TEST_P(KeyCollatorTest, TextsThatOrderAsBytesCollateAsTheirBytesCompare) {
    const KeyCollator collator;
    std::mt19937 random(4242u);
    for (int n = 0; n < 3000; ++n) {
        const std::string a = randomDateText(random);
        const std::string b = n % 10 == 0 ? a.substr(0, a.size() / 2) : randomDateText(random);
        if (collator.ordersAsBytes(a) && collator.ordersAsBytes(b)) {
            EXPECT_EQ(sign(a.compare(b)), sign(collator.compare(a, b)))
                << "'" << a << "' against '" << b << "'";
        }
    }
    EXPECT_FALSE(collator.ordersAsBytes("Anna"));
    EXPECT_FALSE(collator.ordersAsBytes("12,03"));
}

std::string lowered(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// The grid sorts names of plain letters, digits and blanks by their lowered bytes when the
// collator says it may; locales with rules of their own for such letters say it may not.
TEST_P(KeyCollatorTest, PlainTextsThatOrderAsLoweredBytesCollateSo) {
    const KeyCollator collator;
    std::mt19937 random(777u);
    std::uniform_int_distribution<std::size_t> length(0, 6);
    const std::string characters = " 09aAbchHyYzZ";
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    const auto plainText = [&] {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += characters[pick(random)];
        }
        return text;
    };
    for (int n = 0; n < 3000; ++n) {
        const std::string a = plainText();
        const std::string b = plainText();
        if (collator.ordersPlainTextAsLoweredBytes()) {
            EXPECT_EQ(sign(lowered(a).compare(lowered(b))), sign(collator.compare(a, b)))
                << "'" << a << "' against '" << b << "'";
        }
    }
}

// The characters that the check of a locale and the name sort take as plain, and their
// neighbours, which they do not.
TEST(PlainCharacters, AreBlanksAsciiDigitsAndLetters) {
    for (const char c : {' ', '0', '9', 'A', 'Z', 'a', 'z'}) {
        EXPECT_TRUE(isPlainCharacter(c)) << c;
    }
    for (const char c : {'\x1F', '!', '-', '/', ':', '@', '[', '`', '{', '\xC3', '\xFF'}) {
        EXPECT_FALSE(isPlainCharacter(c)) << static_cast<int>(static_cast<unsigned char>(c));
    }
}

TEST(KeyCollatorPlainTexts, LocalesThatReorderPlainLettersTakeTheCollation) {
    for (const char* locale : {"da_DK", "cs_CZ", "lt_LT"}) {
        UErrorCode status = U_ZERO_ERROR;
        const std::string saved = uloc_getDefault();
        uloc_setDefault(locale, &status);
        const KeyCollator collator;
        EXPECT_FALSE(collator.ordersPlainTextAsLoweredBytes()) << locale;
        uloc_setDefault(saved.c_str(), &status);
    }
    const KeyCollator collator;
    EXPECT_TRUE(collator.ordersPlainTextAsLoweredBytes());
}

TEST(KeyCollatorDateTexts, OrderAsBytesWhereTheLocaleRanksTheirCharactersSo) {
    const KeyCollator collator;
    EXPECT_TRUE(collator.ordersAsBytes("03-12"));
    EXPECT_TRUE(collator.ordersAsBytes("12.03.1970 / 01"));
    EXPECT_TRUE(collator.ordersAsBytes(""));
}

// Names of plain letters, digits and blanks sort on their lowered bytes exactly where the
// locale's rules leave those characters alone.
TEST(KeyCollatorPlainTexts, LocalesWithRulesForPlainLettersAndWithout) {
    const struct {
        const char* locale;
        bool loweredBytes;
        const char* why;
    } cases[] = {
        {"en_US", true, "no rules of its own"},
        {"de_DE", true, "no rules of its own"},
        {"fr_FR", true, "no rules of its own"},
        {"en_US_POSIX", true, "the C locale's neutral order"},
        {"da_DK", false, "\"aa\" is a letter of its own, after \"z\""},
        {"cs_CZ", false, "\"ch\" comes after \"h\""},
        {"lt_LT", false, "\"y\" is ranked with \"i\""},
        {"tr_TR", false, "the capital \"I\" is the dotless letter's"},
        {"fi_FI", false, "\"w\" is ranked with \"v\""},
        {"hu_HU", false, "\"cs\", \"gy\", \"sz\"... are letters of their own"},
        // A letter with a mark ranked as a letter of its own is written in the rules as the plain
        // letter and the mark, which the check takes for a rule on the plain letter.
        {"es_ES", false, "\"n\" with a tilde"},
        {"pl_PL", false, "\"a\" with an ogonek"},
        {"sv_SE", false, "\"a\" with a ring"},
    };
    const std::string saved = uloc_getDefault();
    for (const auto& [locale, loweredBytes, why] : cases) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(locale, &status);
        const KeyCollator collator;
        EXPECT_EQ(collator.ordersPlainTextAsLoweredBytes(), loweredBytes) << locale << ": " << why;
        uloc_setDefault(saved.c_str(), &status);
    }
}

std::string dateKeyOfShape(std::mt19937& random, const std::string& shape) {
    std::uniform_int_distribution<int> digit('0', '9');
    std::string key = shape;
    for (char& c : key) {
        c = c == '-' ? '-' : static_cast<char>(digit(random));
    }
    return key;
}

// The names of the collation types a locale offers ("standard", "phonebook", "pinyin"...).
std::vector<std::string> collationTypes(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    UEnumeration* types = ucol_getKeywordValuesForLocale("collation", locale, false, &status);
    std::vector<std::string> names;
    while (U_SUCCESS(status)) {
        const char* name = uenum_next(types, nullptr, &status);
        if (name == nullptr) {
            break;
        }
        names.emplace_back(name);
    }
    uenum_close(types);
    return names;
}

// A sort by a date key compares numbers without loading the collation: it relies on every
// collation ICU has ranking date keys of one shape as their bytes, hyphens ranked or ignored.
TEST(KeyCollatorDateKeys, EveryLocaleAndCollationOrdersDateKeysOfOneShapeAsTheirBytes) {
    const std::string saved = uloc_getDefault();
    std::mt19937 random(99u);
    int collations = 0;
    for (int32_t n = 0; n < ucol_countAvailable(); ++n) {
        const std::string locale = ucol_getAvailable(n);
        for (const std::string& type : collationTypes(locale.c_str())) {
            const std::string name = locale + "@collation=" + type;
            UErrorCode status = U_ZERO_ERROR;
            uloc_setDefault(name.c_str(), &status);
            const KeyCollator collator;
            ASSERT_TRUE(collator.ordersDateKeysAsBytes()) << name;
            for (const std::string shape : {"dd", "mm-dd", "yyyy-mm-dd"}) {
                for (int pair = 0; pair < 60; ++pair) {
                    const std::string a = dateKeyOfShape(random, shape);
                    std::string b = dateKeyOfShape(random, shape);
                    // Keys that share their start differ late, where a slip shows too.
                    b.replace(0, pair % shape.size(), a, 0, pair % shape.size());
                    EXPECT_EQ(sign(a.compare(b)), sign(collator.compare(a, b)))
                        << name << ": '" << a << "' against '" << b << "'";
                }
            }
            ++collations;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(saved.c_str(), &status);
    EXPECT_GT(collations, 100);
}

INSTANTIATE_TEST_SUITE_P(Locales, KeyCollatorTest,
                         testing::Values("en_GB", "de_DE", "fr_FR", "en_US_POSIX", "th_TH", "ja_JP",
                                         "da_DK", "cs_CZ", "lt_LT"));

TEST(EqualIgnoringCaseTest, ComparesWholeTextsWithoutRegardToCase) {
    EXPECT_TRUE(equalIgnoringCase("Personal", "personal"));
    EXPECT_TRUE(equalIgnoringCase("WORK", "work"));
    EXPECT_TRUE(equalIgnoringCase("", ""));
    EXPECT_TRUE(equalIgnoringCase("Ärger", "äRGER"));
    EXPECT_TRUE(equalIgnoringCase("Straße", "STRASSE"));
    EXPECT_FALSE(equalIgnoringCase("Work", "Works"));
    EXPECT_FALSE(equalIgnoringCase("", "All"));
    EXPECT_FALSE(equalIgnoringCase("resume", "résumé"));
}

TEST(EqualIgnoringCaseTest, TextThatIsNotUtf8StillMatchesAsciiCase) {
    EXPECT_TRUE(equalIgnoringCase("R\xE9sum\xE9", "r\xE9SUM\xE9"));
    EXPECT_FALSE(equalIgnoringCase("R\xE9sum\xE9", "Resume"));
}

}  // namespace
