#include "platform/desktop/DesktopLinks.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopLinks::open(const std::string& address) {
    // Addresses are written as a person types them (blanks and quotes in a mail subject);
    // tolerant parsing encodes what a URL needs encoded.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::TolerantMode));
}
