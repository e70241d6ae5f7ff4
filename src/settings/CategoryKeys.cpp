#include "settings/CategoryKeys.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsFile.h"

void appendCategoryKey(SettingsFile& settings, const std::string& name) {
    settings.Batch([&] {
        // Wider than the stored integer, so that no count can overflow.
        const long long last = settings.ReadInteger(settings::Category, settings::Cats, 1);
        settings.WriteString(settings::Category, settings::Cats, std::to_string(last + 1));
        settings.WriteString(settings::Category, std::to_string(last + 1), name);
    });
}

void removeCategoryKey(SettingsFile& settings, int key) {
    settings.Batch([&] {
        const long long last = settings.ReadInteger(settings::Category, settings::Cats, 1);
        settings.WriteString(settings::Category, settings::Cats, std::to_string(last - 1));
        settings.DeleteKey(settings::Category, std::to_string(key));
        const long long newLast = settings.ReadInteger(settings::Category, settings::Cats, 1);
        for (long long j = key; j <= newLast; ++j) {
            const std::string above = std::to_string(j + 1);
            settings.WriteString(settings::Category, std::to_string(j),
                                 settings.ReadString(settings::Category, above, ""));
            settings.DeleteKey(settings::Category, above);
        }
    });
}
