// The category filter: the filter box, the Category menu and reloading by category.
#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "platform/desktop/HandlerBoundary.h"
#include "store/ReminderLoader.h"
#include "views/main/ComboBoxItems.h"
#include "views/main/TForm1.h"
#include "views/main/logic/CategoryList.h"

namespace {}  // namespace

void TForm1::BuildStartupCategoryList() {
    const StartupCategories categories = readStartupCategories(*m_settings);
    for (const std::string& name : categories.filterItems) {
        ComboBox1->addItem(QString::fromStdString(name));
    }
    for (const std::string& caption : categories.menuCaptions) {
        AddCategoryMenuItem(Category1, QString::fromStdString(caption));
    }
    ComboBox1->setCurrentIndex(findCategoryExact(categories.filterItems, AllCategories));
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
