#pragma once

#include <string>

class SettingsFile;

// Shows an alert or notice of a load: as a desktop notification when "DesktopNotifications" is
// on and a notification service takes it, otherwise in a message box that waits for OK.
void presentAlert(const SettingsFile* settings, const std::string& boxText,
                  const std::string& notificationBody);
