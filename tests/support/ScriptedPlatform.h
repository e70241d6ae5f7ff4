#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/AlertSound.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/LinkOpener.h"
#include "platform/MessageBoxes.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/ModalRunner.h"
#include "platform/desktop/SystemTray.h"

// Message boxes answered by the test: each box takes the next scripted answer (the first
// button when none is left) and is recorded.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    MessageButton show(const MessageRequest& request) override;

    std::vector<MessageRequest> shown;
    std::deque<MessageButton> answers;
    // Called for each box as it is shown, e.g. to look at the window behind it.
    std::function<void(const MessageRequest&)> onShow;
};

class RecordingSound : public AlertSound {
public:
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// Dialogs run by the test: each run takes the next scripted step, which plays the user's part
// on the dialog and returns its result. A dialog with no step left is cancelled.
class ScriptedModalRunner : public ModalRunner {
public:
    int run(QDialog& dialog) override;

    std::deque<std::function<int(QDialog&)>> steps;
    int runs = 0;
};

// A notification area that the test switches on or off; it records the icon and plays clicks.
// Each menu popped up is recorded with its captions and picks the next scripted caption, or
// closes without a command when none is left.
class ScriptedTray : public SystemTray {
public:
    bool isAvailable() const override { return available; }
    void addIcon(const QIcon& icon, const QString& tip, QMenu& menu,
                 std::function<void(TrayClick)> onClick) override;
    void deleteIcon() override;
    void setTip(const QString& shownTip) override;
    void popUpAtPointer(QMenu& menu) override;

    // The user's click on the icon.
    void click(TrayClick click);

    bool available = true;
    bool iconShown = false;
    int iconsAdded = 0;
    QIcon icon;
    QString tip;
    std::vector<QStringList> popUps;
    std::deque<QString> picks;

private:
    std::function<void(TrayClick)> m_onClick;
};

// A clipboard that keeps the last text, or refuses as one held by another program does.
class RecordingClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text;
    bool heldElsewhere = false;
};

// Records the addresses and file paths; while refusing, it answers as a desktop without a program
// for them.
class RecordingLinks : public LinkOpener {
public:
    bool open(const std::string& address) override {
        opened.push_back(address);
        return !refusing;
    }
    void openFile(const std::string& path, std::function<void()> failed) override {
        opened.push_back(path);
        if (refusing) {
            failed();
        }
    }
    std::vector<std::string> opened;
    bool refusing = false;
};

// A notification service that records what it shows, numbering its notifications from 1, and
// what it was asked to replace and withdraw; while unavailable, none answers.
class RecordingNotifications : public DesktopNotifications {
public:
    std::optional<NotificationId> show(const DesktopNotification& notification,
                                       NotificationId replaced) override {
        if (!available) {
            return std::nullopt;
        }
        shown.push_back(notification);
        replacedIds.push_back(replaced);
        return replaced != NewNotification ? replaced : ++m_lastId;
    }
    void withdraw(NotificationId id) override { withdrawn.push_back(id); }

    std::vector<DesktopNotification> shown;
    // For each shown notification, the number it replaced (NewNotification for none).
    std::vector<NotificationId> replacedIds;
    std::vector<NotificationId> withdrawn;
    bool available = true;

private:
    NotificationId m_lastId = 0;
};

// A clock that says what the test sets: a date, and the time of day (midnight unless set).
class FixedClock : public Clock {
public:
    explicit FixedClock(CalendarDate date) : m_date(date) {}
    CalendarDate today() const override { return m_date; }
    std::chrono::minutes timeOfDay() const override { return m_time; }
    void set(CalendarDate date, std::chrono::minutes time = {}) {
        m_date = date;
        m_time = time;
    }

private:
    CalendarDate m_date;
    std::chrono::minutes m_time{};
};

// The scripted desktop of a window test, installed for the process on construction.
struct ScriptedPlatform {
    ScriptedPlatform();

    ScriptedMessageBoxes messages;
    RecordingSound sound;
    ScriptedModalRunner modal;
    ScriptedTray tray;
    RecordingClipboard clipboard;
    RecordingLinks links;
    RecordingNotifications notifications;
    FixedClock clock{{2026, 12, 16}};
};
