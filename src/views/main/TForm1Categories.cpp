// The category filter: the filter box, the Category menu and reloading by category.
#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "app/Windows.h"
#include "platform/desktop/HandlerBoundary.h"
#include "store/ReminderLoader.h"
#include "views/dialogs/TFormAddItem.h"
#include "views/dialogs/TFormOptions.h"
#include "views/main/ComboBoxItems.h"
#include "views/main/ReminderGrid.h"
#include "views/main/TForm1.h"
#include "views/main/logic/CategoryList.h"

void TForm1::BuildStartupCategoryList() {
    const StartupCategories categories = readStartupCategories(*m_settings);
    for (const std::string& name : categories.filterItems) {
        ComboBox1->addItem(QString::fromStdString(name));
    }
    BuildCategoryMenu();
    ComboBox1->setCurrentIndex(findCategoryExact(categories.filterItems, AllCategories));
}

// Start-up and every added or deleted category make the menu's user items afresh from the
// settings, so that the menu offers what the filter list offers.
void TForm1::BuildCategoryMenu() {
    const QList<QAction*> items = Category1->actions();
    for (qsizetype index = items.indexOf(Personal1) + 1; index < items.size(); ++index) {
        delete items[index];
    }
    for (const std::string& caption : readStartupCategories(*m_settings).menuCaptions) {
        AddCategoryMenuItem(Category1, QString::fromStdString(caption));
    }
}

void TForm1::ComboBox1Change() {
    m_reminderFile.close();
    ReloadReminders();
}

QAction* TForm1::AddCategoryMenuItem(QMenu* parent, const QString& caption) {
    QAction* item = parent->addAction(caption);
    connect(item, &QAction::triggered, this,
            guarded([this, item] { CategoryMenuItemClick(item); }));
    return item;
}

void TForm1::CategoryMenuItemClick(QAction* sender) {
    const std::string name = withoutFirstAmpersand(sender->text().toStdString());
    ComboBox1->setCurrentIndex(findCategoryExact(comboBoxItems(*ComboBox1), name));
    ComboBox1Change();
}

void TForm1::All1Click(QAction* sender) {
    CategoryMenuItemClick(sender);
}

CategoryManager TForm1::categoryManager() {
    CategoryLists lists;
    // A dialog not built yet copies the filter's list when it is built.
    lists.addEdit = FormAddItem.ifBuilt() != nullptr ? FormAddItem->ComboBox2 : nullptr;
    lists.filter = ComboBox1;
    lists.options = FormOptions.ifBuilt() != nullptr ? FormOptions->ComboBox4 : nullptr;
    return CategoryManager(
        *m_settings, m_table, m_reminderFile, lists, [this] { StringGrid1->refresh(); },
        [this](const std::function<void()>& change) { return changeList(change); },
        [this] { BuildCategoryMenu(); });
}
