#include "text/UiText.h"

#include <gtest/gtest.h>

#include "platform/Errors.h"

namespace {

// A language in which every text is the source in angle brackets.
std::string bracketed(const char*, const char* source) {
    return std::string("<") + source + ">";
}

// A language without a single translation.
std::string untranslated(const char*, const char*) {
    return {};
}

class UiTextTest : public testing::Test {
protected:
    ~UiTextTest() override { installTextTranslator(nullptr); }
};

TEST(WithArgumentsTest, ReplacesEachPlaceholderOnceInOnePass) {
    EXPECT_EQ(withArguments("%2 before %1, %1 again", {"a", "b"}), "b before a, a again");
    // An argument that holds a placeholder is not read again.
    EXPECT_EQ(withArguments("%1 and %2", {"%2", "x"}), "%2 and x");
    // A placeholder without an argument, a lone percent sign and %0 stay as they are.
    EXPECT_EQ(withArguments("%1 %3 100% %0", {"a"}), "a %3 100% %0");
}

TEST_F(UiTextTest, TheInstalledLanguageIsUsedAndEnglishFillsItsGaps) {
    EXPECT_EQ(invalidDateMessage("31/02"), "'31/02' is not a valid date");
    installTextTranslator(bracketed);
    // The translation is made before the arguments go in.
    EXPECT_EQ(invalidDateMessage("31/02"), "<'31/02' is not a valid date>");
    installTextTranslator(untranslated);
    EXPECT_EQ(invalidDateMessage("31/02"), "'31/02' is not a valid date");
}

}  // namespace
