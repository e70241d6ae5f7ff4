#include "platform/desktop/ProgramIcon.h"

#include <array>

namespace {

constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/tervalo.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}
