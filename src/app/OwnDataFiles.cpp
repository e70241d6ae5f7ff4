#include "app/OwnDataFiles.h"

#include "platform/LinkFollowing.h"
#include "settings/SettingKeys.h"
#include "store/ReminderLoader.h"

void requireOwnDataFiles(const std::string& folder) {
    requireOwnDataFile(folder + settings::FileName);
    requireOwnDataFile(folder + ReminderFileName);
}
