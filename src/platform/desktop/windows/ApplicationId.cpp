#include "platform/desktop/ApplicationId.h"

#include <shobjidl.h>
#include <windows.h>

#include <QGuiApplication>

#include "platform/desktop/DesktopServices.h"
#include "platform/windows/WideText.h"

// The installer gives the Start-menu shortcut the same AppUserModelID, so that the taskbar
// groups the windows under it and notifications show the shortcut's name and icon.
void declareApplicationId() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    ::SetCurrentProcessExplicitAppUserModelID(wideText(ApplicationId).c_str());
}
