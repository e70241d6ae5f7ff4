#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>

#include "platform/desktop/ApplicationId.h"

// The desktop finds the program's menu entry, and software centres its AppStream data, by the id
// the running program gives: the files that the package installs must carry the same one.
class ApplicationIdTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramsIdNamesItsDesktopEntryAndAppStreamData() {
        declareApplicationId();
        const QString id = QGuiApplication::desktopFileName();
        QCOMPARE(id, QStringLiteral("org.example.tervalo"));
        const QString packaging = QStringLiteral(TERVALO_TEST_SOURCE_DIR "/packaging/");
        QVERIFY(QFile::exists(packaging + id + ".desktop"));
        QFile metainfo(packaging + id + ".metainfo.xml");
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(metainfo.readAll());
        const QRegularExpression component(QStringLiteral("<id>([^<]*)</id>"));
        QCOMPARE(component.match(text).captured(1), id);
        const QRegularExpression launchable(
            QStringLiteral("<launchable type=\"desktop-id\">([^<]*)</launchable>"));
        QCOMPARE(launchable.match(text).captured(1), id + ".desktop");
    }
};

QTEST_MAIN(ApplicationIdTest)
#include "ApplicationId_qtest.moc"
