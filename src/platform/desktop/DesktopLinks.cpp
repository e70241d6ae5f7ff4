#include "platform/desktop/DesktopLinks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

const QString FileOpener = QStringLiteral("xdg-open");

// failed, called once the event loop runs again, as a failing opener would call it.
void reportLater(std::function<void()> failed) {
    QTimer::singleShot(0, qApp, std::move(failed));
}

}  // namespace

bool DesktopLinks::open(const std::string& address) {
    // Addresses are written as a person types them (blanks and quotes in a mail subject);
    // tolerant parsing encodes what a URL needs encoded.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::TolerantMode));
}

// The opener's status says whether a program took the file; Qt's own hand-over only says that
// the opener started. The opener runs as a child of the program until it ends (which for some
// desktops is when the text editor closes); the file name is one argument, never shell text.
void DesktopLinks::openFile(const std::string& path, std::function<void()> failed) {
    const QString file = QString::fromStdString(path);
    const QString opener = QStandardPaths::findExecutable(FileOpener);
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
            reportLater(std::move(failed));
        }
        return;
    }
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int status, QProcess::ExitStatus how) {
                         if (how != QProcess::NormalExit || status != 0) {
                             failed();
                         }
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             failed();
                             process->deleteLater();
                         }
                     });
    process->start(opener, {file});
}
