/*
 * Builds the main window's toolbar, grid and menus, connects their signals to the handler methods,
 * and then starts the run through FormCreate. The constructor's order matters: widgets and actions
 * come first, then the connections, then the helpers that take some of those actions, and the
 * start-up sequence last. Several controls often lead to one handler, so a toolbar button and its
 * menu item act alike.
 */
#include "views/main/TForm1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/DayChangeWatcher.h"
#include "app/TrayIcon.h"
#include "app/WindowVisibility.h"
#include "platform/Clock.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/ElidingComboBox.h"
#include "platform/desktop/HandlerBoundary.h"
#include "platform/desktop/ProgramIcon.h"
#include "settings/OptionSwitches.h"
#include "settings/RemindTime.h"
#include "views/main/ContactsAndCalendar.h"
#include "views/main/ReminderGrid.h"
#include "views/main/ToolbarGlyphs.h"
#include "views/main/logic/WindowLayout.h"

namespace {

// The design position and sizes apply while the window is built, before FormCreate runs.
constexpr QPoint DesignPosition(318, 122);
constexpr QSize DesignOuterSize(263, 283);
constexpr QRect DesignGrid(0, layout::ToolbarHeight, 249, 199);

QToolButton* toolButton(QWidget* parent, const QRect& bounds, const QIcon& icon,
                        const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setGeometry(bounds);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    // Without focus of its own, a clicked button leaves the keyboard focus where it was, in the
    // grid or the category box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The parent panel owns the line, so no pointer to it is kept.
void separator(QWidget* parent, int left) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(left, 4, 2, 19);
}

}  // namespace

TForm1::TForm1(const QStringList& arguments) : m_notifications(desktopNotifications()) {
    buildDesign();
    wireCommands();
    // Both helpers take actions or menus by reference, so buildDesign must have created them by
    // now.
    m_visibility = std::make_unique<WindowVisibility>(*this, *Show1, systemTray());
    m_trayIcon = std::make_unique<TrayIcon>(*this, *PopupMenu_tray, systemTray());
    // A new day reloads as a change of the filter does, so that the day's reminders alert, and
    // withdraws the last day's notifications whether it reloads or not.
    m_dayChange = std::make_unique<DayChangeWatcher>(
        currentClock(),
        DayChangeWatcher::Hooks{
            [this] {
                // m_settings can be empty, so it is tested before it is read; a day change then
                // causes no reload. The next hook likewise answers zero minutes when there are no
                // settings.
                return !m_shutDown && m_settings &&
                       readSwitch(*m_settings, OptionSwitch::DayChangeReload);
            },
            [this] { return m_settings ? readRemindTime(*m_settings) : std::chrono::minutes{}; },
            [this] { runGuarded([this] { ComboBox1Change(); }); },
            [this](const CalendarDate& today) { m_notifications.dayIs(today); },
            [this] { runGuarded([this] { ShowComingDates(); }); }});
    // Runs last, when the widgets, connections and helpers above are in place for the start-up
    // sequence to use.
    FormCreate(arguments);
}

// Destroying the window is no close request: the shut-down sequence has run, or the program ends.
// The grid goes first: it shows the table and the sort state, which die with this window's
// members before its child widgets would.
TForm1::~TForm1() {
    // Set before the grid is deleted, so that hasShutDown() and the day-change hook already report
    // the end while the window is taken apart.
    m_shutDown = true;
    delete StringGrid1;
}

void TForm1::buildDesign() {
    // CustomizeWindowHint turns off the default title bar buttons and WindowTitleHint asks for the
    // bare title back, so minimizing and leaving are offered by the toolbar and the menus.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Tervalo !"));
    setWindowIcon(programWindowIcon());
    setFont(designFont());
    // The toolbar and the grid are children of this widget, so it has to exist before they are
    // built.
    setCentralWidget(new QWidget(this));
    // The toolbar precedes the other two parts: buildGrid needs ComboBox1 for the tab order, and
    // buildMenus attaches a context menu to Panel1.
    buildToolbar();
    buildGrid();
    buildMenus();
    applySizeLimits();
    move(DesignPosition);
    setOuterSize(DesignOuterSize.width(), DesignOuterSize.height());
    // The window sees the events of these two controls before they do, in its own eventFilter.
    StringGrid1->installEventFilter(this);
    ComboBox1->installEventFilter(this);
}

