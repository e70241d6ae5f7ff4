/*
 * Gives the user's profile folder with forward slashes, or an empty text when USERPROFILE is
 * unset.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

#include "platform/windows/WideText.h"

std::string homeFolder() {
    const wchar_t* profile = ::_wgetenv(L"USERPROFILE");
    return profile == nullptr ? std::string() : programPath(profile);
}
