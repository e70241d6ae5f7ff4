/*
 * Takes HOME when set and not empty, else the real user's account folder, else an empty string.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* account = ::getpwuid(::getuid());
    return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}
