#pragma once

#include "platform/MessageBoxes.h"

// Message boxes as Qt shows them.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageButton show(const MessageRequest& request) override;
};
