#include "app/Windows.h"

#include <QComboBox>
#include <string>

#include "platform/ProgramFileVersion.h"
#include "platform/ProgramPath.h"
#include "platform/desktop/HandlerBoundary.h"
#include "views/dialogs/DialogAccessibility.h"
#include "views/dialogs/OptionBoxes.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAbout.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/MainWindowAccessibility.h"
#include "views/main/TForm1.h"

TForm1* Form1 = nullptr;
WindowOnDemand<TFormAbout> FormAbout;
WindowOnDemand<TForm2> Form2;
WindowOnDemand<TFormOptions> FormOptions;
WindowOnDemand<TFormAddItem> FormAddItem;

namespace {

QStringList filterCategories() {
    QStringList categories;
    for (int index = 0; index < Form1->ComboBox1->count(); ++index) {
        categories << Form1->ComboBox1->itemText(index);
    }
    return categories;
}

// The About box shows the version the program file had when the program started.
void prepareAboutBox() {
    const std::string version = GetFileVersionText(programFilePath());
    FormAbout.buildWith([version] { return new TFormAbout(version, Form1); });
}

void preparePrompt() {
    Form2.buildWith([] {
        auto* prompt = new TForm2(Form1);
        namePromptControls(*prompt);
        return prompt;
    });
}

// The boxes are ticked as stored, each with its effects, now; the dialog shows them when built.
void prepareOptions() {
    FormOptions.buildWith([] {
        auto* options = new TFormOptions(Form1);
        nameOptionsControls(*options);
        return options;
    });
    optionBoxes() = OptionBoxes();
    optionBoxes().load(Form1->settingsFile());
}

// The category list is copied when the dialog is built: until then the filter's list is the only
// one the category changes keep, and the copy is the same as a list kept since the start.
void prepareAddEditDialog() {
    TFormAddItem::NormalizeDateFormat();
    FormAddItem.buildWith([] {
        auto* dialog = new TFormAddItem(filterCategories(), Form1);
        nameAddItemControls(*dialog);
        return dialog;
    });
}

}  // namespace

void createWindows(const QStringList& arguments) {
    const ErrorsShownOnce startErrors;
    Form1 = new TForm1(arguments);
    runGuarded(prepareAboutBox);
    runGuarded(preparePrompt);
    runGuarded(prepareOptions);
    runGuarded(prepareAddEditDialog);
    runGuarded([] { nameMainWindowControls(*Form1); });
}

// The secondary windows are the main window's children and go with it.
void destroyWindows() {
    delete Form1;
    Form1 = nullptr;
    FormAbout.forget();
    Form2.forget();
    FormOptions.forget();
    FormAddItem.forget();
}
