#include "platform/desktop/ProgramIcon.h"

#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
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

// The window sizes are also kept as their raw RGBA pixels, stored uncompressed: every start hands
// them to the window system, and a PNG would first have the image reader look through every
// image format plugin there is, then be inflated. Nothing when the pixels are not of that size.
QPixmap storedPixels(int size) {
    const QByteArray pixels =
        QResource(QStringLiteral(":/icons/pixels/tervalo-%1.rgba").arg(size)).uncompressedData();
    if (pixels.size() != qsizetype{size} * size * 4) {
        return {};
    }
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                                     size * 4, QImage::Format_RGBA8888));
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addPixmap(
            pngPixmap(QStringLiteral(":/icons/hicolor/%1x%1/apps/tervalo.png").arg(size)));
    }
    return icon;
}

// Made once for the whole run: the application, the main window and the tray share it.
QIcon programWindowIcon() {
    static const QIcon* const shared = [] {
        auto* icon = new QIcon;
        for (const int size : std::span(IconSizes).first(WindowIconSizeCount)) {
            icon->addPixmap(storedPixels(size));
        }
        return icon;
    }();
    return *shared;
}
