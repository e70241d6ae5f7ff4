/*
 * Decides by the start of Qt's platform name, so "wayland-egl" counts too.
 */
#include "platform/desktop/WindowPositions.h"

#include <QGuiApplication>

bool windowPositionsKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
