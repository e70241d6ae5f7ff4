#include "platform/desktop/ProgramIcon.h"

#include <array>
#include <span>

namespace {

constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a window manager and a notification area draw a window's or a tray's icon at; the
// larger ones serve the desktop entry and the About box. A window's icon is handed to the window
// system at every size it holds, each decoded from its PNG, so it holds no more than these.
constexpr std::size_t WindowIconSizeCount = 6;

QIcon iconOfSizes(std::span<const int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tervalo.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace

QIcon programIcon() {
    return iconOfSizes(IconSizes);
}

QIcon programWindowIcon() {
    return iconOfSizes(std::span(IconSizes).first(WindowIconSizeCount));
}
