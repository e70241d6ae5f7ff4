/*
 * Lists font families in order of preference and sizes them in pixels, independent of screen DPI.
 */
#include "platform/desktop/DesignFont.h"

QFont designFont() {
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    return font;
}
