/*
 * Serves the installed clock, or a monotonic default built on first use.
 */
#include "platform/realclock.h"

#include <QThread>

namespace {
RealClock *s_clock = nullptr;
}

RealClock *RealClock::instance()
{
    static MonotonicClock defaultClock;
    return s_clock ? s_clock : &defaultClock;
}

void RealClock::setInstance(RealClock *clock)
{
    s_clock = clock;
}

MonotonicClock::MonotonicClock()
{
    m_timer.start();
}

qint64 MonotonicClock::msecs() const
{
    return m_timer.elapsed();
}

void MonotonicClock::sleep(int ms)
{
    // A negative wait cast to ulong would become a huge one.
    if (ms > 0)
        QThread::msleep(ulong(ms));
}
