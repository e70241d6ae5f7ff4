// The data folder made ready before the windows: a list left in a program folder that is no
// longer the program's own is copied, with a box that says so, and data files that are links of
// another user stop the start.
#include <QtTest>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "app/DataFolderStart.h"
#include "platform/DataFolder.h"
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

        // The next starts keep the list where it was copied, also once the program folder is
        // its own again, and say at each start which of the two lists is used.
        writeWholeFile(data + "Tervalo.DAT", "changed since");
        for (const mode_t programFolderMode : {0555, 0700}) {
            ::chmod(m_program->path().c_str(), programFolderMode);
            m_platform.messages.shown.clear();
            prepareDataFolder();
            QCOMPARE(dataDirectory(), data);
            QCOMPARE(m_platform.messages.shown.size(), size_t(1));
            QCOMPARE(m_platform.messages.shown.front().text,
                     twoListsMessage(m_program->path(), data));
            QCOMPARE(readWholeFile(data + "Tervalo.DAT"), std::string("changed since"));
            QCOMPARE(readWholeFile(m_program->file("Tervalo.DAT")), std::string("records"));
        }

        // Without the list beside the program there is nothing to tell.
        std::filesystem::remove(m_program->file("Tervalo.DAT"));
        m_platform.messages.shown.clear();
        prepareDataFolder();
        QVERIFY(m_platform.messages.shown.empty());
        QCOMPARE(dataDirectory(), data);
    }

    // A start killed after the move was recorded and before the copy was whole copies at the
    // next start, even when the program folder is its own again by then.
    void aMoveThatWasNotFinishedIsFinishedAtTheNextStart() {
        writeWholeFile(m_program->file("Tervalo.DAT"), "records");
        const std::string data = m_dataHome->file("tervalo/");
        std::filesystem::create_directory(data);
        recordListMove(m_program->path(), data);

        prepareDataFolder();

        QCOMPARE(dataDirectory(), data);
        QCOMPARE(readWholeFile(data + "Tervalo.DAT"), std::string("records"));
        QCOMPARE(m_platform.messages.shown.size(), size_t(1));
        QCOMPARE(m_platform.messages.shown.front().text,
                 listCopiedMessage(m_program->path(), data, {"Tervalo.DAT"}));
    }

    // The data folder of an installed program (or of one staged there), which others may write:
    // nothing is read or written there, and the message says how to make it private.
    void aDataFolderOthersMayWriteStopsTheStart_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sharedGroup");
        QTest::addColumn<bool>("refused");
        QTest::newRow("private") << 0700 << false << false;
        QTest::newRow("readable by all") << 0755 << false << false;
        QTest::newRow("others may write") << 0757 << false << true;
        QTest::newRow("sticky, open to all") << 01777 << false << true;
        QTest::newRow("shared group may write") << 02775 << true << true;
        QTest::newRow("shared group may read") << 02755 << true << false;
    }

    void aDataFolderOthersMayWriteStopsTheStart() {
        QFETCH(int, mode);
        QFETCH(bool, sharedGroup);
        QFETCH(bool, refused);
        overrideProgramFilePath("/usr/bin/tervalo");
        const std::string data = m_dataHome->file("tervalo");
        std::filesystem::create_directory(data);
        writeWholeFile(data + "/Tervalo.DAT", "records");
        // A group with nobody in it, which only root can give the folder.
        if (sharedGroup && ::chown(data.c_str(), -1, 65534) != 0) {
            QSKIP("needs root to give the folder to a shared group");
        }
        QCOMPARE(::chmod(data.c_str(), static_cast<mode_t>(mode)), 0);
        try {
            prepareDataFolder();
            QVERIFY(!refused);
        } catch (const FileError& error) {
            QVERIFY2(refused, error.what());
            QCOMPARE(std::string(error.what()),
                     "Others may write the folder \"" + data +
                         "\" that holds the reminder list: they could replace the list or plant "
                         "links in it, so Tervalo neither reads nor writes it. Make it yours alone "
                         "with the command\n\n  chmod 700 \"" +
                         data + "\"\n\nand try again.");
        }
        QCOMPARE(readWholeFile(data + "/Tervalo.DAT"), std::string("records"));
        ::chmod(data.c_str(), 0700);
    }

    void aDataFolderOfAnotherUserStopsTheStart() {
        overrideProgramFilePath("/usr/bin/tervalo");
        const std::string data = m_dataHome->file("tervalo");
        std::filesystem::create_directory(data);
        if (::geteuid() != 0) {
            QSKIP("needs root to give the folder to another user");
        }
        QCOMPARE(::chown(data.c_str(), 65534, -1), 0);
        try {
            prepareDataFolder();
            QFAIL("no error raised");
        } catch (const FileError& error) {
            QVERIFY2(std::string(error.what()).find("belongs to another user") != std::string::npos,
                     error.what());
        }
        QVERIFY(!fileExists(data + "/Tervalo.DAT"));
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
