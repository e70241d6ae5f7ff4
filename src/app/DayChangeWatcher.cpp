#include "app/DayChangeWatcher.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <algorithm>

#include "platform/Clock.h"

namespace {

// A look just after midnight must see the new date, not the last moment of the old one.
constexpr std::chrono::milliseconds PastMidnight{500};

std::chrono::milliseconds untilNextMidnight() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    return std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(midnight)));
}

bool userIsBusy() {
    return QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

}  // namespace

DayChangeWatcher::DayChangeWatcher(const Clock& clock, Hooks hooks,
                                   std::chrono::milliseconds lookInterval)
    : m_clock(clock), m_hooks(std::move(hooks)), m_lookInterval(lookInterval) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DayChangeWatcher::look);
    scheduleNextLook();
}

void DayChangeWatcher::loaded() {
    m_loadedOn = m_clock.today();
}

void DayChangeWatcher::look() {
    scheduleNextLook();
    if (m_reloading || !m_loadedOn || *m_loadedOn == m_clock.today() || userIsBusy() ||
        !m_hooks.wanted()) {
        return;
    }
    // The reload's alert boxes run their own event loops, where the timer may fire again.
    m_reloading = true;
    const QScopeGuard reloaded([this] { m_reloading = false; });
    // Noted first: a reload that fails is not tried again every few seconds all day.
    m_loadedOn = m_clock.today();
    m_hooks.reload();
}

void DayChangeWatcher::scheduleNextLook() {
    m_timer.start(std::min(m_lookInterval, untilNextMidnight() + PastMidnight));
}