void TForm1::buildToolbar() {
    Panel1 = new QFrame(centralWidget());
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    // Positions of the buttons, separators, label and box below are relative to this panel, in
    // pixels.
    Panel1->setGeometry(0, 0, DesignOuterSize.width(), layout::ToolbarHeight);
    SpeedButton2 = toolButton(Panel1, {4, 3, 19, 20}, toolbarGlyphs::minimize(), tr("Minimize"));
    separator(Panel1, 27);
    SpeedButton4 = toolButton(Panel1, {32, 3, 21, 20}, toolbarGlyphs::add(), tr("Add new date"));
    SpeedButton6 = toolButton(Panel1, {54, 3, 21, 20}, toolbarGlyphs::edit(), tr("Edit date"));
    SpeedButton5 = toolButton(Panel1, {76, 3, 21, 20}, toolbarGlyphs::remove(), tr("Remove date"));
    separator(Panel1, 102);
    SpeedButton7 =
        toolButton(Panel1, {107, 3, 22, 20}, toolbarGlyphs::preferences(), tr("Preferences"));
    SpeedButton9 = toolButton(Panel1, {130, 3, 19, 20}, toolbarGlyphs::about(), tr(" About ..."));
    separator(Panel1, 153);
    SpeedButton1 = toolButton(Panel1, {158, 3, 22, 20}, toolbarGlyphs::exit(), tr(" Exit "));
    Label1 = new QLabel(QString::fromLatin1(layout::EmptyItemCount), Panel1);
    Label1->setGeometry(194, 8, 24, 13);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setStyleSheet(QStringLiteral("color: navy"));
    ComboBox1 = new ElidingComboBox(Panel1);
    ComboBox1->setGeometry(188, 4, 56, 18);
    ComboBox1->setEditable(false);
    // Tab and click both reach the box, unlike the tool buttons, so the keyboard moves between it
    // and the grid.
    ComboBox1->setFocusPolicy(Qt::StrongFocus);
}

void TForm1::buildGrid() {
    StringGrid1 = new ReminderGrid(m_table, Sorting, centralWidget());
    StringGrid1->setGeometry(DesignGrid);
    StringGrid1->setFont(font());
    setTabOrder(ComboBox1, StringGrid1);
}

QMenu* TForm1::menuBarMenu(const QString& title) {
    auto* menu = new QMenu(title, this);
    // The list keeps the menus in the order buildMenus asks for them: File, Edit, View, Category,
    // Help. The window owns them as their parent.
    m_menuBarMenus.push_back(menu);
    return menu;
}

void TForm1::buildMenus() {
    QMenu* file = menuBarMenu(tr("&File"));
    Minimize1 = file->addAction(tr("Mi&nimize"));
    Preferences1 = file->addAction(tr("Pre&ferences"));
    Print1 = file->addAction(tr("&Print"));
    Print1->setEnabled(false);
    file->addSeparator();
    ShowinNotepad1 = file->addAction(tr("&Show in Notepad..."));
    file->addSeparator();
    Importcontacts1 = file->addAction(tr("&Import contacts..."));
    Exportcalendar1 = file->addAction(tr("&Export calendar..."));
    file->addSeparator();
    Exit2 = file->addAction(tr("E&xit"));

    QMenu* edit = menuBarMenu(tr("&Edit"));
    AddDate1 = edit->addAction(tr("&Add Date"));
    Editdate1 = edit->addAction(tr("&Edit date"));
    Deletedate1 = edit->addAction(tr("&Delete Date"));

    QMenu* view = menuBarMenu(tr("&View"));
    Sort1 = view->addMenu(tr("&Sort by ..."));
    ByName1 = Sort1->addAction(tr("&Name"));
    Sort1->addSeparator();
    ByMonth1 = Sort1->addAction(tr("&Month"));
    ByYear1 = Sort1->addAction(tr("&Year"));
    ByDay1 = Sort1->addAction(tr("&Day"));
    Sort1->addSeparator();
    ByCategory1 = Sort1->addAction(tr("&Category"));

    Category1 = menuBarMenu(tr("&Category"));
    AddCategory1 = Category1->addAction(tr("&Add Category"));
    DeleteCategory1 = Category1->addAction(tr("&Delete Category"));
    Category1->addSeparator();
    // These two captions are left out of translation, unlike the other items; "All" is also the
    // word LoadReminders takes as its filter.
    All1 = Category1->addAction(QStringLiteral("All"));
    Personal1 = Category1->addAction(QStringLiteral("Personal"));

    QMenu* help = menuBarMenu(tr("&Help"));
    Help2 = help->addAction(tr("&Help"));
    help->addSeparator();
    About1 = help->addAction(tr("&About"));

    // This popup offers the three date keys alone; sorting by name or category is in the View
    // menu.
    PopupMenu_sort = new QMenu(this);
    Sortby1 = PopupMenu_sort->addMenu(tr("Sort by..."));
    Month1 = Sortby1->addAction(tr("Month"));
    Year1 = Sortby1->addAction(tr("Year"));
    Day1 = Sortby1->addAction(tr("Day"));

    PopupMenu_tray = new QMenu(this);
    // The caption is looked up in the WindowVisibility translation context, where tr() would
    // search TForm1's. That class is also given this action.
    Show1 = PopupMenu_tray->addAction(QCoreApplication::translate("WindowVisibility", ShowCaption));
    PopupMenu_tray->setDefaultAction(Show1);
    Exit1 = PopupMenu_tray->addAction(tr("E&xit"));

    // Takes the two File menu actions and the panel by reference, so it has to follow their
    // creation.
    PopupMenu_toolbar = addToolbarContextMenu(*Panel1, *Importcontacts1, *Exportcalendar1);
}

