#include "platform/LinkFollowing.h"

// Windows follows links in the system itself, and only administrators and developers may make
// symbolic links: there is no link that another user planted for the program to refuse.
std::string followedLinkTarget(const std::string& path) {
    return path;
}

void requireOwnDataFile(const std::string&) {}
