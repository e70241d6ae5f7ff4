// Loading the list, the date-match alert, and adding, editing and deleting reminders.
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/DayChangeWatcher.h"
#include "app/OwnDataFiles.h"
#include "app/TrayIcon.h"
#include "app/Windows.h"
#include "dates/DateText.h"
#include "dates/ShortDateFormat.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HandlerBoundary.h"
#include "settings/NoticeDistance.h"
#include "settings/OptionSwitches.h"
#include "store/Anniversary.h"
#include "store/ComingDatesTip.h"
#include "store/DateInfo.h"
#include "store/DateMatchAlert.h"
#include "store/ReminderListErrors.h"
#include "store/ReminderLoader.h"
#include "store/StoredRowCheck.h"
#include "store/TextPalette.h"
#include "store/UpcomingText.h"
#include "text/IntegerText.h"
#include "text/UiText.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/main/AlertPresentation.h"
#include "views/main/ComboBoxItems.h"
#include "views/main/ContactsAndCalendar.h"
#include "views/main/DaysAheadNotice.h"
#include "views/main/MissedDatesNotice.h"
#include "views/main/ReminderCellDelegate.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/CategoryList.h"

namespace {

constexpr const char* NewDataFileMessage = UI_TEXT_NOOP("TForm1", "New data file !");
constexpr ScreenPoint NewDataFileBoxPosition{170, 280};
constexpr const char* DeleteQuestion = UI_TEXT_NOOP("TForm1", "Sure to delete this Tervalo?");
constexpr int ResetFieldHeight = 17;
// How many coming dates the tray icon's tip names.
constexpr std::size_t TipDateCount = 3;

void selectCategory(QComboBox& box, const std::string& name) {
    box.setCurrentIndex(findCategoryExact(comboBoxItems(box), name));
}

// Runs when a handler ends, however it ends.
template <typename Action>
class AtExit {
public:
    explicit AtExit(Action action) : m_action(std::move(action)) {}
    ~AtExit() { m_action(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    Action m_action;
};

}  // namespace

void TForm1::LoadReminders(const std::string& filter) {
    m_dayChange->loaded();
    // Nothing more goes into the list that was open until the checks below have passed.
    m_reminderFile.close();
    requireOwnDataFiles(listFolder());
    LoadHooks hooks;
    hooks.newDataFile = [] {
        messageBoxes().show({MessageKind::Information,
                             uiText("TForm1", NewDataFileMessage),
                             {MessageButton::Ok},
                             NewDataFileBoxPosition});
    };
    if (AlertEnabled) {
        // Today is read once per load; the grid is redrawn only where the user can see it,
        // before an alert box, and not for every row.
        hooks.alert = [this, today = currentClock().today()](std::string_view dateText,
                                                             const CalendarDate& date,
                                                             std::string_view name) {
            if (isSameDayAndMonth(date, today)) {
                StringGrid1->refresh();
                CheckDateisToday(std::string(dateText), std::string(name));
            }
        };
    }
    const AtExit showTable([this] {
        StringGrid1->refresh();
        ShowComingDates();
    });
    loadReminders(m_reminderFile, DataDir, filter, m_table, hooks);
    if (AlertEnabled && m_settings) {
        StringGrid1->refresh();
        showMissedDatesNotice(DataDir, *m_settings, m_notifications);
        showDaysAheadNotice(m_table, *m_settings, m_notifications);
    }
}

void TForm1::ShowComingDates() {
    const CalendarDate today = currentClock().today();
    const ShortDateFormat& format = shortDateFormat();
    m_trayIcon->showComingDates(nextDateLines(reminderDatesOf(m_table), today, TipDateCount,
                                              dayMonthPattern(format.format), format.separator));
    if (m_settings) {
        StringGrid1->setDateMarking({readSwitch(*m_settings, OptionSwitch::MarkComingDates), today,
                                     firstNoticeDistance(*m_settings)});
    }
}

void TForm1::CheckDateisToday(const std::string& dateText, const std::string& name) {
    const CalendarDate today = currentClock().today();
    if (!isDateToday(dateText, today)) {
        return;
    }
    alertSound().play(AlarmSoundFile);
    presentAlert(
        m_settings.get(), m_notifications, reminderNoticeKey(name, dateText),
        alertMessage(AlarmText, name),
        alertNotificationBody(AlarmText, name, yearsCompleted(strToDate(dateText), today)));
}

void TForm1::StringGrid1DblClick() {
    SpeedButton4Click(SpeedButton6);
}

void TForm1::SpeedButton4Click(QObject* sender) {
    TFormAddItem& dialog = *FormAddItem;
    dialog.setNameText({});
    dialog.Edit1->resize(dialog.Edit1->width(), ResetFieldHeight);
    dialog.Edit2->setMaskedText("");
    dialog.Edit2->resize(dialog.Edit2->width(), ResetFieldHeight);
    selectCategory(*dialog.ComboBox2, AllCategories);
    dialog.ComboBox3->setCurrentIndex(DefaultColourIndex);
    const bool editing = sender == SpeedButton6;
    const int row = StringGrid1->currentTableRow();
    if (!editing) {
        dialog.setWindowTitle(tr("Add new date..."));
    } else {
        // An empty row (the empty list's) holds no reminder to edit, as the deletion knows.
        if (Sorting.ClickedRow == 0 ||
            trimmed(m_table.cell(ReminderTable::ColourIndex, row)).empty()) {
            return;
        }
        dialog.setWindowTitle(tr("Edit date..."));
        dialog.setNameText(QString::fromStdString(m_table.cell(ReminderTable::Name, row)));
        dialog.Edit2->setMaskedText(m_table.cell(ReminderTable::DateText, row));
        selectCategory(*dialog.ComboBox2, m_table.cell(ReminderTable::Category, row));
        dialog.ComboBox3->setCurrentIndex(strToInt(m_table.cell(ReminderTable::ColourIndex, row)));
    }
    // Nothing is typed for a list that cannot take it.
    if (!changeList([this] { m_reminderFile.checkWritable(); })) {
        return;
    }
    // The shortcuts rest while the dialog is open; caption and layout follow every run.
    KeyPreview = false;
    const AtExit afterDialog([this] {
        RefreshCaption();
        FormResize();
        KeyPreview = true;
    });
    if (modalRunner().run(dialog) == QDialog::Accepted) {
        storeDialogReminder(dialog.windowTitle() == tr("Edit date..."), row);
    }
}

void TForm1::storeDialogReminder(bool editing, int row) {
    const TFormAddItem& dialog = *FormAddItem;
    const std::string name = dialog.Edit1->text().toStdString();
    const std::string dateText = dialog.Edit2->maskedText();
    const std::string category = dialog.ComboBox2->currentText().toStdString();
    const std::string colourIndex = colourIndexText(dialog.ComboBox3->currentIndex());
    const std::string dateInfo = joinDateInfo(dateText, colourIndex, category);
    // The file first: a write that is refused or fails leaves the table as the file is.
    long recordNumber = 0;
    const bool written = changeList([&] {
        if (editing) {
            recordNumber = strToInt(m_table.cell(ReminderTable::RecordNumber, row));
            requireRowStillStored(m_reminderFile, m_table, row);
            rewriteReminder(m_reminderFile, recordNumber, name, dateInfo);
        } else {
            recordNumber = m_reminderFile.sizeInRecords();
            writeReminder(m_reminderFile, recordNumber, name, dateInfo);
        }
    });
    if (!written) {
        return;
    }
    if (!editing) {
        // The empty list's one blank row takes the first reminder.
        if (!m_table.isEmpty()) {
            m_table.setRowCount(m_table.rowCount() + 1);
        }
        row = m_table.rowCount() - 1;
        m_table.setCell(ReminderTable::RecordNumber, row, std::to_string(recordNumber));
    }
    m_table.setCell(ReminderTable::Name, row, name);
    m_table.setCell(ReminderTable::DateText, row, dateText);
    fillDateKeys(m_table, row);
    m_table.setCell(ReminderTable::ColourIndex, row, colourIndex);
    m_table.setCell(ReminderTable::Category, row, category);
    StringGrid1->refresh();
    ShowComingDates();
    if (!editing) {
        RefreshItemCount();
    }
}

bool TForm1::changeList(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const ReminderListReadOnly& refusal) {
        // Refused before anything changed.
        messageBoxes().show({MessageKind::Warning, refusal.what(), {MessageButton::Ok}, {}});
    } catch (const ReminderListChangedOnDisk& changed) {
        messageBoxes().show({MessageKind::Warning, changed.what(), {MessageButton::Ok}, {}});
        ReloadReminders();
    } catch (const FileError& failure) {
        // Part of the write may have reached the file.
        showErrorBox(failure);
        ReloadReminders();
    }
    return false;
}

void TForm1::SpeedButton5Click() {
    if (m_table.isEmpty() || !changeList([this] { m_reminderFile.checkWritable(); })) {
        return;
    }
    const MessageButton answer = messageBoxes().show({MessageKind::Information,
                                                      uiText("TForm1", DeleteQuestion),
                                                      {MessageButton::Yes, MessageButton::No},
                                                      std::nullopt});
    if (answer == MessageButton::Yes) {
        DeleteCurrentReminder();
    }
}

void TForm1::DeleteCurrentReminder() {
    const int row = StringGrid1->currentTableRow();
    const long recordNumber = strToInt(m_table.cell(ReminderTable::RecordNumber, row));
    if (changeList([&] {
            requireRowStillStored(m_reminderFile, m_table, row);
            deleteReminderRecord(m_reminderFile, DataDir, recordNumber);
        })) {
        ReloadReminders();
    }
}

void TForm1::ReloadReminders() {
    const AtExit showCount([this] {
        RefreshItemCount();
        RefreshCaption();
        FormResize();
    });
    LoadReminders(ComboBox1->currentText().toStdString());
    // The header's arrow shows the last sort: the reloaded rows follow it again, in the same
    // direction (the flag holds the opposite of the direction last used).
    SortGrid(Sorting.SortColumn, Sorting.Tag != 1);
}

void TForm1::Importcontacts1Click() {
    if (importChosenContacts(this, listFolder())) {
        ComboBox1Change();
        RefreshItemCount();
        RefreshCaption();
    }
}

void TForm1::Exportcalendar1Click() {
    exportChosenCalendar(this, listFolder());
}

const std::string& TForm1::listFolder() {
    // The list does not move to another folder while the program runs, whatever happens to the
    // modes of the folders: that would show another list without a word.
    if (DataDir.empty()) {
        DataDir = dataDirectory();
    }
    return DataDir;
}
