/*
 * Shows the program's preferences and passes each change on at once to the option boxes, the
 * settings file or the main window. The constructor builds the controls, connects their handlers
 * and only then fills them, so filling must not set the handlers off: showBoxes blocks the signals
 * that would. The check boxes, the days, the time and the missed-days count live in optionBoxes(),
 * and the dialog is a view that showBoxes refreshes from there. Categories, sort order and alarm
 * texts go through Form1, which must exist before this dialog is built. Before each showing,
 * PrepareForShowing resets the two combo boxes.
 */
#include "views/dialogs/TFormOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>

#include "app/Windows.h"
#include "platform/Autostart.h"
#include "platform/desktop/DesignFont.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/HandlerBoundary.h"
#include "platform/desktop/TextFit.h"
#include "settings/DaysAheadList.h"
#include "settings/SettingKeys.h"
#include "store/MissedDates.h"
#include "text/UiText.h"
#include "views/dialogs/DialogKeys.h"
#include "views/dialogs/OptionBoxes.h"
#include "views/dialogs/TForm2.h"
#include "views/main/ComboBoxItems.h"
#include "views/main/TForm1.h"

namespace {

constexpr QPoint DesignPosition(288, 146);
// Room for a few distances ("30, 14, 7, 1").
constexpr int DaysAheadMaxLength = 24;
constexpr const char* WavQuestion =
    UI_TEXT_NOOP("TFormOptions", "   *.wav file to play on alarm ...");
constexpr const char* AlertTextQuestion =
    UI_TEXT_NOOP("TFormOptions", "   text to show on alarm ...");

}  // namespace

TFormOptions::TFormOptions(QWidget* owner) : QDialog(owner) {
    buildDesign();
    // Needs the finished controls, since boxes() hands out their pointers as they are at the time
    // of the call.
    wireHandlers();
    FormCreate();
    fitControlsToText(*this);
}

