#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsFile.h"
#include "store/ReminderFile.h"
#include "store/ReminderTable.h"
#include "views/dialogs/CategoryManager.h"
#include "views/main/ListInTextEditor.h"
#include "views/main/SortState.h"
#include "views/main/logic/DayNotifications.h"
#include "views/main/logic/KeyboardMap.h"
#include "views/main/logic/WindowLayout.h"

class DayChangeWatcher;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class ReminderGrid;
class TrayIcon;
class WindowVisibility;

// The main window: a small tool window with the toolbar, the optional menu bar and the grid of
// reminders. Its creation runs the start-up sequence, its first showing the check-and-exit mode
// and its closing the shut-down sequence.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QStringList& arguments);
    ~TForm1() override;

    // Process-wide switches of a run.
    bool StartingUp = false;
    bool CheckAndExitActive = false;
    // The date-match alert's settings, read at start-up.
    bool AlertEnabled = true;
    std::string AlarmSoundFile;
    std::string AlarmText;
    // What was clicked and what was sorted; the grid's header shows it.
    SortState Sorting;
    // Whether the window's keyboard shortcuts are live.
    bool KeyPreview = true;

    // Whether the shut-down sequence has run.
    bool hasShutDown() const { return m_shutDown; }
    ReminderTable& table() { return m_table; }
    // The folder of the reminder list, chosen when the run starts and kept for the whole run.
    std::string DataDir;

    // Rebuilds the table from the reminder file with one category or "All". Before anything is
    // read the list's folder and its data files are checked again (see requireOwnDataFiles).
    void LoadReminders(const std::string& filter);
    // Loads with the current filter after a filter change or a deletion, sorts as the user last
    // sorted and shows the new count.
    void ReloadReminders();
    // Shows today's and the coming dates where the user sees them at a glance: the next dates
    // in the tray icon's tip, the marks of the grid as the option asks.
    void ShowComingDates();
    // Plays the alert and shows its message when dateText falls on today's day and month.
    void CheckDateisToday(const std::string& dateText, const std::string& name);
    void SortGrid(int column, bool ascending);
    void FormResize();
    void RefreshItemCount();
    void RefreshCaption();
    void ComboBox1Change();
    QAction* AddCategoryMenuItem(QMenu* parent, const QString& caption);
    void CategoryMenuItemClick(QAction* sender);
    void All1Click(QAction* sender);
    void Year1Click(QAction* sender);
    void StringGrid1MouseDown(Qt::MouseButton button, int column, int row);
    void StringGrid1MouseUp(Qt::MouseButton button, QPoint globalPosition);
    void StringGrid1DblClick();
    void SpeedButton1Click();
    void SpeedButton4Click(QObject* sender);
    void SpeedButton5Click();
    void DeleteCurrentReminder();
    void Importcontacts1Click();
    void Exportcalendar1Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void Show1Click();
    // The options' effects on this window, at once.
    void SetStayOnTop(bool onTop);
    void SetMainMenuShown(bool shown);
    // The settings file object, from start-up to shut-down.
    SettingsFile& settingsFile();
    // Whether start-up put the window away at once, so the message loop must not show it.
    bool startedMinimized() const;
    // Runs the keyboard shortcuts; the key still reaches the focused control.
    void FormKeyDown(int virtualKey, bool ctrlHeld);
    void FormKeyUp(int virtualKey);
    // Puts the shown list on the clipboard: name, tab, date text; rows separated by the
    // platform's line end.
    void CopyToClipboard();
    // Places the About box beside this window and shows it.
    void SpeedButton9Click();
    void ShowinNotepad1Click();
    void Help2Click();
    // Sorts by a column as a click on its header does.
    void SortAsHeaderClick(int column);
    // Category management over this window's settings, table and reminder file and the three
    // category lists.
    CategoryManager categoryManager();
    // A later start of the program asked for the window: shown and in front, wherever it was put
    // away.
    void bringBackOnRequest();
    // Reloads the list when the day changes while the program runs.
    DayChangeWatcher& dayChangeWatcher() { return *m_dayChange; }

    // The window's outer size as the settings store it.
    QSize outerSize() const;
    void setOuterSize(int width, int height);

    QFrame* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr;
    ReminderGrid* StringGrid1 = nullptr;
    // Built the first time the menu bar is shown.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Category1 = nullptr;
    QMenu* PopupMenu_sort = nullptr;
    QMenu* Sortby1 = nullptr;
    QMenu* Sort1 = nullptr;
    QAction* Month1 = nullptr;
    QAction* Year1 = nullptr;
    QAction* Day1 = nullptr;
    QAction* ByMonth1 = nullptr;
    QAction* ByYear1 = nullptr;
    QAction* ByDay1 = nullptr;
    QAction* All1 = nullptr;
    QAction* Personal1 = nullptr;
    QAction* AddDate1 = nullptr;
    QAction* Deletedate1 = nullptr;
    QAction* Importcontacts1 = nullptr;
    QAction* Exportcalendar1 = nullptr;
    QAction* Exit2 = nullptr;
    QAction* Minimize1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* AddCategory1 = nullptr;
    QAction* DeleteCategory1 = nullptr;
    QMenu* PopupMenu_tray = nullptr;
    // The toolbar's right-click menu: the contact import and the calendar export.
    QMenu* PopupMenu_toolbar = nullptr;
    QAction* Show1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* ShowinNotepad1 = nullptr;
    QAction* Editdate1 = nullptr;
    QAction* ByName1 = nullptr;
    QAction* ByCategory1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* About1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDesign();
    void buildToolbar();
    void buildGrid();
    void buildMenus();
    // A menu of the menu bar, kept for the bar until it is built.
    QMenu* menuBarMenu(const QString& title);
    void wireCommands();
    layout::SizeLimits windowSizeLimits() const;
    void wireMenuCommands();
    void runCommand(Command command);
    void applySizeLimits();

    // The start-up sequence, the show handler and the shut-down sequence.
    void FormCreate(const QStringList& arguments);
    void FormShow();
    bool FormClose();
    void SetStartupColumnWidths();
    void RestoreWindowGeometry();
    void ApplyStayOnTop();
    void ApplyStartMinimized();
    void ReadAlertSwitches();
    void ApplyMenuBarSetting();
    void AddTrayIcon();
    void ApplyCommandLine(const QStringList& arguments);
    void BuildStartupCategoryList();
    void BuildCategoryMenu();
    void PinDateFormat();
    void ConvertLegacyFile();
    void ApplyPreferredSort();
    void StoreWindowGeometry();
    void DeleteTrayIcon();

    void editOrAddReminder(bool editing);
    void storeDialogReminder(bool editing, int row);
    // Runs a change of the reminder file. A read-only list is refused with its message; a list
    // that changed on disk, or a write that failed, is told and then loaded again, so that the
    // table shows what the file holds. True when the change was made.
    bool changeList(const std::function<void()>& change);
    // DataDir, chosen first when the run has not chosen it yet.
    const std::string& listFolder();

    ReminderTable m_table;
    ReminderFile m_reminderFile;
    std::unique_ptr<SettingsFile> m_settings;
    bool m_shutDown = false;
    std::optional<QPoint> m_positionBeforeHiding;
    std::unique_ptr<WindowVisibility> m_visibility;
    std::unique_ptr<TrayIcon> m_trayIcon;
    std::unique_ptr<DayChangeWatcher> m_dayChange;
    DayNotifications m_notifications;
    ListInTextEditor m_listInTextEditor;
    std::vector<QMenu*> m_menuBarMenus;
};
