#include "views/dialogs/CategoryManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <utility>

#include "dates/DateText.h"
#include "platform/desktop/DesktopServices.h"
#include "settings/CategoryKeys.h"
#include "store/CategoryMove.h"
#include "store/ReminderFile.h"
#include "text/UiText.h"
#include "views/dialogs/TForm2.h"
#include "views/dialogs/logic/CategoryNames.h"
#include "views/main/ComboBoxItems.h"
#include "views/main/logic/CategoryList.h"

namespace {

// Every date text has the same length once day and month are two digits; the largest year
// gives the longest.
std::size_t longestDateText() {
    return dateToStr(CalendarDate{9999, 12, 28}).size();
}

void removeItem(QComboBox* list, int index) {
    if (list == nullptr || index >= list->count()) {
        return;
    }
    // A removed selection leaves nothing selected rather than a neighbour.
    const bool wasSelected = list->currentIndex() == index;
    list->removeItem(index);
    if (wasSelected) {
        list->setCurrentIndex(-1);
    }
}

}  // namespace

CategoryManager::CategoryManager(SettingsFile& settings, ReminderTable& table, ReminderFile& file,
                                 const CategoryLists& lists, std::function<void()> tableChanged,
                                 ReminderListChange changeList,
                                 std::function<void()> categoriesChanged)
    : m_settings(settings),
      m_table(table),
      m_file(file),
      m_lists(lists),
      m_tableChanged(std::move(tableChanged)),
      m_changeList(std::move(changeList)),
      m_categoriesChanged(std::move(categoriesChanged)) {}

void CategoryManager::addCategory(TForm2& prompt) {
    // "ok" and the prompt's close box both count.
    const std::string typed = prompt.Ask(uiText("CategoryManager", NewCategoryCaption), "");
    // The three lists hold the same names; the add/edit dialog's is there only once it is built.
    const QComboBox* names = m_lists.addEdit != nullptr ? m_lists.addEdit : m_lists.filter;
    const std::vector<std::string> existing =
        names != nullptr ? comboBoxItems(*names) : std::vector<std::string>{};
    const std::size_t dateLength = longestDateText();
    const NewCategoryName checked = checkNewCategoryName(typed, existing, dateLength);
    if (checked.verdict == NameVerdict::Ignore) {
        return;
    }
    if (checked.verdict != NameVerdict::Accept) {
        messageBoxes().show({MessageKind::Plain,
                             refusalMessage(checked.verdict, longestCategoryName(dateLength)),
                             {MessageButton::Ok},
                             std::nullopt});
        return;
    }
    const QString name = QString::fromStdString(checked.name);
    prompt.Edit1->setText(name);
    appendCategoryKey(m_settings, checked.name);
    appendToLists(name);
    m_categoriesChanged();
}

void CategoryManager::appendToLists(const QString& name) {
    for (QComboBox* list : {m_lists.addEdit, m_lists.filter, m_lists.options}) {
        if (list != nullptr) {
            list->addItem(name);
        }
    }
    if (m_lists.addEdit != nullptr) {
        m_lists.addEdit->setCurrentIndex(
            findCategoryExact(comboBoxItems(*m_lists.addEdit), name.toStdString()));
    }
}

void CategoryManager::deleteSelectedCategory(QAbstractButton& deleteButton) {
    if (m_lists.options == nullptr) {
        return;
    }
    const std::string selected = m_lists.options->currentText().toStdString();
    const int index = m_lists.options->currentIndex();
    // The built-in categories are never deleted, whatever state the button was left in.
    if (index < 2 || !isDeletableCategory(selected)) {
        return;
    }
    // The settings key is the one the shown name came from: places in the list and keys drift
    // apart where keys are missing or names repeat.
    const auto key = shownCategoryKey(m_settings, selected);
    const auto removeKey = [&] {
        if (key) {
            removeCategoryKey(m_settings, *key);
        }
    };
    if (categoryInUse(m_table, selected)) {
        // A list that cannot take the change is refused before the question.
        if (!m_changeList([this] { m_file.checkWritable(); })) {
            return;
        }
        const MessageButton answer =
            messageBoxes().show({MessageKind::Confirmation,
                                 uiText("CategoryManager", CategoryInUseQuestion),
                                 {MessageButton::Ok, MessageButton::Cancel},
                                 std::nullopt});
        if (answer != MessageButton::Ok) {
            return;
        }
        // The reminders move and the key goes together, or neither does.
        if (!m_changeList([&] { moveCategoryToAll(m_table, m_file, selected, removeKey); })) {
            return;
        }
        m_tableChanged();
    } else {
        removeKey();
    }
    removeFromLists(index);
    m_lists.options->setCurrentIndex(0);
    deleteButton.setEnabled(false);
    m_categoriesChanged();
}

void CategoryManager::removeFromLists(int index) {
    for (QComboBox* list : {m_lists.addEdit, m_lists.filter, m_lists.options}) {
        removeItem(list, index);
    }
}

void CategoryManager::updateDeleteButton(const QComboBox& options, QAbstractButton& deleteButton) {
    deleteButton.setEnabled(isDeletableCategory(options.currentText().toStdString()));
}
