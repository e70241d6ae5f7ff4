#include "settings/CategoryKeys.h"

#include <optional>

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

namespace {

constexpr long long FirstUserCategoryKey = 2;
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

std::map<long long, std::string> storedCategories(const SettingsFile& settings) {
    const long long lastKey = settings.ReadInteger(settings::Category, settings::Cats, 1);
    std::map<long long, std::string> stored;
    for (const auto& [key, name] : settings.ReadSection(settings::Category)) {
        const auto number = categoryNumber(key);
        if (number && *number >= FirstUserCategoryKey && *number <= lastKey) {
            stored.emplace(*number, name);
        }
    }
    return stored;
}

void appendCategoryKey(SettingsFile& settings, const std::string& name) {
    settings.Batch([&] {
        // Wider than the stored integer, so that no count can overflow.
        const long long last = settings.ReadInteger(settings::Category, settings::Cats, 1);
        settings.WriteString(settings::Category, settings::Cats, std::to_string(last + 1));
        settings.WriteString(settings::Category, std::to_string(last + 1), name);
    });
}

void removeCategoryKey(SettingsFile& settings, long long key) {
    settings.Batch([&] {
        const std::map<long long, std::string> stored = storedCategories(settings);
        const long long last = settings.ReadInteger(settings::Category, settings::Cats, 1);
        settings.WriteString(settings::Category, settings::Cats, std::to_string(last - 1));
        settings.DeleteKey(settings::Category, std::to_string(key));
        for (auto above = stored.upper_bound(key); above != stored.end(); ++above) {
            settings.WriteString(settings::Category, std::to_string(above->first - 1),
                                 above->second);
            settings.DeleteKey(settings::Category, std::to_string(above->first));
        }
    });
}
