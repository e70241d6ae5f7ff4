#include "platform/desktop/ShowRequestListener.h"

#include <QObject>
#include <QTimer>
#include <QWinEventNotifier>

#include <windows.h>

#include "platform/Errors.h"
#include "platform/ShowRequest.h"
#include "platform/windows/WideText.h"

// One instance of the pipe, serving one later start at a time: it waits for a connection, reads
// the message, disconnects and waits again. Every step is overlapped and ends in the event that
// the notifier watches, so the user-interface thread never waits on a caller.
struct ShowRequestListener::Listening : QObject {
    Listening(HANDLE pipe, HANDLE event, const std::function<void()>& onShow)
        : m_pipe(pipe), m_event(event), m_onShow(onShow), m_notifier(event) {
        m_overlapped.hEvent = event;
        m_timeout.setSingleShot(true);
        connect(&m_notifier, &QWinEventNotifier::activated, this, &Listening::stepEnded);
        connect(&m_timeout, &QTimer::timeout, this, &Listening::nextConnection);
        awaitConnection();
    }
    ~Listening() override {
        m_notifier.setEnabled(false);
        endPendingStep();
        ::CloseHandle(m_pipe);
        ::CloseHandle(m_event);
    }

    void awaitConnection() {
        m_reading = false;
        m_received.clear();
        ::ResetEvent(m_event);
        if (::ConnectNamedPipe(m_pipe, &m_overlapped) == FALSE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_PIPE_CONNECTED) {
                startReading();
            } else if (error != ERROR_IO_PENDING) {
                // The pipe is broken: later starts are no longer heard in this run.
                m_notifier.setEnabled(false);
            }
        }
    }

    void startReading() {
        m_reading = true;
        m_timeout.start(ConnectionTimeoutMs);
        readMore();
    }

    // At most up to the read limit, however much the caller writes.
    void readMore() {
        ::ResetEvent(m_event);
        const DWORD wanted = static_cast<DWORD>(ShowRequestReadLimit - m_received.size());
        if (::ReadFile(m_pipe, m_buffer, wanted, nullptr, &m_overlapped) == FALSE &&
            ::GetLastError() != ERROR_IO_PENDING) {
            nextConnection();
        }
    }

    void stepEnded() {
        DWORD count = 0;
        const bool succeeded = ::GetOverlappedResult(m_pipe, &m_overlapped, &count, FALSE) != FALSE;
        if (!m_reading) {
            if (succeeded) {
                startReading();
            } else {
                nextConnection();
            }
            return;
        }
        if (!succeeded || count == 0) {
            nextConnection();
            return;
        }
        m_received.append(m_buffer, count);
        const ShowRequestVerdict verdict = judgeShowRequest(m_received);
        if (verdict == ShowRequestVerdict::Incomplete) {
            readMore();
            return;
        }
        nextConnection();
        if (verdict == ShowRequestVerdict::Show) {
            m_onShow();
        }
    }

    void nextConnection() {
        m_timeout.stop();
        endPendingStep();
        ::DisconnectNamedPipe(m_pipe);
        awaitConnection();
    }

    // The overlapped record must outlive the step the system may still be writing into it.
    void endPendingStep() {
        DWORD count = 0;
        ::CancelIoEx(m_pipe, &m_overlapped);
        ::GetOverlappedResult(m_pipe, &m_overlapped, &count, TRUE);
    }

    HANDLE m_pipe;
    HANDLE m_event;
    const std::function<void()>& m_onShow;
    OVERLAPPED m_overlapped{};
    QWinEventNotifier m_notifier;
    QTimer m_timeout;
    bool m_reading = false;
    char m_buffer[ShowRequestReadLimit];
    std::string m_received;
};

ShowRequestListener::ShowRequestListener(std::function<void()> onShow)
    : m_onShow(std::move(onShow)) {}

ShowRequestListener::~ShowRequestListener() = default;

// The pipe takes the system's default access list, under which only this user (besides the
// system and the administrators) may write to it; the first-instance flag makes the listening
// fail where another process made a pipe of that name first, and remote callers are refused.
bool ShowRequestListener::listen(const std::string& name) {
    std::wstring address;
    try {
        address = wideText(showRequestAddress(name));
    } catch (const FileError&) {
        return false;
    }
    const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr) {
        return false;
    }
    const HANDLE pipe = ::CreateNamedPipeW(
        address.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
        static_cast<DWORD>(ShowRequestReadLimit), 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        ::CloseHandle(event);
        return false;
    }
    m_listening = std::make_unique<Listening>(pipe, event, m_onShow);
    return true;
}
