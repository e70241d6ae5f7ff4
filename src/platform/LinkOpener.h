#pragma once

#include <functional>
#include <string>

// Opens addresses (web pages, mail links, local files) with the desktop's own programs. Tests
// install one that records the addresses.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the address to the desktop and returns at once: false when the desktop has no
    // program to hand it to.
    virtual bool open(const std::string& address) = 0;
    // Opens a local file with the desktop's program for its type and returns at once; failed
    // runs, from the event loop, when no program could open it.
    virtual void openFile(const std::string& path, std::function<void()> failed) = 0;
};
