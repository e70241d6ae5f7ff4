#pragma once

#include "platform/LinkOpener.h"

// Opens addresses through the desktop's URL handlers, and files through the desktop's opener
// (xdg-open) where there is one, so that an opener finding no program for a file is noticed.
class DesktopLinks : public LinkOpener {
public:
    bool open(const std::string& address) override;
    void openFile(const std::string& path, std::function<void()> failed) override;
};
