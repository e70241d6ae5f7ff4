#pragma once

#include <string>
#include <vector>

class SettingsFile;

// The first item whose text equals text with letter case ignored, or -1.
int findCategoryExact(const std::vector<std::string>& items, const std::string& text);

// The category lists built at start-up from the "Category" section: the filter list holds "All",
// "Personal" and each stored name once; the menu gets one item per stored key.
struct StartupCategories {
    std::vector<std::string> filterItems;
    std::vector<std::string> menuCaptions;
};
StartupCategories readStartupCategories(const SettingsFile& settings);

// A menu caption with its first "&" removed.
std::string withoutFirstAmpersand(std::string caption);
