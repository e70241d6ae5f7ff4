#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// A group as the system's group list has it.
struct GroupEntry {
    gid_t id;
    std::string name;
    std::vector<std::string> members;
};

// Whether a group holds nobody but the user: the user's primary group, of the user's name, with
// no other member listed, as systems that give every user a group of their own make it.
bool isPrivateGroup(const GroupEntry& group, gid_t userGroup, const std::string& userName);
