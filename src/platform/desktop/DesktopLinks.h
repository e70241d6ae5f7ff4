#pragma once

#include "platform/LinkOpener.h"

// Opens addresses through the desktop's URL handlers.
class DesktopLinks : public LinkOpener {
public:
    bool open(const std::string& address) override;
};
