/*
 * Gives access to each desktop facility through a function that returns an installed replacement
 * or else the real one. The replacements are plain pointers in one static DesktopServices, which
 * installDesktopServices fills and the accessors read on every call. An installation therefore
 * takes effect at the next call, while a reference fetched earlier still leads to the former
 * object.
 */
#include "platform/desktop/DesktopServices.h"

#include <QDialog>

#include "platform/desktop/DesktopLinks.h"
#include "platform/desktop/QtClipboard.h"
#include "platform/desktop/QtMessageBoxes.h"
#include "platform/desktop/QtSystemTray.h"
#include "platform/desktop/SystemNotifications.h"
#include "platform/desktop/SystemSound.h"

namespace {

class QtModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

DesktopServices& installed() {
    static DesktopServices services;
    return services;
}

}  // namespace

MessageBoxes& messageBoxes() {
    // The real object is built on the first call, even when a replacement is what gets returned.
    static QtMessageBoxes real;
    return installed().messages != nullptr ? *installed().messages : real;
}

AlertSound& alertSound() {
    // Here systemSound() is called only when no replacement is installed.
    return installed().sound != nullptr ? *installed().sound : systemSound();
}

ModalRunner& modalRunner() {
    static QtModalRunner real;
    return installed().modal != nullptr ? *installed().modal : real;
}

SystemTray& systemTray() {
    static QtSystemTray real;
    return installed().tray != nullptr ? *installed().tray : real;
}

Clipboard& clipboard() {
    static QtClipboard real;
    return installed().clipboard != nullptr ? *installed().clipboard : real;
}

LinkOpener& linkOpener() {
    static DesktopLinks real;
    return installed().links != nullptr ? *installed().links : real;
}

DesktopNotifications& desktopNotifications() {
    return installed().notifications != nullptr ? *installed().notifications
                                                : systemNotifications();
}

// A null field leaves the present choice alone, so several calls can each install a part. An empty
// DesktopServices changes nothing and does not bring the real facilities back.
void installDesktopServices(const DesktopServices& services) {
    if (services.messages != nullptr) {
        installed().messages = services.messages;
    }
    if (services.sound != nullptr) {
        installed().sound = services.sound;
    }
    if (services.modal != nullptr) {
        installed().modal = services.modal;
    }
    if (services.tray != nullptr) {
        installed().tray = services.tray;
    }
    if (services.clipboard != nullptr) {
        installed().clipboard = services.clipboard;
    }
    if (services.links != nullptr) {
        installed().links = services.links;
    }
    if (services.notifications != nullptr) {
        installed().notifications = services.notifications;
    }
}
