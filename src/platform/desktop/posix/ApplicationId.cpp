#include "platform/desktop/ApplicationId.h"

#include <QGuiApplication>

#include "platform/desktop/DesktopServices.h"

// Wayland compositors match the window's app id against the desktop entries' names.
void declareApplicationId() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
}
