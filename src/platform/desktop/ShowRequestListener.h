#pragma once

#include <functional>
#include <memory>
#include <string>

// Hears the show requests of this user's later starts of the program (platform/ShowRequest.h)
// while the program runs, on the user-interface thread. A connection from another user, a
// message other than the request, and one that does not come in time are dropped unanswered.
class ShowRequestListener {
public:
    explicit ShowRequestListener(std::function<void()> onShow);
    ~ShowRequestListener();
    ShowRequestListener(const ShowRequestListener&) = delete;
    ShowRequestListener& operator=(const ShowRequestListener&) = delete;

    // Starts listening as the holder of the lock named name. False when it cannot: later starts
    // then end without being heard.
    bool listen(const std::string& name);

    // How long a connection may take to deliver its message.
    static constexpr int ConnectionTimeoutMs = 2000;

private:
    struct Listening;
    // Before the listening, which refers to it until it ends.
    std::function<void()> m_onShow;
    std::unique_ptr<Listening> m_listening;
};
