// The import of contacts from the main window: what its box says, and what the list then holds.
#include <QFileDialog>
#include <QtTest>

#include "app/Windows.h"
#include "support/ProgramFolder.h"
#include "support/TempDir.h"
#include "views/main/TForm1.h"

namespace {

const std::vector<FixtureReminder> OneReminder = {{"Anna", "12/03/1970|09|Personal"}};

}  // namespace

// The tests trigger the real menu actions and answer each file dialog with a step queued
// beforehand in folder.platform.modal.
class ContactImportBoxTest : public QObject {
    Q_OBJECT

private slots:
    // A "%1" in the expected text stands for the file's path, known only once the test has its
    // folder. The rows count reminders, Anna included, without the table's heading row.
    void theBoxSaysWhatTheImportDid_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("rows");
        // The lines are valid by themselves, but without BEGIN:VCARD they belong to no card, so
        // the list keeps its one reminder.
        QTest::newRow("no card") << QByteArray("FN:Dora\r\nBDAY:1990-12-24\r\n")
                                 << QStringLiteral("no contact cards found in %1") << 1;
        // The byte order mark is a literal of its own because the B and E of BEGIN would otherwise
        // be read as further hex digits of \xBF. The anniversary is the reminder added, 1 + 1 = 2
        // rows; the birthday given as text is only counted as skipped.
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
        // Messages shown during the start are dropped, so the single one expected below is the
        // import's.
        folder.platform.messages.shown.clear();
        // Queued before the trigger, because the dialog opens and is answered within it. The cast
        // relies on the import showing a QFileDialog.
        folder.platform.modal.steps.push_back([&path](QDialog& shown) {
            static_cast<QFileDialog&>(shown).selectFile(QString::fromStdString(path));
            return int(QDialog::Accepted);
        });

        Form1->Importcontacts1->trigger();

        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(folder.platform.messages.shown.front().kind, MessageKind::Information);
        // arg() is called only where there is a place marker, since Qt warns about an argument
        // without one.
        QCOMPARE(
            QString::fromStdString(folder.platform.messages.shown.front().text),
            said.contains(QStringLiteral("%1")) ? said.arg(QString::fromStdString(path)) : said);
        QCOMPARE(Form1->table().rowCount(), rows + 1);
    }

    // The first dialog opens in the user's documents, the next where the last file was picked,
    // whether that was an import or an export.
    void theFileDialogsOpenWhereTheUserKeepsFiles() {
        TempDir home;
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        // Qt looks up the documents folder through HOME and the user-dirs file under
        // XDG_CONFIG_HOME. Pointing both at the temporary folder keeps the tester's own settings
        // out, and the default Documents is then used.
        qputenv("HOME", QByteArray::fromStdString(home.path()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.file(".config")));
        QDir().mkpath(QString::fromStdString(home.file("Documents")));
        QDir().mkpath(QString::fromStdString(home.file("exports")));
        ProgramFolder folder;
        folder.writeReminders(OneReminder);
        folder.start();
        QStringList openedIn;
        // Makes a step that notes where the dialog opened before picking a file, as picking may
        // move it. The path is copied because the step runs after pick has returned.
        const auto pick = [&openedIn](const std::string& path) {
            return [&openedIn, path](QDialog& shown) {
                auto& dialog = static_cast<QFileDialog&>(shown);
                openedIn << dialog.directory().absolutePath();
                dialog.selectFile(QString::fromStdString(path));
                return int(QDialog::Accepted);
            };
        };
        folder.platform.modal.steps.push_back(pick(home.file("exports/list.ics")));
        // The second step answers the import dialog; rejecting it is enough, since only its
        // opening folder matters.
        folder.platform.modal.steps.push_back([&openedIn](QDialog& shown) {
            openedIn << static_cast<QFileDialog&>(shown).directory().absolutePath();
            return int(QDialog::Rejected);
        });
        Form1->Exportcalendar1->trigger();
        Form1->Importcontacts1->trigger();
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once.
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(openedIn, QStringList({QString::fromStdString(home.file("Documents")),
                                        QString::fromStdString(home.file("exports"))}));
    }
};

QTEST_MAIN(ContactImportBoxTest)
#include "ContactImportBox_qtest.moc"
