#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A later start of the program asks the running one to show its window. The running one listens
// at showRequestAddress(name), a local socket in the private lock folder (a named pipe that
// only this user may open on Windows), and answers nothing but this one message, and only from a
// process of the same user.
inline constexpr std::string_view ShowRequestMessage = "show\n";

// What the bytes received on one connection so far amount to. A connection is read up to one
// byte past the message, so that a longer text is not taken for it.
enum class ShowRequestVerdict { Incomplete, Show, Ignored };
ShowRequestVerdict judgeShowRequest(std::string_view received);
// The most bytes a listener reads from one connection.
inline constexpr std::size_t ShowRequestReadLimit = ShowRequestMessage.size() + 1;

// Where the instance that holds the lock named name listens. Throws FileError as lockFolder()
// does.
std::string showRequestAddress(const std::string& name);

// Sends the message to the instance that holds the lock named name, and lets it bring its
// window in front of this process's. False when none took it.
bool requestShow(const std::string& name);

// Whether the process at the other end of the connected local socket (the system's handle of
// it) runs as this user.
bool peerIsThisUser(std::intptr_t connection);
