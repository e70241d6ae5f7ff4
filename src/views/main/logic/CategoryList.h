#pragma once

#include <optional>
#include <string>
#include <vector>

class SettingsFile;

// The first item whose text equals text with letter case ignored, or -1.
int findCategoryExact(const std::vector<std::string>& items, const std::string& text);

// The category lists built at start-up from the "Category" section: the filter list holds "All",
// "Personal" and each stored name once; the menu gets one item per stored key.
struct StartupCategories {
    std::vector<std::string> filterItems;
    // The key each filter item came from; 0 for the built-in "All" and "Personal".
    std::vector<long long> filterKeys;
    std::vector<std::string> menuCaptions;
};
StartupCategories readStartupCategories(const SettingsFile& settings);

// The key of the user category that the filter list built from the settings as they are now
// shows as shownName (compared exactly); nothing when it shows no such user category. Keys and
// places in the list differ where keys are missing or names repeat.
std::optional<long long> shownCategoryKey(const SettingsFile& settings,
                                          const std::string& shownName);

// A menu caption with its first "&" removed.
std::string withoutFirstAmpersand(std::string caption);
