#include <QResource>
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

    // The window sizes are kept as raw pixels too; they have to be the PNGs' own, byte for byte,
    // or the window would show another icon than the desktop entry.
    void windowSizesAreThePngsPixels() {
        const QIcon icon = programWindowIcon();
        const QList<QSize> sizes{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize size : sizes) {
            const QImage png =
                QImage(QStringLiteral(":/icons/hicolor/%1x%1/apps/tervalo.png").arg(size.width()))
                    .convertToFormat(QImage::Format_RGBA8888);
            const QByteArray pixels =
                QResource(QStringLiteral(":/icons/pixels/tervalo-%1.rgba").arg(size.width()))
                    .uncompressedData();
            QCOMPARE(pixels,
                     QByteArray(reinterpret_cast<const char*>(png.constBits()), png.sizeInBytes()));
            const QImage shown = icon.pixmap(size).toImage();
            QCOMPARE(shown.size(), size);
            QCOMPARE(qAlpha(shown.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIcon_qtest.moc"
