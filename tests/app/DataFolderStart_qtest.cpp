// The data folder made ready before the windows: a list left in a program folder that is no
// longer the program's own is copied, with a box that says so, and data files that are links of
// another user stop the start.
#include <QtTest>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "app/DataFolderStart.h"
#include "platform/Errors.h"
#include "platform/ProgramPath.h"
#include "support/ScriptedPlatform.h"
#include "support/TempDir.h"

namespace {

std::string withoutSlash(const std::string& folder) {
    return folder.substr(0, folder.size() - 1);
}

}  // namespace

class DataFolderStartTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_program.emplace();
        m_dataHome.emplace();
        overrideProgramFilePath(m_program->file("tervalo"));
        ::setenv("XDG_DATA_HOME", withoutSlash(m_dataHome->path()).c_str(), 1);
        m_platform.messages.shown.clear();
    }

    void cleanup() {
        ::chmod(m_program->path().c_str(), 0700);
        m_program.reset();
        m_dataHome.reset();
    }

    void aListInAProgramFolderTheUserMayNotWriteIsCopiedAndNamed() {
        writeWholeFile(m_program->file("Tervalo.DAT"), "records");
        writeWholeFile(m_program->file("Tervalo.INI"), "[Preferences]\r\n");
        ::chmod(m_program->path().c_str(), 0555);

        prepareDataFolder();

        const std::string data = m_dataHome->file("tervalo/");
        QCOMPARE(readWholeFile(data + "Tervalo.DAT"), std::string("records"));
        QCOMPARE(readWholeFile(data + "Tervalo.INI"), std::string("[Preferences]\r\n"));
        QCOMPARE(m_platform.messages.shown.size(), size_t(1));
        const MessageRequest& box = m_platform.messages.shown.front();
        QCOMPARE(box.kind, MessageKind::Information);
        QCOMPARE(box.text,
                 listCopiedMessage(m_program->path(), data, {"Tervalo.DAT", "Tervalo.INI"}));
        QVERIFY(box.text.find(m_program->path()) != std::string::npos);
        QVERIFY(box.text.find(data) != std::string::npos);

        // The next start finds the list where it was copied and says nothing.
        writeWholeFile(data + "Tervalo.DAT", "changed since");
        prepareDataFolder();
        QCOMPARE(m_platform.messages.shown.size(), size_t(1));
        QCOMPARE(readWholeFile(data + "Tervalo.DAT"), std::string("changed since"));
    }

    void aProgramFolderOfItsOwnKeepsItsList() {
        writeWholeFile(m_program->file("Tervalo.DAT"), "records");
        prepareDataFolder();
        QVERIFY(m_platform.messages.shown.empty());
        QVERIFY(!fileExists(m_dataHome->file("tervalo")));
    }

    void aDataFileThatIsALinkOfAnotherUserStopsTheStart_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("reminders") << "Tervalo.DAT";
        QTest::newRow("settings") << "Tervalo.INI";
    }

    void aDataFileThatIsALinkOfAnotherUserStopsTheStart() {
        QFETCH(QString, name);
        TempDir elsewhere;
        writeWholeFile(elsewhere.file("notes"), "private notes");
        const std::string link = m_program->file(name.toStdString());
        std::filesystem::create_symlink(elsewhere.file("notes"), link);
        QVERIFY_THROWS_NO_EXCEPTION(prepareDataFolder());
        if (::geteuid() != 0) {
            QSKIP("needs root to give the link to another user");
        }
        QCOMPARE(::lchown(link.c_str(), 65534, -1), 0);
        try {
            prepareDataFolder();
            QFAIL("no error raised");
        } catch (const FileError& error) {
            QCOMPARE(std::string(error.what()),
                     "Cannot follow \"" + link + "\": it is a link that is not yours");
        }
        QCOMPARE(readWholeFile(elsewhere.file("notes")), std::string("private notes"));
    }

private:
    ScriptedPlatform m_platform;
    std::optional<TempDir> m_program;
    std::optional<TempDir> m_dataHome;
};

QTEST_MAIN(DataFolderStartTest)
#include "DataFolderStart_qtest.moc"
