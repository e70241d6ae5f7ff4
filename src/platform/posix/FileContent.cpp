#include "platform/FileContent.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace {

constexpr std::size_t ChunkSize = 65536;

}  // namespace

bool readRemaining(int fd, std::string& content, std::size_t most) {
    char chunk[ChunkSize];
    while (content.size() < most) {
        const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, most - content.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}
