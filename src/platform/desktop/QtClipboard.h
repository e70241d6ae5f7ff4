/*
 * Puts text on Qt's clipboard, throwing ClipboardError when that fails.
 */
#pragma once

#include "platform/Clipboard.h"

// The application's clipboard.
class QtClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
};
