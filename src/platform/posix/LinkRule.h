#pragma once

#include <sys/types.h>

// The rule of LinkFollowing.h for one link: its owner, the owner and mode of its folder, and the
// user.
bool mayFollowLink(uid_t linkOwner, uid_t folderOwner, mode_t folderMode, uid_t user);
