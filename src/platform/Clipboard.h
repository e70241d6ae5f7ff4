#pragma once

#include <string>

// The desktop's clipboard as text. Tests install one that records what was put on it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with text; throws ClipboardError("Cannot open clipboard")
    // when the clipboard cannot be taken, and then nothing is copied.
    virtual void setText(const std::string& text) = 0;
};
