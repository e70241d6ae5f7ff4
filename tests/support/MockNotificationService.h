#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QVariantList>
#include <utility>

// python-dbusmock's notification service on the process's session bus (a PrivateSessionBus),
// ended with this object.
class MockNotificationService {
public:
    // The service of the notification template, which says it can do capabilities.
    explicit MockNotificationService(const QString& capabilities = QStringLiteral("body"));
    ~MockNotificationService();
    MockNotificationService(const MockNotificationService&) = delete;
    MockNotificationService& operator=(const MockNotificationService&) = delete;

    // Whether the service took the bus name within the start's time.
    bool isRunning() const;
    // Each call the service took but GetCapabilities: its method and arguments, oldest first.
    QList<std::pair<QString, QVariantList>> calls() const;

private:
    QProcess m_process;
};
