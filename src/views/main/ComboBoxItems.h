#pragma once

#include <string>
#include <vector>

class QComboBox;

// The texts of a combo box's items, in order.
std::vector<std::string> comboBoxItems(const QComboBox& box);
