#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QMenu;

// What the user did over the tray icon.
enum class TrayClick { LeftPress, RightPress, DoubleClick, MiddlePress, Other };

// The desktop's notification area. Tests install a scripted one that records what the program
// put there and plays the user's clicks.
class SystemTray {
public:
    virtual ~SystemTray() = default;
    // Whether the desktop has a notification area now.
    virtual bool isAvailable() const = 0;
    // Puts the icon with its tip there, now or as soon as a notification area appears; every
    // click on it goes to onClick. A notification area that shows an icon's menu itself (a
    // StatusNotifierItem host) is given the menu.
    virtual void addIcon(const QIcon& icon, const QString& tip, QMenu& menu,
                         std::function<void(TrayClick)> onClick) = 0;
    virtual void deleteIcon() = 0;
    // Changes the tip of the icon that was added; lines are broken by line feeds.
    virtual void setTip(const QString& tip) = 0;
    // Pops the menu up with its top-left corner at the pointer; its commands run when picked.
    virtual void popUpAtPointer(QMenu& menu) = 0;
};
