/*
 * Asks a running instance to show itself, through a Unix socket that lies beside its lock file.
 * requestShow derives the address from the lock's name, connects and sends one fixed message; a
 * refused address, connection or send gives false. peerIsThisUser checks who is at the other end
 * of a connection.
 */
#include "platform/ShowRequest.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/SingleInstanceLock.h"
#include "platform/posix/ShowRequestSocket.h"

namespace {

// A running instance busy in a long start-up must not hold the new start up for long.
constexpr int SendTimeoutSeconds = 2;

}  // namespace

std::string showRequestAddress(const std::string& name) {
    return lockFolder() + "/" + name + ".socket";
}

std::optional<sockaddr_un> showRequestSocketAddress(const std::string& name) {
    std::string path;
    try {
        path = showRequestAddress(name);
    } catch (const FileError&) {
        return std::nullopt;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminator must fit too: with the 108 bytes of sun_path on Linux, a path of 107
    // characters passes and one of 108 is refused.
    if (path.size() >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool requestShow(const std::string& name) {
    const std::optional<sockaddr_un> address = showRequestSocketAddress(name);
    if (!address) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // The send timeout also bounds connect, which waits while the listener's queue is full.
    const timeval timeout{SendTimeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // A partial send counts as a failure. MSG_NOSIGNAL makes a closed peer an error here instead
    // of a SIGPIPE that would end the program.
    const bool sent =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        ::send(fd, ShowRequestMessage.data(), ShowRequestMessage.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(ShowRequestMessage.size());
    ::close(fd);
    return sent;
}

bool peerIsThisUser(std::intptr_t connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(connection), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}