void TFormOptions::buildDesign() {
    setWindowTitle(tr("FormOptions"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(designFont());
    CheckBox1 = checkBox(tr("Stay on Top"), {10, 8, 97, 14});
    CheckBox7 = checkBox(tr("Save window size"), {118, 8, 108, 14});
    CheckBox2 = checkBox(tr("Start Minimized"), {10, 24, 97, 14});
    CheckBox6 = checkBox(tr("Save window posit"), {118, 24, 113, 14});
    CheckBox8 = checkBox(tr("Show main menu"), {10, 40, 115, 14});
    CheckBox3 = checkBox(QString::fromStdString(uiText("Autostart", AutostartBoxCaption)),
                         {10, 56, 163, 14});
    CheckBox5 = checkBox(tr("Check and exit..."), {10, 72, 97, 14});
    CheckBox4 = checkBox(tr("Alert on Dates"), {10, 94, 89, 14});
    SpeedButton_wav = flatButton(tr("wav"), {106, 93, 39, 16});
    SpeedButton_alert = flatButton(tr("text"), {150, 93, 51, 16});
    // How many days ahead the load names the coming dates: in the free space beside
    // "Check and exit...", so no designed control moves.
    // A list of distances, "7, 1", for a notice each.
    Edit_days = new QLineEdit(this);
    Edit_days->setGeometry(118, 70, 44, 18);
    // Restricts the characters, not the form: an empty text or "7,,1" passes as well and is left
    // to parseDaysAhead. As every text of these characters is acceptable, editingFinished is not
    // held back by the validator.
    Edit_days->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ,]*")), Edit_days));
    Edit_days->setMaxLength(DaysAheadMaxLength);
    Label_days = new QLabel(tr("days ahead"), this);
    Label_days->setGeometry(166, 73, 60, 13);
    Label5 = new QLabel(tr("categories :"), this);
    Label5->setGeometry(10, 114, 55, 13);
    ComboBox4 = new QComboBox(this);
    ComboBox4->setGeometry(10, 128, 89, 19);
    SpeedButton_cat_add = flatButton(tr("add"), {106, 129, 48, 16});
    SpeedButton_cat_del = flatButton(tr("del"), {158, 129, 43, 16});
    SpeedButton_cat_del->setEnabled(false);
    Bevel4 = new QFrame(this);
    Bevel4->setFrameShape(QFrame::HLine);
    Bevel4->setFrameShadow(QFrame::Sunken);
    Bevel4->setGeometry(2, 153, 233, 3);
    Label4 = new QLabel(tr("default Sort order :"), this);
    Label4->setGeometry(10, 162, 87, 13);
    ComboBoxSort = new QComboBox(this);
    ComboBoxSort->addItems({tr("Day"), tr("Month"), tr("Year")});
    ComboBoxSort->setGeometry(10, 176, 89, 19);
    Button_pp_ok = new QPushButton(tr("done"), this);
    Button_pp_ok->setGeometry(132, 177, 89, 17);
    // Keeps QDialog from choosing this button for Enter by itself; keyPressEvent handles that key.
    Button_pp_ok->setAutoDefault(false);
    Button_pp_ok->setDefault(false);
    // The day-change reload and the desktop notifications: below the designed controls, which
    // keep their places, under a line of their own.
    Bevel5 = new QFrame(this);
    Bevel5->setFrameShape(QFrame::HLine);
    Bevel5->setFrameShadow(QFrame::Sunken);
    Bevel5->setGeometry(2, 200, 233, 3);
    CheckBox9 = checkBox(tr("Check again when the day changes"), {10, 207, 190, 14});
    // The time of day the new day's check waits for, indented under the box it serves.
    Label_remind = new QLabel(tr("Remind at"), this);
    Label_remind->setGeometry(28, 226, 52, 13);
    TimeEdit_remind = new QTimeEdit(this);
    TimeEdit_remind->setGeometry(84, 223, 52, 18);
    TimeEdit_remind->setDisplayFormat(QStringLiteral("HH:mm"));
    Label_remind->setBuddy(TimeEdit_remind);
    CheckBox10 = checkBox(tr("Show alerts as desktop notifications"), {10, 244, 205, 14});
    CheckBox11 = checkBox(tr("Mark today's and coming dates"), {10, 260, 205, 14});
    // "Tell me about dates I missed, up to [7] days back", on two rows to keep the width.
    Label_missed = new QLabel(tr("Tell me about dates I missed,"), this);
    Label_missed->setGeometry(10, 278, 200, 13);
    Label_missedUpTo = new QLabel(tr("up to"), this);
    Label_missedUpTo->setGeometry(22, 295, 28, 13);
    SpinEdit_missed = new QSpinBox(this);
    SpinEdit_missed->setGeometry(52, 292, 40, 18);
    // Set before any value is shown, because a spin box clamps a value to the range it has at that
    // moment. Zero is allowed.
    SpinEdit_missed->setRange(0, MaximumMissedDaysBack);
    Label_missedDays = new QLabel(tr("days back"), this);
    Label_missedDays->setGeometry(96, 295, 60, 13);
    // Has to come after the missed-dates controls above: it dereferences all eight controls that
    // depend on the alert box, the last of which has only just been created.
    setAlertButtonsEnabled(false);
    // The designed order of the boxes, each flat button after the control it serves.
    QWidget* tabOrder[] = {CheckBox1,           CheckBox2,           CheckBox8,    CheckBox3,
                           CheckBox5,           Edit_days,           CheckBox4,    SpeedButton_wav,
                           SpeedButton_alert,   CheckBox6,           CheckBox7,    ComboBox4,
                           SpeedButton_cat_add, SpeedButton_cat_del, ComboBoxSort, CheckBox9,
                           TimeEdit_remind,     CheckBox10,          CheckBox11,   SpinEdit_missed,
                           Button_pp_ok};
    // Each call places one control directly after another, so the chain is linked from front to
    // back. The 21 entries make 20 pairs, beginning with CheckBox1 and CheckBox2.
    for (std::size_t index = 1; index < std::size(tabOrder); ++index) {
        setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
    // Given once at construction; no later step here moves the window back to this place.
    move(DesignPosition);
}

QCheckBox* TFormOptions::checkBox(const QString& text, const QRect& bounds) {
    auto* box = new QCheckBox(text, this);
    box->setGeometry(bounds);
    return box;
}

QToolButton* TFormOptions::flatButton(const QString& text, const QRect& bounds) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setGeometry(bounds);
    // Flat, yet reached by Tab and clicked by the space bar like any button.
    button->setAutoRaise(true);
    // This policy also takes the focus on a mouse click. Pressing a flat button while Edit_days is
    // being edited thus ends the editing, and the typed days are stored before the button's own
    // handler runs.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// The single table behind both wireHandlers and showBoxes. A new check box has to be entered here,
// or its clicks go nowhere and its state is never shown. Call it only after buildDesign, as the
// pointers are null until then.
std::vector<std::pair<QCheckBox*, OptionSwitch>> TFormOptions::boxes() const {
    return {{CheckBox1, OptionSwitch::StayOnTop},
            {CheckBox2, OptionSwitch::StartMinimized},
            {CheckBox3, OptionSwitch::AutoRun},
            {CheckBox4, OptionSwitch::AlertDate},
            {CheckBox5, OptionSwitch::CheckAndExit},
            {CheckBox6, OptionSwitch::WindowPosition},
            {CheckBox7, OptionSwitch::WindowSize},
            {CheckBox8, OptionSwitch::ShowMainMenu},
            {CheckBox9, OptionSwitch::DayChangeReload},
            {CheckBox10, OptionSwitch::DesktopNotifications},
            {CheckBox11, OptionSwitch::MarkComingDates}};
}

// A box runs its handler on every change of its state, whoever changes it.
void TFormOptions::wireHandlers() {
    for (const auto& [box, option] : boxes()) {
        connect(box, &QCheckBox::toggled, this,
                guarded([this, box, option] { CheckBoxClick(option, *box); }));
    }
    // The three buttons share one handler, which tells them apart by the pointer passed along.
    for (QToolButton* button : {SpeedButton_wav, SpeedButton_alert, SpeedButton_cat_add}) {
        connect(button, &QToolButton::clicked, this,
                guarded([this, button] { SpeedButton_wavClick(button); }));
    }
    connect(SpeedButton_cat_del, &QToolButton::clicked, this,
            guarded([this] { SpeedButton_cat_delClick(); }));
    // The activated signal comes only from a choice by the user. PrepareForShowing can therefore
    // set the index of both combo boxes without running their handlers, which for the sort order
    // would write the setting and sort again.
    connect(ComboBox4, &QComboBox::activated, this, guarded([this] { ComboBox4Change(); }));
    connect(ComboBoxSort, &QComboBox::activated, this, guarded([this] { ComboBoxSortChange(); }));
    // This signal also comes when the field is left unchanged, which is why the handler looks at
    // the modified flag first.
    connect(Edit_days, &QLineEdit::editingFinished, this, guarded([this] { Edit_daysChange(); }));
    // Unlike activated, timeChanged and valueChanged also fire when code sets the value, so
    // showBoxes has to silence both fields while it fills them.
    connect(TimeEdit_remind, &QTimeEdit::timeChanged, this,
            guarded([this] { TimeEdit_remindChange(); }));
    connect(SpinEdit_missed, &QSpinBox::valueChanged, this,
            guarded([this] { SpinEdit_missedChange(); }));
    connect(Button_pp_ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The boxes were loaded from the settings at start-up; the dialog shows them as they are now.
void TFormOptions::FormCreate() {
    showBoxes();
    ComboBox4->clear();
    // The categories are copied from the main window's list as it is now, in the same order.
    for (const std::string& name : comboBoxItems(*Form1->ComboBox1)) {
        ComboBox4->addItem(QString::fromStdString(name));
    }
    // As designed, the width is 132 + 89 + 14 = 235 and the height 292 + 18 + 10 = 320. The button
    // sets the right edge and the lowest row the bottom.
    setFixedSize(Button_pp_ok->x() + Button_pp_ok->width() + 14,
                 SpinEdit_missed->y() + SpinEdit_missed->height() + 10);
}

void TFormOptions::showBoxes() {
    const OptionBoxes& state = optionBoxes();
    for (const auto& [box, option] : boxes()) {
        // Without the blocker, setChecked would emit toggled and CheckBoxClick would call this
        // method again from inside the loop. It lasts for one pass, so each box is live again as
        // soon as it is set.
        const QSignalBlocker quiet(box);
        box->setChecked(state.ticked(option));
    }
    CheckBox2->setEnabled(state.startMinimizedEnabled());
    setAlertButtonsEnabled(state.alertButtonsEnabled());
    // No blocker is needed here: setText does not emit editingFinished, and it clears the modified
    // flag, so text shown from the state is not taken for typed text.
    Edit_days->setText(QString::fromStdString(daysAheadText(state.daysAhead())));
    const QSignalBlocker quietTime(TimeEdit_remind);
    // The state counts minutes from midnight: 510 becomes 30600 seconds and shows as 08:30.
    // TimeEdit_remindChange does the reverse.
    TimeEdit_remind->setTime(QTime(0, 0).addSecs(static_cast<int>(state.remindAt().count()) * 60));
    TimeEdit_remind->setEnabled(state.remindAtEnabled());
    Label_remind->setEnabled(state.remindAtEnabled());
    const QSignalBlocker quietMissed(SpinEdit_missed);
    SpinEdit_missed->setValue(state.missedDaysBack());
}

void TFormOptions::PrepareForShowing(int sortPreference) {
    // The preference counts from 1 and the list from 0: 2 selects index 1, "Month", while 0 or 4
    // falls outside the three entries and gives -1, no selection.
    const bool known = sortPreference >= 1 && sortPreference <= ComboBoxSort->count();
    ComboBoxSort->setCurrentIndex(known ? sortPreference - 1 : -1);
    ComboBox4->setCurrentIndex(0);
    // Set by hand, because changing the index in code does not run ComboBox4Change.
    SpeedButton_cat_del->setEnabled(false);
}

void TFormOptions::ConfirmCheckAndExit() {
    if (!CheckBox5->isChecked()) {
        return;
    }
    const MessageButton answer = messageBoxes().show({MessageKind::Warning,
                                                      uiText("TFormOptions", CheckAndExitWarning),
                                                      {MessageButton::Yes, MessageButton::Cancel},
                                                      {}});
    if (answer == MessageButton::Cancel) {
        // Unticking emits toggled, so CheckBoxClick passes the change to the option boxes just as
        // if the user had clicked. No further store is needed here.
        CheckBox5->setChecked(false);
    }
}

void TFormOptions::setAlertButtonsEnabled(bool enabled) {
    SpeedButton_wav->setEnabled(enabled);
    SpeedButton_alert->setEnabled(enabled);
    Edit_days->setEnabled(enabled);
    Label_days->setEnabled(enabled);
    for (QWidget* missed : std::initializer_list<QWidget*>{Label_missed, Label_missedUpTo,
                                                           SpinEdit_missed, Label_missedDays}) {
        missed->setEnabled(enabled);
    }
}

// What was done before a failed write stays done, and the boxes show it.
void TFormOptions::CheckBoxClick(OptionSwitch option, const QCheckBox& box) {
    try {
        optionBoxes().set(option, box.isChecked());
    } catch (...) {
        // The clicked box already shows its new state, which may not be what the option boxes hold
        // after the failure. It is brought back in line first, and the exception then goes on to
        // the guarded wrapper around the handler.
        showBoxes();
        throw;
    }
    // One option can change what others allow, such as the alert box and the controls beside it,
    // so the whole dialog is refreshed and not just the clicked box.
    showBoxes();
}

void TFormOptions::SpeedButton_wavClick(QObject* sender) {
    SettingsFile& settings = Form1->settingsFile();
    if (sender == SpeedButton_wav) {
        // The current setting is passed to Ask along with the question. The answer goes to Form1
        // for the running program first and then to the settings file; the alert text below takes
        // the same path, with a default text as the fallback.
        Form1->AlarmSoundFile =
            Form2->Ask(uiText("TFormOptions", WavQuestion),
                       settings.ReadString(settings::Preferences, settings::WavFile, ""));
        settings.WriteString(settings::Preferences, settings::WavFile, Form1->AlarmSoundFile);
    }
    if (sender == SpeedButton_alert) {
        Form1->AlarmText =
            Form2->Ask(uiText("TFormOptions", AlertTextQuestion),
                       settings.ReadString(settings::Preferences, settings::AlertText,
                                           uiText("SettingKeys", settings::DefaultAlertText)));
        settings.WriteString(settings::Preferences, settings::AlertText, Form1->AlarmText);
    }
    if (sender == SpeedButton_cat_add) {
        Form1->categoryManager().addCategory(*Form2);
    }
}

void TFormOptions::SpeedButton_cat_delClick() {
    Form1->categoryManager().deleteSelectedCategory(*SpeedButton_cat_del);
}

void TFormOptions::ComboBox4Change() {
    CategoryManager::updateDeleteButton(*ComboBox4, *SpeedButton_cat_del);
}

void TFormOptions::ComboBoxSortChange() {
    // The reverse of PrepareForShowing: index 2, "Year", is stored as 3.
    Form1->Sorting.SortColumn = ComboBoxSort->currentIndex() + 1;
    Form1->settingsFile().WriteInteger(settings::Preferences, settings::SortPrefer,
                                       Form1->Sorting.SortColumn);
    for (QAction* item : Form1->Sortby1->actions()) {
        // The menu item is found by its visible text, so the entries of the sort menu and of this
        // list must read exactly alike, in translation too. Without a match the preference is
        // stored, but the click on the menu item is not carried out. Year1Click receives whichever
        // item matched, "Day" and "Month" included.
        if (item->text() == ComboBoxSort->currentText()) {
            Form1->Year1Click(item);
        }
    }
}

// Only what the user typed is stored, in the list's own form: a stored text left alone stays as
// it is, an older single number too.
void TFormOptions::Edit_daysChange() {
    if (!Edit_days->isModified()) {
        return;
    }
    // Cleared before storing, so that a second editingFinished for the same text, as when Enter is
    // followed by leaving the field, returns at the check above.
    Edit_days->setModified(false);
    optionBoxes().setDaysAhead(parseDaysAhead(Edit_days->text().toStdString()));
    // Puts the parsed list back into the field, so the user sees what was understood instead of
    // the raw text.
    showBoxes();
}

void TFormOptions::TimeEdit_remindChange() {
    const QTime time = TimeEdit_remind->time();
    // 07:45 is passed on as 465 minutes. This runs at each change of the time, not only when the
    // field is left, and the dialog is not refreshed, as the field already shows the value.
    optionBoxes().setRemindAt(std::chrono::hours(time.hour()) +
                              std::chrono::minutes(time.minute()));
}

void TFormOptions::SpinEdit_missedChange() {
    optionBoxes().setMissedDaysBack(SpinEdit_missed->value());
}

void TFormOptions::keyPressEvent(QKeyEvent* event) {
    // Keys arrive here only if the focused control did not use them up. What the helper does not
    // handle goes on to QDialog.
    if (!handleEnterAndEscape(*event, *Button_pp_ok)) {
        QDialog::keyPressEvent(event);
    }
}
