#pragma once

#include "platform/AlertSound.h"

struct ca_context;

// Event sounds through libcanberra, the desktop's sound-theme library.
class CanberraSound : public AlertSound {
public:
    CanberraSound() = default;
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    void play(const std::string& name) override;

private:
    bool ensureContext();

    ca_context* m_context = nullptr;
    bool m_unavailable = false;
};
