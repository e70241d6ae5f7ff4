#pragma once

#include <string>

// Opens addresses (web pages, mail links, local files) with the desktop's own programs. Tests
// install one that records the addresses.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the address to the desktop and returns at once: false when the desktop has no
    // program to hand it to.
    virtual bool open(const std::string& address) = 0;
};