// Passing this as the context object ends each connection when the window is destroyed, so no
// lambda outlives the window it captured.
void TForm1::wireCommands() {
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { SpeedButton1Click(); }));
    for (QAction* item : {Exit2, Exit1}) {
        connect(item, &QAction::triggered, this, guarded([this] { SpeedButton1Click(); }));
    }
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { SpeedButton2Click(); }));
    connect(Minimize1, &QAction::triggered, this, guarded([this] { SpeedButton2Click(); }));
    connect(Show1, &QAction::triggered, this, guarded([this] { Show1Click(); }));
    connect(SpeedButton7, &QToolButton::clicked, this, guarded([this] { SpeedButton7Click(); }));
    // The category commands open the same place as Preferences; none has a handler of its own.
    for (QAction* item : {Preferences1, AddCategory1, DeleteCategory1}) {
        connect(item, &QAction::triggered, this, guarded([this] { SpeedButton7Click(); }));
    }
    connect(Importcontacts1, &QAction::triggered, this,
            guarded([this] { Importcontacts1Click(); }));
    connect(Exportcalendar1, &QAction::triggered, this,
            guarded([this] { Exportcalendar1Click(); }));
    // The handler serves both adding and editing and is given a sender to tell them apart, so each
    // connection names one explicitly.
    connect(SpeedButton4, &QToolButton::clicked, this,
            guarded([this] { SpeedButton4Click(SpeedButton4); }));
    connect(AddDate1, &QAction::triggered, this, guarded([this] { SpeedButton4Click(AddDate1); }));
    connect(SpeedButton6, &QToolButton::clicked, this,
            guarded([this] { SpeedButton4Click(SpeedButton6); }));
    connect(SpeedButton5, &QToolButton::clicked, this, guarded([this] { SpeedButton5Click(); }));
    connect(Deletedate1, &QAction::triggered, this, guarded([this] { SpeedButton5Click(); }));
    // The item is captured by value, so each connection keeps its own action for Year1Click to
    // tell the sort key by. Both sort menus share this handler.
    for (QAction* item : {Month1, Year1, Day1, ByMonth1, ByYear1, ByDay1}) {
        connect(item, &QAction::triggered, this, guarded([this, item] { Year1Click(item); }));
    }
    for (QAction* item : {All1, Personal1}) {
        connect(item, &QAction::triggered, this, guarded([this, item] { All1Click(item); }));
    }
    // QComboBox emits activated only on a user's choice, so filling the list or setting its index
    // from code does not run the handler.
    connect(ComboBox1, &QComboBox::activated, this, guarded([this] { ComboBox1Change(); }));
    // Signals whose arguments the handler needs use a lambda around runGuarded; the others use
    // guarded, which takes a call without arguments.
    connect(StringGrid1, &ReminderGrid::mouseDown, this,
            [this](Qt::MouseButton button, int column, int row) {
                runGuarded([&] { StringGrid1MouseDown(button, column, row); });
            });
    connect(StringGrid1, &ReminderGrid::mouseUp, this, [this](Qt::MouseButton button, QPoint at) {
        runGuarded([&] { StringGrid1MouseUp(button, at); });
    });
    connect(StringGrid1, &ReminderGrid::doubleClicked, this,
            guarded([this] { StringGrid1DblClick(); }));
    wireMenuCommands();
}

void TForm1::wireMenuCommands() {
    connect(SpeedButton9, &QToolButton::clicked, this, guarded([this] { SpeedButton9Click(); }));
    connect(About1, &QAction::triggered, this, guarded([this] { SpeedButton9Click(); }));
    // The edit button is passed in place of the menu action, so that the handler treats this
    // command exactly as a click on that button.
    connect(Editdate1, &QAction::triggered, this,
            guarded([this] { SpeedButton4Click(SpeedButton6); }));
    // Name and category take the header click's path, while the month, year and day items go
    // through Year1Click.
    connect(ByName1, &QAction::triggered, this,
            guarded([this] { SortAsHeaderClick(ReminderTable::Name); }));
    connect(ByCategory1, &QAction::triggered, this,
            guarded([this] { SortAsHeaderClick(ReminderTable::Category); }));
    connect(ShowinNotepad1, &QAction::triggered, this, guarded([this] { ShowinNotepad1Click(); }));
    connect(Help2, &QAction::triggered, this, guarded([this] { Help2Click(); }));
}

void TForm1::SpeedButton1Click() {
    // close() goes through closeEvent, so the exit button, File menu and tray menu end the run the
    // same way as any close request.
    close();
}
