#include "views/main/MainWindowAccessibility.h"
#include "platform/desktop/AccessibleDescription.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(MainWindowAccessibility)
public:
    Texts() = delete;
};

// A drop-down list is named on Linux by the label that points at it (its own name there is its
// current item): the filter list, which shows no label, gets one that is not shown.
void nameByUnshownLabel(QComboBox& list, const QString& name) {
    auto* label = new QLabel(name, list.parentWidget());
    label->hide();
    label->setBuddy(&list);
}

// A picture button is named by its command, as its tip shows it.
void describeButton(QToolButton& button, const QString& description) {
    describeForAssistiveTools(button, button.toolTip().trimmed(), description);
}

}  // namespace

void describeItemCount(QLabel& count) {
    // The count is read with what it counts; an empty list shows "0000".
    describeForAssistiveTools(count, Texts::tr("Reminders shown: %1").arg(count.text().toInt()),
                              Texts::tr("How many reminders the list shows"));
}

void nameMainWindowControls(TForm1& window) {
    describeButton(*window.SpeedButton2, Texts::tr("Puts the window away behind its tray icon"));
    describeButton(*window.SpeedButton4, Texts::tr("Adds a reminder (Insert, Ctrl+A)"));
    describeButton(*window.SpeedButton6, Texts::tr("Edits the selected reminder (Enter, Ctrl+E)"));
    describeButton(*window.SpeedButton5,
                   Texts::tr("Deletes the selected reminder (Delete, Ctrl+D)"));
    describeButton(*window.SpeedButton7,
                   Texts::tr("Opens the preferences and the categories (Ctrl+O)"));
    describeButton(*window.SpeedButton9, Texts::tr("Shows the version and the author (F1)"));
    describeButton(*window.SpeedButton1, Texts::tr("Ends Tervalo (Ctrl+X)"));
    describeForAssistiveTools(*window.ComboBox1, Texts::tr("Category"),
                              Texts::tr("Shows the reminders of one category, or of all"));
    nameByUnshownLabel(*window.ComboBox1, Texts::tr("Category"));
    describeItemCount(*window.Label1);
    describeForAssistiveTools(
        *window.StringGrid1, Texts::tr("Reminders"),
        Texts::tr("Name, date and category of each reminder; a click on a column header "
                  "sorts by it"));
}
