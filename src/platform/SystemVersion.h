#pragma once

#include <optional>

// The operating system's family and major version, as the program's key handlers ask for them.
struct SystemVersion {
    bool ntFamily = true;
    int majorVersion = 0;
};

// The running system; this platform answers as the newer family (NT, version 10).
SystemVersion systemVersion();
// Makes systemVersion() answer version until reset with nothing (tests of older systems).
void overrideSystemVersion(std::optional<SystemVersion> version);
