#include <QtTest>

#include "platform/desktop/ProgramIcon.h"

// The icon comes from the program's resources; a build that lost them would show no icon at all.
class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void hasTheSizesADesktopAsksFor() {
        const QIcon icon = programIcon();
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // Drawn, not blank: the page's middle is opaque.
            QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIcon_qtest.moc"
