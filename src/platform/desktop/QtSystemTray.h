#pragma once

#include <QPointer>
#include <QSystemTrayIcon>

#include "platform/desktop/SystemTray.h"

// The notification area through Qt's tray icon (StatusNotifierItem or the X11 system tray).
class QtSystemTray : public SystemTray {
public:
    bool isAvailable() const override;
    void addIcon(const QIcon& icon, const QString& tip, QMenu& menu,
                 std::function<void(TrayClick)> onClick) override;
    void deleteIcon() override;
    void setTip(const QString& tip) override;
    void popUpAtPointer(QMenu& menu) override;

private:
    // Owned by the application object, so that it goes before the application does.
    QPointer<QSystemTrayIcon> m_icon;
};
