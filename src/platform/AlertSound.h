#pragma once

#include <string>

// The alert's sound, played without waiting for it to end.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Plays a sound-theme event or a sound file by name; an empty or unplayable name plays the
    // default alert sound. A new sound replaces one still playing. Failures are silent.
    virtual void play(const std::string& name) = 0;
};
