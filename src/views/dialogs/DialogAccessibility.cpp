/*
 * Passes a name and a description for each control to describeForAssistiveTools. The names come
 * from what the dialog already shows where possible: the label beside a box, or the text of a
 * button or check box; controls without a suitable text get a name written here. Names are copied
 * at the time of the call, so a label, button text or tool tip set later does not reach them. The
 * prompt is the exception, as its name changes with each question.
 */
#include "views/dialogs/DialogAccessibility.h"
#include "platform/desktop/AccessibleDescription.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <array>

#include "store/TextPalette.h"
#include "views/dialogs/ColourComboBox.h"
#include "views/dialogs/DateMaskEdit.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"

namespace {

// Supplies tr() in the context "DialogAccessibility", the same one that marks the colour names
// below; a different context would leave those names untranslated. Only the static function is
// used, so the class cannot be instantiated.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(DialogAccessibility)
public:
    Texts() = delete;
};

// The names of the text colours, in the palette's order.
constexpr std::array<const char*, PaletteSize> ColourNames{
    QT_TRANSLATE_NOOP("DialogAccessibility", "black"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "maroon"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "green"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "olive"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "navy"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "purple"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "teal"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "grey"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "silver"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "red"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "lime"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "yellow"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "blue"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "fuchsia"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "aqua"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "light grey"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "dark grey"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "white"),
    QT_TRANSLATE_NOOP("DialogAccessibility", "default colour")};

// A box named by the label in front of it; the label points a screen reader at the box too.
void describeByLabel(QWidget& control, QLabel& label, const QString& description) {
    // The buddy also lets a shortcut in the label move the focus to the control. The name drops
    // every colon and the outer blanks, so a label "Date: " gives "Date"; text() returns a copy,
    // and the label on screen keeps its colon.
    label.setBuddy(&control);
    describeForAssistiveTools(control, label.text().remove(QLatin1Char(':')).trimmed(),
                              description);
}

// A button or check box is named by its own text.
void describeByText(QAbstractButton& button, const QString& description) {
    // Captions may carry blanks for spacing on screen, which have no place in a spoken name.
    describeForAssistiveTools(button, button.text().trimmed(), description);
}

}  // namespace

// The numbers in the member names do not pair up: Edit1 belongs to Label2 and ComboBox3 to Label8.
// Match a control with its label by these calls, not by number.
void nameAddItemControls(TFormAddItem& dialog) {
    describeByLabel(*dialog.Edit1, *dialog.Label2, Texts::tr("Who or what to remember"));
    describeByLabel(*dialog.Edit2, *dialog.Label3, Texts::tr("The date, as the locale writes it"));
    describeByLabel(*dialog.ComboBox2, *dialog.Label9, Texts::tr("The reminder's category"));
    describeByLabel(*dialog.ComboBox3, *dialog.Label8, Texts::tr("The colour of the name"));
    // The items' texts are never drawn: they carry the colour's name, which assistive tools read
    // for the item and, while the list is closed, for the list.
    for (int index = 0; index < dialog.ComboBox3->count() && index < PaletteSize; ++index) {
        // Item i gets the name of colour i, so item 0 reads "black" and item 9 "red". This
        // replaces whatever text the item had, so code that needs the colour must go by the index.
        // The list has to be filled before this call, since the loop covers only the items
        // present; the second bound keeps at() from throwing for a longer list.
        dialog.ComboBox3->setItemText(index,
                                      Texts::tr(ColourNames.at(static_cast<std::size_t>(index))));
    }
    // The tool tip serves as the name here, so it must be set before this call.
    describeForAssistiveTools(*dialog.SpeedButton_cat, dialog.SpeedButton_cat->toolTip(),
                              Texts::tr("Adds a category to the list"));
    describeByText(*dialog.Button_ok, Texts::tr("Keeps the reminder"));
    describeByText(*dialog.Button_cancel, Texts::tr("Closes without a change"));
}

// The check boxes are named by the captions the user sees, so a changed caption changes the spoken
// name as well; the description adds what ticking the box does.
void nameOptionsControls(TFormOptions& dialog) {
    describeByText(*dialog.CheckBox1, Texts::tr("Keeps the main window above the others"));
    describeByText(*dialog.CheckBox7, Texts::tr("The window opens at its last size"));
    describeByText(*dialog.CheckBox2, Texts::tr("Tervalo starts behind its tray icon"));
    describeByText(*dialog.CheckBox6, Texts::tr("The window opens at its last place"));
    describeByText(*dialog.CheckBox8, Texts::tr("Shows the menu bar of the main window"));
    describeByText(*dialog.CheckBox3, Texts::tr("Starts Tervalo when you log in"));
    describeByText(*dialog.CheckBox5,
                   Texts::tr("A start only shows the dates of today and ends at once"));
    describeByText(*dialog.CheckBox4,
                   Texts::tr("Plays a sound and shows a box for a date of today"));
    // The sound and text buttons are given whole names here, as their own texts are not used for
    // the spoken name.
    describeForAssistiveTools(*dialog.SpeedButton_wav, Texts::tr("Alert sound"),
                              Texts::tr("The sound file played for a date of today"));
    describeForAssistiveTools(*dialog.SpeedButton_alert, Texts::tr("Alert text"),
                              Texts::tr("The text shown for a date of today"));
    // The description spells out the format, because the field takes a list: "7, 1" asks for one
    // notice seven days ahead and another one day ahead.
    describeByLabel(*dialog.Edit_days, *dialog.Label_days,
                    Texts::tr("How many days ahead the coming dates are named: one number, or "
                              "several for a notice each, such as 7, 1"));
    describeByLabel(*dialog.SpinEdit_missed, *dialog.Label_missed,
                    Texts::tr("How many days back the dates missed while Tervalo was not running "
                              "are named"));
    describeByLabel(*dialog.ComboBox4, *dialog.Label5, Texts::tr("The categories"));
    // The two category buttons share the list named above, so each name says which action it
    // performs.
    describeForAssistiveTools(*dialog.SpeedButton_cat_add, Texts::tr("Add category"),
                              Texts::tr("Adds a category to the list"));
    describeForAssistiveTools(*dialog.SpeedButton_cat_del, Texts::tr("Delete category"),
                              Texts::tr("Deletes the selected category"));
    describeByLabel(*dialog.ComboBoxSort, *dialog.Label4,
                    Texts::tr("The date the list is sorted by at start"));
    describeByText(*dialog.CheckBox9,
                   Texts::tr("Loads the list again when a new day begins, with its alerts"));
    describeByLabel(*dialog.TimeEdit_remind, *dialog.Label_remind,
                    Texts::tr("The time of day from which a new day's dates are alerted"));
    describeByText(*dialog.CheckBox10,
                   Texts::tr("Shows the alerts as desktop notifications instead of message boxes"));
    describeByText(*dialog.CheckBox11,
                   Texts::tr("Draws the dates of today in bold and the coming ones in italics"));
    describeByText(*dialog.Button_pp_ok, Texts::tr("Closes the preferences"));
}

void namePromptControls(TForm2& dialog) {
    // Only the description is set, because TForm2::Ask sets the accessible name from the caption
    // for each question and would replace a name given here.
    dialog.Edit1->setAccessibleDescription(Texts::tr("The answer"));
    describeByText(*dialog.Button_ok, Texts::tr("Keeps the answer"));
}
