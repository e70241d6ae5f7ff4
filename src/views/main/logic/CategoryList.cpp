#include "views/main/logic/CategoryList.h"

#include "platform/KeyCollator.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

namespace {

constexpr const char* AllCategory = "All";
constexpr const char* PersonalCategory = "Personal";
constexpr int FirstUserCategoryKey = 2;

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
    // A wider counter keeps the loop defined when "Cats" holds the largest integer.
    for (long long key = FirstUserCategoryKey; key <= lastKey; ++key) {
        const std::string name = settings.ReadString(settings::Category, std::to_string(key), "");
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
