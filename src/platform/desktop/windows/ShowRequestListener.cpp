#include "platform/desktop/ShowRequestListener.h"

// Windows has no listener yet: a later start ends without being heard, as before.
struct ShowRequestListener::Listening {};

ShowRequestListener::ShowRequestListener(std::function<void()> onShow)
    : m_onShow(std::move(onShow)) {}

ShowRequestListener::~ShowRequestListener() = default;

bool ShowRequestListener::listen(const std::string&) {
    return false;
}
