/*
 * Checks the text of a desktop autostart entry, from the quoting of one program path up to the
 * whole file. The parameterised suite compares what execArgument returns with the literal Exec
 * value. The later tests compare what autostartEntryText builds around such a value with autostart
 * on and off. Nothing is written to disk; both functions are judged by the strings they return.
 */
#include "ini/DesktopEntry.h"

#include <gtest/gtest.h>

namespace {

struct AwkwardPath {
    const char* label;
    const char* path;
    // The Exec value as it stands in the file: the key file's escapes over the Exec quoting.
    const char* exec;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const AwkwardPath& awkward, std::ostream* out) {
    *out << awkward.label;
}

class ExecArgumentTest : public testing::TestWithParam<AwkwardPath> {};

TEST_P(ExecArgumentTest, QuotesThePathAsOneArgument) {
    EXPECT_EQ(execArgument(GetParam().path), GetParam().exec);
}

// Two layers of escaping add up: one backslash in the path becomes two under the Exec quoting, and
// the key file's escapes double both, giving four. A percent sign is doubled instead, because a
// single one starts a field code such as %f.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecArgumentTest,
    testing::Values(
        AwkwardPath{"plain", "/opt/tervalo/tervalo", R"("/opt/tervalo/tervalo")"},
        AwkwardPath{"blank", "/home/me/My Programs/tervalo", R"("/home/me/My Programs/tervalo")"},
        AwkwardPath{"double quote", "/tmp/a\"b/tervalo", R"("/tmp/a\\"b/tervalo")"},
        AwkwardPath{"dollar", "/tmp/$HOME/tervalo", R"("/tmp/\\$HOME/tervalo")"},
        AwkwardPath{"backtick", "/tmp/`id`/tervalo", R"("/tmp/\\`id\\`/tervalo")"},
        AwkwardPath{"backslash", "/tmp/back\\slash/tervalo", R"("/tmp/back\\\\slash/tervalo")"},
        AwkwardPath{"percent", "/tmp/100%/%f/tervalo", R"("/tmp/100%%/%%f/tervalo")"},
        AwkwardPath{"shell characters", "/tmp/it's;rm -rf ~/tervalo",
                    R"("/tmp/it's;rm -rf ~/tervalo")"},
        AwkwardPath{"line break and tab", "/tmp/two\nlines\tand tab/tervalo",
                    R"("/tmp/two\nlines\tand tab/tervalo")"}));

TEST(AutostartEntryTest, EnabledEntryStartsTheProgram) {
    EXPECT_EQ(autostartEntryText("/opt/My Apps/tervalo", true),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Tervalo\n"
              "Comment=Reminds you of birthdays, anniversaries and other recurring dates\n"
              "Exec=\"/opt/My Apps/tervalo\"\n"
              "Icon=tervalo\n"
              "Terminal=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

TEST(AutostartEntryTest, DisabledEntryStaysButIsHidden) {
    const std::string text = autostartEntryText("/opt/tervalo", false);
    EXPECT_NE(text.find("Exec=\"/opt/tervalo\"\n"), std::string::npos);
    EXPECT_NE(text.find("X-GNOME-Autostart-enabled=false\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Hidden=true\n"));
}

}  // namespace
