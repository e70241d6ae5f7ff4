#include "ini/DesktopEntry.h"

namespace {

// The Exec line's own quoting: inside double quotes these four need a backslash.
bool needsExecEscape(char character) {
    return character == '"' || character == '`' || character == '$' || character == '\\';
}

// The key file's escapes, which a reader undoes before it looks at the Exec quoting.
std::string keyFileEscaped(const std::string& value) {
    std::string escaped;
    for (const char character : value) {
        switch (character) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += character;
        }
    }
    return escaped;
}

}  // namespace

std::string execArgument(const std::string& programPath) {
    std::string quoted = "\"";
    for (const char character : programPath) {
        if (needsExecEscape(character)) {
            quoted += '\\';
        }
        // A lone "%" would start a field code that the desktop replaces.
        if (character == '%') {
            quoted += '%';
        }
        quoted += character;
    }
    quoted += '"';
    return keyFileEscaped(quoted);
}

std::string autostartEntryText(const std::string& programPath, bool enabled) {
    const std::string flag = enabled ? "true" : "false";
    std::string text =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tervalo\n"
        "Comment=Reminds you of birthdays, anniversaries and other recurring dates\n"
        "Exec=" +
        execArgument(programPath) +
        "\n"
        "Icon=tervalo\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=" +
        flag + "\n";
    if (!enabled) {
        text += "Hidden=true\n";
    }
    return text;
}
