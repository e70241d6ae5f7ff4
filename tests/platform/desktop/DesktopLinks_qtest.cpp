// Opening a file through the desktop's opener: a failure is reported only when the opener says no
// program took the file, and the file's name reaches the opener as one argument, blanks and
// quotes included.
#include <QProcess>
#include <QtTest>
#include <filesystem>

#include "platform/desktop/DesktopLinks.h"
#include "support/TempDir.h"

class DesktopLinksTest : public QObject {
    Q_OBJECT
private slots:
    void aFailingOpenerIsReported_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reported");
        QTest::newRow("a program took the file") << 0 << false;
        QTest::newRow("no program for text files") << 3 << true;
        QTest::newRow("the program failed") << 4 << true;
    }
    void aFailingOpenerIsReported() {
        QFETCH(int, status);
        QFETCH(bool, reported);
        const TempDir folder;
        // An opener that notes its arguments, one to a line, and ends with the given status.
        const std::string opener = folder.file("xdg-open");
        writeWholeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " +
                                   std::to_string(status) + "\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(folder.path()) + ":" + path);
        const std::string file = folder.file("the list's \"copy\" $HOME.txt");
        writeWholeFile(file, "Name\tDate\n");

        bool failed = false;
        DesktopLinks().openFile(file, [&failed] { failed = true; });
        // The opener is looked after until it ends.
        QTRY_VERIFY(qApp->findChildren<QProcess*>().isEmpty());
        qputenv("PATH", path);
        QCOMPARE(readWholeFile(opener + ".args"), file + "\n");
        QCOMPARE(failed, reported);
    }

    void withoutAnOpenerAFileThatCannotBeOpenedIsReported() {
        const QByteArray path = qgetenv("PATH");
        const TempDir emptyFolder;
        qputenv("PATH", QByteArray::fromStdString(emptyFolder.path()));
        bool failed = false;
        DesktopLinks().openFile(emptyFolder.file("no-such-file.txt"), [&failed] { failed = true; });
        qputenv("PATH", path);
        QTRY_VERIFY(failed);
    }
};

QTEST_MAIN(DesktopLinksTest)
#include "DesktopLinks_qtest.moc"
