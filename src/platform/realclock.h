#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Monotonic real time in milliseconds, the frame and fade clock. Injectable so
// that fades and scene timing run in tests without waiting.
class RealClock
{
public:
    virtual ~RealClock() = default;
    virtual qint64 msecs() const = 0;
    // Blocks (or pretends to) for the given real time.
    virtual void sleep(int ms) = 0;

    // The process-wide clock; a test may install its own (nullptr restores the default).
    static RealClock *instance();
    static void setInstance(RealClock *clock);
    static qint64 now() { return instance()->msecs(); }
};

class MonotonicClock : public RealClock
{
public:
    MonotonicClock();
    qint64 msecs() const override;
    void sleep(int ms) override;

private:
    QElapsedTimer m_timer;
};

// A clock that moves only when told; sleep() advances it at once.
class ManualClock : public RealClock
{
public:
    qint64 msecs() const override { return m_now; }
    void sleep(int ms) override { m_now += ms; }
    void advance(qint64 ms) { m_now += ms; }
    void set(qint64 ms) { m_now = ms; }

private:
    qint64 m_now = 0;
};
