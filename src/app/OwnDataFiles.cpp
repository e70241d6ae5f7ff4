#include "app/OwnDataFiles.h"

#include "platform/DataFolder.h"
#include "platform/LinkFollowing.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"

void requireOwnDataFiles(const std::string& folder) {
    requireOwnDataFolder(folder);
    requireOwnDataFile(folder + settings::FileName);
    requireOwnDataFile(folder + ReminderFileName);
}
