#include "platform/desktop/ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <array>
#include <span>

namespace {

constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a window manager and a notification area draw a window's or a tray's icon at; the
// larger ones serve the desktop entry and the About box. A window's icon is handed to the window
// system at every size it holds, each decoded from its PNG, so it holds no more than these.
constexpr std::size_t WindowIconSizeCount = 6;

// Read as the PNG it is: a reader left to find the format itself first loads every image format
// plugin there is to ask each of them.
QPixmap pngPixmap(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon iconOfSizes(std::span<const int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        icon.addPixmap(
            pngPixmap(QStringLiteral(":/icons/hicolor/%1x%1/apps/tervalo.png").arg(size)));
    }
    return icon;
}

}  // namespace

QIcon programIcon() {
    return iconOfSizes(IconSizes);
}

// Decoded once for the whole run: the application, the main window and the tray share it.
QIcon programWindowIcon() {
    static const QIcon* const shared =
        new QIcon(iconOfSizes(std::span(IconSizes).first(WindowIconSizeCount)));
    return *shared;
}
