#include "app/Windows.h"

#include <QComboBox>

#include "app/WindowAccessibility.h"
#include "platform/desktop/HandlerBoundary.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/TFormAbout.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/TForm1.h"

TForm1* Form1 = nullptr;
TFormAbout* FormAbout = nullptr;
TForm2* Form2 = nullptr;
TFormOptions* FormOptions = nullptr;
TFormAddItem* FormAddItem = nullptr;

namespace {

QStringList filterCategories() {
    QStringList categories;
    for (int index = 0; index < Form1->ComboBox1->count(); ++index) {
        categories << Form1->ComboBox1->itemText(index);
    }
    return categories;
}

}  // namespace

void createWindows(const QStringList& arguments) {
    Form1 = new TForm1(arguments);
    runGuarded([] { FormAbout = new TFormAbout(Form1); });
    runGuarded([] { Form2 = new TForm2(Form1); });
    runGuarded([] { FormOptions = new TFormOptions(Form1); });
    runGuarded([] { FormAddItem = new TFormAddItem(filterCategories(), Form1); });
    runGuarded(nameWindowControls);
}

void destroyWindows() {
    delete Form1;
    Form1 = nullptr;
    FormAbout = nullptr;
    Form2 = nullptr;
    FormOptions = nullptr;
    FormAddItem = nullptr;
}
