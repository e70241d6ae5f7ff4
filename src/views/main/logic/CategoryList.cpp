#include "views/main/logic/CategoryList.h"

#include <map>
#include <optional>

#include "platform/KeyCollator.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

namespace {

constexpr const char* AllCategory = "All";
constexpr const char* PersonalCategory = "Personal";
constexpr int FirstUserCategoryKey = 2;
// The most digits a key read as a category number can have: more is above any "Cats".
constexpr std::size_t LongestCategoryKey = 10;

// The category number a key names: the decimal text the program writes for it, and nothing else.
std::optional<long long> categoryNumber(const std::string& key) {
    if (key.empty() || key.size() > LongestCategoryKey || key.front() == '0' ||
        key.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoll(key);
}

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
    const int lastKey = settings.ReadInteger(settings::Category, settings::Cats, 1);
    // Only the keys that exist are read, in the order of their numbers: a "Cats" far above them
    // must not make the start-up count up to it.
    std::map<long long, std::string> stored;
    for (const auto& [key, name] : settings.ReadSection(settings::Category)) {
        const auto number = categoryNumber(key);
        if (number && *number >= FirstUserCategoryKey && *number <= lastKey) {
            stored.emplace(*number, name);
        }
    }
    for (const auto& [number, name] : stored) {
        // The filter list holds each name once; the menu keeps one item per stored key.
        if (findCategoryExact(lists.filterItems, name) < 0) {
            lists.filterItems.push_back(name);
        }
        lists.menuCaptions.push_back(name);
    }
    return lists;
}

std::string withoutFirstAmpersand(std::string caption) {
    const std::size_t ampersand = caption.find('&');
    if (ampersand != std::string::npos) {
        caption.erase(ampersand, 1);
    }
    return caption;
}
