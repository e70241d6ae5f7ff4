#pragma once

#include <QDialog>
#include <utility>
#include <vector>

#include "settings/OptionSwitches.h"
#include "text/UiText.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;

// The preferences window. There is no apply step: every change is stored the moment it is made
// and some take effect at once. Its boxes show the program's option boxes (OptionBoxes), which
// keep their state from start-up on, before the window is built and between showings.
class TFormOptions : public QDialog {
    Q_OBJECT
public:
    explicit TFormOptions(QWidget* owner);

    // Before showing: the stored sort preference (1 "Day", 2 "Month", 3 "Year"; any other
    // number selects nothing), "All" in the category list, "del" disabled.
    void PrepareForShowing(int sortPreference);
    // After every closing while "Check and exit..." is ticked: warns, and unticks it on Cancel.
    void ConfirmCheckAndExit();

    // The handler of every check box, run on each change of its state: the program's boxes
    // (optionBoxes()) take the change, and the dialog shows what they hold after it.
    void CheckBoxClick(OptionSwitch option, const QCheckBox& box);
    // The one handler of "wav", "text" and the buttons that add a category.
    void SpeedButton_wavClick(QObject* sender);
    void SpeedButton_cat_delClick();
    void ComboBox4Change();
    void ComboBoxSortChange();
    // "days ahead", a list such as "7, 1": stored when the user leaves the field after typing.
    void Edit_daysChange();
    // "Remind at": stored at once as well.
    void TimeEdit_remindChange();
    // "days back" of the missed dates: stored at once.
    void SpinEdit_missedChange();

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QToolButton* SpeedButton_wav = nullptr;
    QToolButton* SpeedButton_alert = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QToolButton* SpeedButton_cat_add = nullptr;
    QToolButton* SpeedButton_cat_del = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* ComboBoxSort = nullptr;
    QPushButton* Button_pp_ok = nullptr;
    QLineEdit* Edit_days = nullptr;
    QLabel* Label_days = nullptr;
    QFrame* Bevel5 = nullptr;
    // "Check again when the day changes" and "Show alerts as desktop notifications".
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    // "Mark today's and coming dates".
    QCheckBox* CheckBox11 = nullptr;
    // "Remind at", under the day-change box it serves.
    QLabel* Label_remind = nullptr;
    QTimeEdit* TimeEdit_remind = nullptr;
    // "Tell me about dates I missed, up to [7] days back".
    QLabel* Label_missed = nullptr;
    QLabel* Label_missedUpTo = nullptr;
    QSpinBox* SpinEdit_missed = nullptr;
    QLabel* Label_missedDays = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildDesign();
    void wireHandlers();
    void FormCreate();
    QCheckBox* checkBox(const QString& text, const QRect& bounds);
    QToolButton* flatButton(const QString& text, const QRect& bounds);
    // Each box with the option it shows.
    std::vector<std::pair<QCheckBox*, OptionSwitch>> boxes() const;
    // Shows the state of the program's option boxes, running no handler.
    void showBoxes();
    void setAlertButtonsEnabled(bool enabled);
};

// The warning after the dialog closes while "Check and exit..." is ticked.
inline constexpr const char* CheckAndExitWarning = UI_TEXT_NOOP(
    "TFormOptions",
    "If you use the 'Check and exit' option, the only way to\r\nreset back to default will be to "
    "edit the INI file by hand...\r\n\r\nOr run program with '-cx' as command line parameter.");
