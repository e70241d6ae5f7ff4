#include <QtTest>

class MainWindowListTest : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(MainWindowListTest)
#include "MainWindowList_qtest.moc"
