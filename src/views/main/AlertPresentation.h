#pragma once

#include <string>

#include "views/main/logic/DayNotifications.h"

class SettingsFile;

// Shows an alert or notice of a load: as a desktop notification about key, in place of the
// day's earlier one about it, when "DesktopNotifications" is on and a notification service
// takes it; otherwise in a message box that waits for OK.
void presentAlert(const SettingsFile* settings, DayNotifications& notifications,
                  const NoticeKey& key, const std::string& boxText,
                  const std::string& notificationBody);

// Shows a notice of lines broken by carriage returns, as presentAlert does: the notification
// breaks the same lines with line feeds.
void presentNotice(const SettingsFile& settings, DayNotifications& notifications,
                   const NoticeKey& key, const std::string& message);
