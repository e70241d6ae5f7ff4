/*
 * Copies a combo box's item texts into UTF-8 strings, index for index.
 */
#include "views/main/ComboBoxItems.h"

#include <QComboBox>

std::vector<std::string> comboBoxItems(const QComboBox& box) {
    std::vector<std::string> items;
    for (int index = 0; index < box.count(); ++index) {
        items.push_back(box.itemText(index).toStdString());
    }
    return items;
}
