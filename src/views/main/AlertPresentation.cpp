/*
 * Tries a desktop notification first and falls back to a message box, with presentNotice preparing
 * the notification's text before it hands over to presentAlert.
 */
#include "views/main/AlertPresentation.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/OptionSwitches.h"

void presentAlert(const SettingsFile* settings, DayNotifications& notifications,
                  const NoticeKey& key, const std::string& boxText,
                  const std::string& notificationBody) {
    // The order matters: null settings must be caught before they are dereferenced for readSwitch,
    // and a show() that returns false leads on to the box.
    if (settings != nullptr && readSwitch(*settings, OptionSwitch::DesktopNotifications) &&
        notifications.show(key, currentClock().today(), {ApplicationTitle, notificationBody})) {
        return;
    }
    messageBoxes().show({MessageKind::Information, boxText, {MessageButton::Ok}, {}});
}

void presentNotice(const SettingsFile& settings, DayNotifications& notifications,
                   const NoticeKey& key, const std::string& message) {
    std::string notificationBody = message;
    std::replace(notificationBody.begin(), notificationBody.end(), '\r', '\n');
    presentAlert(&settings, notifications, key, message, notificationBody);
}
