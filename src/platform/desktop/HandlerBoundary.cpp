#include "platform/desktop/HandlerBoundary.h"

void showErrorBox(const std::exception& error) {
    messageBoxes().show({MessageKind::Error, error.what(), {MessageButton::Ok}, std::nullopt});
}
