// Dates keep the format the reminder file was started with when a later run has another locale.
#include <QtTest>

#include "app/Windows.h"
#include "dates/ShortDateFormat.h"
#include "support/ProgramFolder.h"
#include "views/main/TForm1.h"

namespace {

// Britain keeps the separator but swaps day and month, while Germany changes the separator too, so
// the later-locale rows cover both kinds of difference.
const ShortDateFormat UnitedStates{"M/d/yyyy", '/'};
const ShortDateFormat Britain{"dd/MM/yyyy", '/'};
const ShortDateFormat Germany{"dd.MM.yyyy", '.'};

// A start of the program under a locale with the given short date format.
void startUnder(ProgramFolder& folder, const ShortDateFormat& localeFormat) {
    destroyWindows();
    // Set before the start, because a DateFormat kept in the settings replaces it during start().
    shortDateFormat() = localeFormat;
    folder.start();
}

std::string storedFormat(const ProgramFolder& folder) {
    const std::string settings = folder.settingsText();
    const std::size_t key = settings.find("DateFormat=");
    if (key == std::string::npos) {
        return "(not stored)";
    }
    // The value ends at the carriage return of its line. Without one, find gives npos and the
    // oversized count makes substr run to the end of the text.
    const std::size_t value = key + std::string("DateFormat=").size();
    return settings.substr(value, settings.find('\r', value) - value);
}

}  // namespace

// Lets QVariant carry the type for addColumn and QFETCH; the macro specializes a Qt template, so
// it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(ShortDateFormat)

class PinnedDateFormatTest : public QObject {
    Q_OBJECT
private slots:
    void datesWrittenUnderOneLocaleReadTheSameUnderAnother_data() {
        QTest::addColumn<ShortDateFormat>("laterLocale");
        QTest::newRow("day first") << Britain;
        QTest::newRow("another separator") << Germany;
    }
    void datesWrittenUnderOneLocaleReadTheSameUnderAnother() {
        QFETCH(ShortDateFormat, laterLocale);
        ProgramFolder folder;
        folder.writeReminders({{"Independence", "07/04/1976|00|All"}});
        startUnder(folder, UnitedStates);
        // The locale's M/d/yyyy is stored padded, as MM/dd/yyyy.
        QCOMPARE(storedFormat(folder), std::string("MM/dd/yyyy"));
        QCOMPARE(Form1->table().cell(ReminderTable::FullDateKey, 1), std::string("1976-07-04"));

        // The fourth of July, read under the later locale, still alerts on the fourth of July.
        folder.platform.clock.set({2026, 7, 4});
        startUnder(folder, laterLocale);
        // Read by Britain's dd/MM/yyyy, 07/04/1976 would become 1976-04-07 and no alert would be
        // due on 4 July.
        QCOMPARE(Form1->table().cell(ReminderTable::FullDateKey, 1), std::string("1976-07-04"));
        QCOMPARE(folder.platform.messages.shown.size(), size_t(1));
        QCOMPARE(shortDateFormat().format, std::string("MM/dd/yyyy"));
        QCOMPARE(storedFormat(folder), std::string("MM/dd/yyyy"));
    }

    void settingsOfOlderReleasesTakeTheLocaleFormat() {
        ProgramFolder folder;
        folder.writeReminders({{"Feast", "24.12.1990|00|All"}});
        // With no DateFormat line here, the start falls back on the locale's format and then
        // stores it.
        folder.writeSettings("[Preferences]\r\nSubVersion=3\r\n");
        startUnder(folder, Germany);
        QCOMPARE(Form1->table().cell(ReminderTable::FullDateKey, 1), std::string("1990-12-24"));
        QCOMPARE(storedFormat(folder), std::string("dd.MM.yyyy"));
    }

    void aFormatChangedByHandIsUsed() {
        ProgramFolder folder;
        folder.writeReminders({{"Feast", "1990-12-24|00|All"}});
        folder.writeSettings("[Preferences]\r\nDateFormat=yyyy-MM-dd\r\n");
        startUnder(folder, Britain);
        QCOMPARE(Form1->table().cell(ReminderTable::FullDateKey, 1), std::string("1990-12-24"));
        // Only the format text is in the settings, so the '-' is taken from yyyy-MM-dd and
        // replaces Britain's '/'.
        QCOMPARE(shortDateFormat().separator, '-');
    }
};

QTEST_MAIN(PinnedDateFormatTest)
#include "PinnedDateFormat_qtest.moc"
