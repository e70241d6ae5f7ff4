#pragma once

#include <optional>
#include <string>

#include <sys/un.h>

// The local socket address of the show request of the lock named name; nothing when the lock
// folder cannot be had or its path is too long for a socket address.
std::optional<sockaddr_un> showRequestSocketAddress(const std::string& name);
