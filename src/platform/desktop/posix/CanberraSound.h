#pragma once

#include "platform/AlertSound.h"

struct ca_context;
struct CanberraLibrary;

// Event sounds through libcanberra, the desktop's sound-theme library, loaded at the first sound.
// Without the library the program plays nothing.
class CanberraSound : public AlertSound {
public:
    CanberraSound() = default;
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    void play(const std::string& name) override;

private:
    bool ensureContext();

    const CanberraLibrary* m_library = nullptr;
    ca_context* m_context = nullptr;
    bool m_unavailable = false;
};
