// The main window's life: the start-up sequence that runs while it is created, the show handler
// of the check-and-exit mode, and the shut-down sequence that runs when it closes.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>

#include "app/TrayIcon.h"
#include "app/WindowVisibility.h"
#include "dates/ShortDateFormat.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFileVersion.h"
#include "platform/ProgramPath.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HandlerBoundary.h"
#include "platform/desktop/SystemMetrics.h"
#include "platform/desktop/WindowPositions.h"
#include "settings/OptionSwitches.h"
#include "settings/PinnedDateFormat.h"
#include "settings/SettingKeys.h"
#include "store/LegacyConversion.h"
#include "text/UiText.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/WindowLayout.h"

namespace {

constexpr const char* CheckAndExitOffSwitch = "-cx";
constexpr int OffScreenMargin = 200;

}  // namespace

void TForm1::FormCreate(const QStringList& arguments) {
    runGuarded([&] {
        SetStartupColumnWidths();
        Sorting.SortColumn = ReminderTable::MonthDayKey;
        Sorting.MenuSortColumn = ReminderTable::MonthDayKey;
        m_settings = std::make_unique<SettingsFile>(dataDirectory() + settings::FileName);
        // A settings file that cannot be written (a folder in its place, a read-only file) must
        // not keep the reminders from loading: its first failure is shown once they are loaded.
        m_settings->HoldWriteFailures([&] {
            RestoreWindowGeometry();
            ApplyStayOnTop();
            ApplyStartMinimized();
            ReadAlertSwitches();
            CheckAndExitActive =
                m_settings->ReadBool(settings::Preferences, settings::CheckAndExit, false);
            ApplyMenuBarSetting();
            AddTrayIcon();
            StartingUp = true;
            ApplyCommandLine(arguments);
            BuildStartupCategoryList();
            PinDateFormat();
            ConvertLegacyFile();
            LoadReminders(ComboBox1->currentText().toStdString());
            ApplyPreferredSort();
            RefreshItemCount();
            RefreshCaption();
            StringGrid1->setCurrentTableRow(1);
            Sorting.ClickedRow = 1;
        });
    });
    // A minimised start showed the window inside the sequence, before the check-and-exit mode
    // and the start-up flag were settled: run the show handler again now that they are.
    if (startedMinimized()) {
        FormShow();
    }
}

void TForm1::SetStartupColumnWidths() {
    const int widths[ReminderTable::ColumnCount] = {layout::NameColumnStart,
                                                    layout::DateColumnStart,
                                                    layout::HiddenColumn,
                                                    layout::HiddenColumn,
                                                    layout::HiddenColumn,
                                                    layout::HiddenColumn,
                                                    0,
                                                    layout::HiddenColumn};
    for (int column = 0; column < ReminderTable::ColumnCount; ++column) {
        StringGrid1->setTableColumnWidth(column, widths[column]);
    }
    m_table.setCell(ReminderTable::Name, 0, uiText("ReminderTable", "Name"));
    m_table.setCell(ReminderTable::DateText, 0, uiText("ReminderTable", "Date"));
}

// Stored values come from a file anyone can edit: they are brought within what the window system
// and the size limits allow before the window does any arithmetic with them.
void TForm1::RestoreWindowGeometry() {
    using namespace settings;
    if (m_settings->ReadBool(Preferences, WindowPosition, false)) {
        move(layout::clampStoredCoordinate(
                 m_settings->ReadInteger(Preferences, WindowPositLeft, x())),
             layout::clampStoredCoordinate(
                 m_settings->ReadInteger(Preferences, WindowPositTop, y())));
    }
    if (m_settings->ReadBool(Preferences, WindowSize, false)) {
        const QSize current = outerSize();
        const layout::SizeLimits limits = windowSizeLimits();
        setOuterSize(
            std::clamp(m_settings->ReadInteger(Preferences, WindowWidth, current.width()),
                       limits.minWidth, std::max(limits.minWidth, limits.maxWidth)),
            std::clamp(m_settings->ReadInteger(Preferences, WindowHeight, current.height()),
                       limits.minHeight, std::max(limits.minHeight, limits.maxHeight)));
    }
}

void TForm1::ApplyStayOnTop() {
    m_visibility->setStayOnTop(readSwitch(*m_settings, OptionSwitch::StayOnTop));
}

void TForm1::ApplyStartMinimized() {
    m_visibility->applyStartMinimized(readSwitch(*m_settings, OptionSwitch::StartMinimized));
}

