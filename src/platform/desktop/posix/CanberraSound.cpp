/*
 * Plays alert sounds through the table from canberraLibrary. The first play creates the context
 * that later ones reuse; a failure to create it is remembered, and play then returns at once. A
 * name is tried as a theme event, then as a regular file, and the bell comes last.
 */
#include "platform/desktop/posix/CanberraSound.h"
#include "platform/desktop/SystemSound.h"

#include "platform/RegularFile.h"
#include "platform/desktop/posix/CanberraLibrary.h"

namespace {

constexpr uint32_t AlertSoundId = 1;
constexpr const char* DefaultAlertEvent = "bell";

}  // namespace

CanberraSound::~CanberraSound() {
    // A context exists only after m_library was set, so the call needs no check of its own.
    if (m_context != nullptr) {
        m_library->destroy(m_context);
    }
}

bool CanberraSound::ensureContext() {
    if (m_context == nullptr && !m_unavailable) {
        m_library = canberraLibrary();
        m_unavailable = m_library == nullptr || m_library->create(&m_context) != CA_SUCCESS;
    }
    return m_context != nullptr;
}

void CanberraSound::play(const std::string& name) {
    if (!ensureContext()) {
        return;
    }
    // Every sound plays under one id, so this stops the previous one before the next starts.
    m_library->cancel(m_context, AlertSoundId);
    if (!name.empty()) {
        if (m_library->play(m_context, AlertSoundId, CA_PROP_EVENT_ID, name.c_str(), nullptr) ==
            CA_SUCCESS) {
            return;
        }
        // The sound library opens the file on this thread: a named pipe or a device there
        // would stop the program until someone writes to it.
        if (isRegularFile(name) && m_library->play(m_context, AlertSoundId, CA_PROP_MEDIA_FILENAME,
                                                   name.c_str(), nullptr) == CA_SUCCESS) {
            return;
        }
    }
    // An empty name comes straight here.
    m_library->play(m_context, AlertSoundId, CA_PROP_EVENT_ID, DefaultAlertEvent, nullptr);
}

AlertSound& systemSound() {
    static CanberraSound sound;
    return sound;
}
