#include "views/main/AlertPresentation.h"

#include "platform/desktop/DesktopServices.h"
#include "settings/OptionSwitches.h"

void presentAlert(const SettingsFile* settings, const std::string& boxText,
                  const std::string& notificationBody) {
    if (settings != nullptr && readSwitch(*settings, OptionSwitch::DesktopNotifications) &&
        desktopNotifications().show({ApplicationTitle, notificationBody})) {
        return;
    }
    messageBoxes().show({MessageKind::Information, boxText, {MessageButton::Ok}, {}});
}