void TForm1::ReadAlertSwitches() {
    AlertEnabled = m_settings->ReadBool(settings::Preferences, settings::AlertDate, true);
    AlarmSoundFile = m_settings->ReadString(settings::Preferences, settings::WavFile, "");
    AlarmText = m_settings->ReadString(settings::Preferences, settings::AlertText,
                                       uiText("SettingKeys", settings::DefaultAlertText));
}

void TForm1::ApplyMenuBarSetting() {
    if (readSwitch(*m_settings, OptionSwitch::ShowMainMenu)) {
        SetMainMenuShown(true);
    }
}

void TForm1::AddTrayIcon() {
    m_trayIcon->add();
}

void TForm1::ApplyCommandLine(const QStringList& arguments) {
    if (!arguments.isEmpty() && arguments.first() == QLatin1String(CheckAndExitOffSwitch)) {
        m_settings->WriteBool(settings::Preferences, settings::CheckAndExit, false);
        CheckAndExitActive = false;
    }
}

// From here on every date is read and written in the format the reminder file was started
// with, whatever the locale of this run.
void TForm1::PinDateFormat() {
    shortDateFormat() = pinnedDateFormat(*m_settings, shortDateFormat());
}

void TForm1::ConvertLegacyFile() {
    DataDir = dataDirectory();
    const LegacyConversion conversion = convertLegacyFileIfDue(*m_settings, DataDir);
    // Stored before the box: a program killed while the box waits must not look at the file
    // again at its next start.
    writeSubVersion(*m_settings, GetFileVersionText(programFilePath()), conversion.outcome);
    if (conversion.outcome != LegacyOutcome::NothingDone) {
        const MessageKind kind = conversion.outcome == LegacyOutcome::Converted
                                     ? MessageKind::Plain
                                     : MessageKind::Warning;
        messageBoxes().show(
            {kind, conversionMessage(conversion), {MessageButton::Ok}, std::nullopt});
    }
}

void TForm1::ApplyPreferredSort() {
    int column =
        m_settings->ReadInteger(settings::Preferences, settings::SortPrefer, Sorting.SortColumn);
    if (column < 0 || column >= ReminderTable::ColumnCount) {
        column = ReminderTable::MonthDayKey;
    }
    Sorting.SortColumn = column;
    const std::map<int, QAction*> marked{{ReminderTable::MonthDayKey, Month1},
                                         {ReminderTable::FullDateKey, Year1},
                                         {ReminderTable::DayKey, Day1}};
    Sortby1->setDefaultAction(marked.contains(column) ? marked.at(column) : nullptr);
    SortGrid(column, true);
    Sorting.Tag = 0;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    applySizeLimits();
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TForm1::FormShow() {
    if (CheckAndExitActive) {
        m_positionBeforeHiding = pos();
        move(-systemMetrics::screenWidth(*this) - OffScreenMargin, y());
        // Out of sight and about to close: nothing of it needs drawing.
        setUpdatesEnabled(false);
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    StringGrid1->setFocus();
    StartingUp = false;
    FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->setAccepted(FormClose());
}

bool TForm1::FormClose() {
    if (m_shutDown) {
        return false;
    }
    // A failed write is reported and the program ends all the same: the reminders are on disk,
    // only the window's place is lost.
    runGuarded([this] { StoreWindowGeometry(); });
    m_settings.reset();
    m_shutDown = true;
    m_reminderFile.close();
    DeleteTrayIcon();
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

// A check-and-exit run stores where the window was before it was moved out of sight. Where the
// window system keeps the position to itself, the stored one stays for a later session that
// can use it.
void TForm1::StoreWindowGeometry() {
    using namespace settings;
    if (!m_settings) {
        return;
    }
    if (m_settings->ReadBool(Preferences, WindowPosition, false) && windowPositionsKnown()) {
        const QPoint position = m_positionBeforeHiding.value_or(pos());
        m_settings->WriteInteger(Preferences, WindowPositLeft, position.x());
        m_settings->WriteInteger(Preferences, WindowPositTop, position.y());
    }
    if (m_settings->ReadBool(Preferences, WindowSize, false)) {
        m_settings->WriteInteger(Preferences, WindowWidth, outerSize().width());
        m_settings->WriteInteger(Preferences, WindowHeight, outerSize().height());
    }
}

void TForm1::DeleteTrayIcon() {
    m_trayIcon->remove();
}
