#pragma once

#include <exception>
#include <utility>

#include "platform/desktop/DesktopServices.h"

// Shows an error that ended a handler in the error box; the program runs on.
void showErrorBox(const std::exception& error);

// While one exists, each error message is shown once: the steps of the start that fail for one
// reason (a settings file that cannot be written) report it once. Does not nest.
class ErrorsShownOnce {
public:
    ErrorsShownOnce();
    ~ErrorsShownOnce();
    ErrorsShownOnce(const ErrorsShownOnce&) = delete;
    ErrorsShownOnce& operator=(const ErrorsShownOnce&) = delete;
};

// Runs a handler; an error that ends it is shown and swallowed. True when it ran to its end.
template <typename Handler>
bool runGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        showErrorBox(error);
        return false;
    }
}

// A handler for a control's signal, run guarded; the signal's arguments are not used.
template <typename Handler>
auto guarded(Handler handler) {
    return [handler](auto&&...) { runGuarded(handler); };
}
