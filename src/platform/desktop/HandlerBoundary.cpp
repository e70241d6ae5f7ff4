#include "platform/desktop/HandlerBoundary.h"

#include <optional>
#include <set>
#include <string>

namespace {

// The messages shown while an ErrorsShownOnce lives; none when none does.
std::optional<std::set<std::string>> shownMessages;

}  // namespace

ErrorsShownOnce::ErrorsShownOnce() {
    shownMessages.emplace();
}

ErrorsShownOnce::~ErrorsShownOnce() {
    shownMessages.reset();
}

void showErrorBox(const std::exception& error) {
    if (shownMessages && !shownMessages->insert(error.what()).second) {
        return;
    }
    messageBoxes().show({MessageKind::Error, error.what(), {MessageButton::Ok}, std::nullopt});
}
