/*
 * Turns the stored categories into start-up lists for the filter and the menu. From a name the
 * filter shows, it also finds the stored key. That lookup builds the lists anew from the settings
 * at each call, so it skips repeated names by the same rule.
 */
#include "views/main/logic/CategoryList.h"

#include "platform/KeyCollator.h"
#include "settings/CategoryKeys.h"

namespace {

constexpr const char* AllCategory = "All";
constexpr const char* PersonalCategory = "Personal";

}  // namespace

int findCategoryExact(const std::vector<std::string>& items, const std::string& text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (equalIgnoringCase(items[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

StartupCategories readStartupCategories(const SettingsFile& settings) {
    StartupCategories lists;
    lists.filterItems = {AllCategory, PersonalCategory};
    lists.filterKeys = {0, 0};
    for (const auto& [key, name] : storedCategories(settings)) {
        // The filter list holds each name once; the menu keeps one item per stored key.
        if (findCategoryExact(lists.filterItems, name) < 0) {
            // The two filter vectors grow together, so one index fits both; shownCategoryKey
            // relies on it.
            lists.filterItems.push_back(name);
            lists.filterKeys.push_back(key);
        }
        // A stored "personal" lands only here, as the filter already holds "Personal".
        lists.menuCaptions.push_back(name);
    }
    return lists;
}

std::optional<long long> shownCategoryKey(const SettingsFile& settings,
                                          const std::string& shownName) {
    const StartupCategories lists = readStartupCategories(settings);
    for (std::size_t i = 0; i < lists.filterItems.size(); ++i) {
        // Key 0 marks a built-in item, so "All" and "Personal" give nothing.
        if (lists.filterKeys[i] != 0 && lists.filterItems[i] == shownName) {
            return lists.filterKeys[i];
        }
    }
    return std::nullopt;
}

std::string withoutFirstAmpersand(std::string caption) {
    const std::size_t ampersand = caption.find('&');
    if (ampersand != std::string::npos) {
        caption.erase(ampersand, 1);
    }
    return caption;
}
