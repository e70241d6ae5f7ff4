#include "platform/desktop/SystemSound.h"

#include <windows.h>

#include <mmsystem.h>

#include "platform/RegularFile.h"
#include "platform/windows/WideText.h"

namespace {

// Sounds through PlaySound, which plays one sound at a time: a new one stops the one playing.
class WindowsSound : public AlertSound {
public:
    void play(const std::string& name) override {
        constexpr DWORD Flags = SND_ASYNC | SND_NODEFAULT;
        if (!name.empty()) {
            const std::wstring wide = wideText(name);
            if (isRegularFile(name) && ::PlaySoundW(wide.c_str(), nullptr, SND_FILENAME | Flags)) {
                return;
            }
            if (::PlaySoundW(wide.c_str(), nullptr, SND_ALIAS | Flags)) {
                return;
            }
        }
        ::PlaySoundW(reinterpret_cast<LPCWSTR>(SND_ALIAS_SYSTEMDEFAULT), nullptr,
                     SND_ALIAS_ID | Flags);
    }
};

}  // namespace

AlertSound& systemSound() {
    static WindowsSound sound;
    return sound;
}
