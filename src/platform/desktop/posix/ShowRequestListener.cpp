/*
 * Waits on a Unix socket for a later start of the program and runs the stored callback when one
 * asks to be shown. ShowRequestListener::listen opens the socket and hands it to a Listening,
 * which gives each caller that passes the user check its own Connection. That gathers bytes until
 * judgeShowRequest reaches a verdict. Socket notifiers drive the work from the event loop, and the
 * sockets are non-blocking, so a slow caller does not hold it up.
 */
#include "platform/desktop/ShowRequestListener.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ShowRequest.h"
#include "platform/posix/ShowRequestSocket.h"

namespace {

constexpr int Backlog = 4;

// One connection of a later start, until it has said its message, or failed to.
class Connection : public QObject {
public:
    Connection(int fd, const std::function<void()>& onShow, QObject* parent)
        : QObject(parent), m_fd(fd), m_onShow(onShow), m_readable(fd, QSocketNotifier::Read) {
        connect(&m_readable, &QSocketNotifier::activated, this, &Connection::read);
        // The limit covers the whole connection and no read renews it, so a caller that sends one
        // byte at a time is cut off too.
        QTimer::singleShot(ShowRequestListener::ConnectionTimeoutMs, this, &Connection::end);
    }
    ~Connection() override { ::close(m_fd); }

private:
    void read() {
        // Only the room left under the limit is read. Were the limit reached with the verdict
        // still Incomplete, the next recv would ask for 0 bytes, return 0 and end the connection.
        char buffer[ShowRequestReadLimit];
        const ssize_t count = ::recv(m_fd, buffer, ShowRequestReadLimit - m_received.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (count <= 0) {
            end();
            return;
        }
        m_received.append(buffer, static_cast<std::size_t>(count));
        const ShowRequestVerdict verdict = judgeShowRequest(m_received);
        if (verdict == ShowRequestVerdict::Incomplete) {
            return;
        }
        // Ended before the callback runs, so that an event loop started inside m_onShow cannot
        // enter read again.
        end();
        if (verdict == ShowRequestVerdict::Show) {
            m_onShow();
        }
    }

    // Deletion is deferred because this can run inside the notifier's own signal; the destructor
    // then closes the descriptor.
    void end() {
        m_readable.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    // Refers to the listener's own m_onShow, handed down through Listening, so the listener must
    // outlive it.
    const std::function<void()>& m_onShow;
    QSocketNotifier m_readable;
    std::string m_received;
};

}  // namespace

struct ShowRequestListener::Listening : QObject {
    Listening(int fd, std::string path, const std::function<void()>& onShow)
        : m_fd(fd),
          m_path(std::move(path)),
          m_onShow(onShow),
          m_pending(fd, QSocketNotifier::Read) {
        connect(&m_pending, &QSocketNotifier::activated, this, &Listening::accept);
    }
    ~Listening() override {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }

    void accept() {
        // Takes every waiting caller in one go; the non-blocking accept4 fails once the queue is
        // empty, which ends the loop.
        for (;;) {
            const int connection = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) {
                return;
            }
            if (peerIsThisUser(connection)) {
                new Connection(connection, m_onShow, this);
            } else {
                ::close(connection);
            }
        }
    }

    int m_fd;
    std::string m_path;
    const std::function<void()>& m_onShow;
    QSocketNotifier m_pending;
};

ShowRequestListener::ShowRequestListener(std::function<void()> onShow)
    : m_onShow(std::move(onShow)) {}

ShowRequestListener::~ShowRequestListener() = default;

// The lock is held, so no other instance listens here: a socket left by a run that ended without
// removing it goes.
bool ShowRequestListener::listen(const std::string& name) {
    const std::optional<sockaddr_un> address = showRequestSocketAddress(name);
    if (!address) {
        return false;
    }
    std::string path = address->sun_path;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(fd, Backlog) != 0) {
        ::close(fd);
        return false;
    }
    m_listening = std::make_unique<Listening>(fd, std::move(path), m_onShow);
    return true;
}
