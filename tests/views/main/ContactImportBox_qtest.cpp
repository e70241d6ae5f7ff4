// The import of contacts from the main window: what its box says, and what the list then holds.
#include <QFileDialog>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "views/main/TForm1.h"

namespace {

const std::vector<FixtureReminder> OneReminder = {{"Anna", "12/03/1970|09|Personal"}};

}  // namespace

class ContactImportBoxTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxSaysWhatTheImportDid_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("rows");
        QTest::newRow("no card") << QByteArray("FN:Dora\r\nBDAY:1990-12-24\r\n")
                                 << QStringLiteral("no contact cards found in %1") << 1;
        QTest::newRow("labelled dates")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "BEGIN:VCARD\r\nFN:Dora\r\nitem1.X-ABDATE:2010-06-15\r\n"
                   "item1.X-ABLabel:_$!<Anniversary>!$_\r\nBDAY;VALUE=text:circa 1800\r\n"
                   "END:VCARD\r\n")
            << QStringLiteral(
                   "1 reminder added, 0 already present, 1 date given as text skipped (Dora).")
            << 2;
    }
    void theBoxSaysWhatTheImportDid() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        QFETCH(int, rows);
        ProgramFolder folder;
        folder.writeReminders(OneReminder);
        const std::string path = folder.file("friends.vcf");
        writeWholeFile(path, content.toStdString());
        folder.start();
        folder.platform.messages.shown.clear();
        folder.platform.modal.steps.push_back([&path](QDialog& shown) {
            static_cast<QFileDialog&>(shown).selectFile(QString::fromStdString(path));
            return int(QDialog::Accepted);
        });

        Form1->Importcontacts1->trigger();

        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.front().kind, MessageKind::Information);
        QCOMPARE(
            QString::fromStdString(folder.platform.messages.shown.front().text),
            said.contains(QStringLiteral("%1")) ? said.arg(QString::fromStdString(path)) : said);
        QCOMPARE(Form1->table().rowCount(), rows + 1);
    }
};

QTEST_MAIN(ContactImportBoxTest)
#include "ContactImportBox_qtest.moc"
