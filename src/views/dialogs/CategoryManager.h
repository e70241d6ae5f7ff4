#pragma once

#include <functional>

#include "text/UiText.h"

class QAbstractButton;
class QComboBox;
class QString;
class ReminderFile;
class ReminderTable;
class SettingsFile;
class TForm2;

// The three category lists kept in step: the add/edit dialog's, the main window's filter list
// and the options dialog's. Index k of 2 or more stands for the settings key k in each. A list
// whose window does not exist is left out.
struct CategoryLists {
    QComboBox* addEdit = nullptr;
    QComboBox* filter = nullptr;
    QComboBox* options = nullptr;
};

// Runs a change of the reminder file; when it is refused or fails, tells the user, shows the
// file's state in the table again where needed, and returns false.
using ReminderListChange = std::function<bool(const std::function<void()>& change)>;

// Adding and deleting user categories: the settings, the three lists, and for a deletion the
// shown reminders of the category with their records.
class CategoryManager {
public:
    // tableChanged redisplays the table after a deletion changed rows of it; changeList runs the
    // rewrite of their records; categoriesChanged runs after every category added or deleted,
    // once the settings and the lists hold the change.
    CategoryManager(SettingsFile& settings, ReminderTable& table, ReminderFile& file,
                    const CategoryLists& lists, std::function<void()> tableChanged,
                    ReminderListChange changeList, std::function<void()> categoriesChanged);

    // Asks for a name in the text prompt and adds it as a user category, unless it is blank
    // (ignored) or refused with a message (a duplicate, a "|", too long for a record).
    void addCategory(TForm2& prompt);

    // Deletes the category selected in the options dialog's list, after asking when shown
    // reminders carry it; those then move to "All". Ends with "All" selected and deleteButton
    // disabled. The records of the moved reminders and the settings key change together: when
    // either cannot be written (a read-only list, a list changed on disk, a full disk) both stay
    // as they were, and so does the category.
    void deleteSelectedCategory(QAbstractButton& deleteButton);

    // Enables deleteButton for a selected user category, disables it for "All" and "Personal".
    static void updateDeleteButton(const QComboBox& options, QAbstractButton& deleteButton);

private:
    void appendToLists(const QString& name);
    void removeFromLists(int index);

    SettingsFile& m_settings;
    ReminderTable& m_table;
    ReminderFile& m_file;
    CategoryLists m_lists;
    std::function<void()> m_tableChanged;
    ReminderListChange m_changeList;
    std::function<void()> m_categoriesChanged;
};

inline constexpr const char* NewCategoryCaption =
    UI_TEXT_NOOP("CategoryManager", "   new category type ...");
inline constexpr const char* CategoryInUseQuestion = UI_TEXT_NOOP(
    "CategoryManager",
    "Category still in use by some items...\rAll items with this category will be changed to "
    "'All'");
