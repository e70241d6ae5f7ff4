#pragma once

#include <optional>
#include <string>
#include <vector>

// The kinds of message box the program shows; each has the application title as caption.
enum class MessageKind { Information, Warning, Confirmation, Plain, Error };
enum class MessageButton { Ok, Yes, No, Cancel };

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    // Shown as built; a carriage return alone is a line break.
    std::string text;
    std::vector<MessageButton> buttons{MessageButton::Ok};
    // The box's top-left corner on the screen; centred when not given.
    std::optional<ScreenPoint> topLeft;
};

// Modal message boxes. Tests install a scripted implementation that answers and records.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box, waits until it is closed and returns the button that closed it.
    virtual MessageButton show(const MessageRequest& request) = 0;
};
