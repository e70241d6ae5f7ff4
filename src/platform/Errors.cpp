#include "platform/Errors.h"

#include <cstring>

#include "platform/ShownPath.h"
#include "text/UiText.h"

namespace {

struct ActionMessage {
    const char* action;
    const char* message;
};

// Each file operation's whole sentence, so that a translation need not build one from a verb.
constexpr ActionMessage ActionMessages[] = {
    {"open", UI_TEXT_NOOP("FileError", "Cannot open \"%1\": %2")},
    {"read", UI_TEXT_NOOP("FileError", "Cannot read \"%1\": %2")},
    {"write", UI_TEXT_NOOP("FileError", "Cannot write \"%1\": %2")},
    {"seek in", UI_TEXT_NOOP("FileError", "Cannot seek in \"%1\": %2")},
    {"create", UI_TEXT_NOOP("FileError", "Cannot create \"%1\": %2")},
    {"flush", UI_TEXT_NOOP("FileError", "Cannot flush \"%1\": %2")},
    {"close", UI_TEXT_NOOP("FileError", "Cannot close \"%1\": %2")},
    {"replace", UI_TEXT_NOOP("FileError", "Cannot replace \"%1\": %2")},
    {"use", UI_TEXT_NOOP("FileError", "Cannot use \"%1\": %2")},
    {"follow", UI_TEXT_NOOP("FileError", "Cannot follow \"%1\": %2")},
    {"lock", UI_TEXT_NOOP("FileError", "Cannot lock \"%1\": %2")}};

// A text quoted in a message, as the user can read it: a NUL would end the message there and a
// line break would break it, so each control character is shown as the replacement character.
std::string quotedText(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < ' ') {
            shown += "\xEF\xBF\xBD";
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

std::string invalidDateMessage(const std::string& text) {
    return withArguments(uiText("FileError", "'%1' is not a valid date"), {quotedText(text)});
}

std::string invalidIntegerMessage(const std::string& text) {
    return withArguments(uiText("FileError", "'%1' is not a valid integer value"),
                         {quotedText(text)});
}

std::string unableToWriteMessage(const std::string& path, int systemError) {
    std::string message =
        withArguments(uiText("FileError", "Unable to write to %1"), {shownPath(path)});
    if (systemError != 0) {
        message += "\n";
        message += std::strerror(systemError);
    }
    return message;
}

std::string fileErrorMessage(const std::string& action, const std::string& path, int systemError) {
    for (const ActionMessage& known : ActionMessages) {
        if (action == known.action) {
            return withArguments(uiText("FileError", known.message),
                                 {shownPath(path), std::strerror(systemError)});
        }
    }
    return "Cannot " + action + " \"" + shownPath(path) + "\": " + std::strerror(systemError);
}

void failFileOperation(const std::string& action, const std::string& path, int systemError) {
    throw FileError(fileErrorMessage(action, path, systemError), systemError);
}
