#pragma once

#include "platform/AlertSound.h"
#include "platform/ApplicationTitle.h"
#include "platform/Clipboard.h"
#include "platform/LinkOpener.h"
#include "platform/MessageBoxes.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/ModalRunner.h"
#include "platform/desktop/SystemTray.h"

// The desktop facilities the windows use for every modal interaction: the real ones unless a
// test installed its own.
MessageBoxes& messageBoxes();
AlertSound& alertSound();
ModalRunner& modalRunner();
SystemTray& systemTray();
Clipboard& clipboard();
LinkOpener& linkOpener();
DesktopNotifications& desktopNotifications();

struct DesktopServices {
    MessageBoxes* messages = nullptr;
    AlertSound* sound = nullptr;
    ModalRunner* modal = nullptr;
    SystemTray* tray = nullptr;
    Clipboard* clipboard = nullptr;
    LinkOpener* links = nullptr;
    DesktopNotifications* notifications = nullptr;
};
// Replaces the facilities that are not null; the caller keeps them alive.
void installDesktopServices(const DesktopServices& services);

// The program's id, the reverse of its web host's name: the name of its desktop entry and
// AppStream data on Linux and its AppUserModelID on Windows.
inline constexpr const char* ApplicationId = "org.example.tervalo";
