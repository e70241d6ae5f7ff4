#include "app/DayChangeWatcher.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <algorithm>

#include "platform/Clock.h"

namespace {

// A look just after midnight or the time to remind must see the new date and time, not the last
// moment before them.
constexpr std::chrono::milliseconds PastTheMoment{500};

std::chrono::milliseconds until(const QDateTime& now, const QDateTime& moment) {
    return std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(moment)));
}

std::chrono::milliseconds untilNextMidnight() {
    const QDateTime now = QDateTime::currentDateTime();
    return until(now, now.date().addDays(1).startOfDay());
}

// A time that a change to summer time skips comes an hour later that day.
std::chrono::milliseconds untilNext(std::chrono::minutes timeOfDay) {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(timeOfDay.count()) * 60);
    QDateTime moment(now.date(), time);
    if (moment <= now) {
        moment = QDateTime(now.date().addDays(1), time);
    }
    return until(now, moment);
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
    m_seenOn = m_loadedOn;
}

void DayChangeWatcher::look() {
    scheduleNextLook();
    const CalendarDate today = m_clock.today();
    if (m_hooks.looked) {
        m_hooks.looked(today);
    }
    if (m_reloading) {
        return;
    }
    if (reloadIsDue(today)) {
        // The reload's alert boxes run their own event loops, where the timer may fire again.
        m_reloading = true;
        const QScopeGuard reloaded([this] { m_reloading = false; });
        // Noted first: a reload that fails is not tried again every few seconds all day.
        m_loadedOn = today;
        m_seenOn = today;
        m_hooks.reload();
    } else if (m_seenOn && *m_seenOn != today) {
        m_seenOn = today;
        m_hooks.newDay();
    }
}

// The date is read before the time: a look across midnight sees the old day, and the next look
// the new one.
bool DayChangeWatcher::reloadIsDue(const CalendarDate& today) const {
    return m_loadedOn && *m_loadedOn != today && m_clock.timeOfDay() >= m_hooks.remindAt() &&
           !userIsBusy() && m_hooks.wanted();
}

void DayChangeWatcher::scheduleNextLook() {
    m_timer.start(std::min({m_lookInterval, untilNextMidnight() + PastTheMoment,
                            untilNext(m_hooks.remindAt()) + PastTheMoment}));
}
