/*
 * Measures running time by moving the start mark forward over each pause, so elapsed() is a plain
 * difference. update() is meant to be called once per frame and turns that time into a scaled
 * step, a running total and a frame rate.
 */
#include "office/stopwatch.h"

#include "platform/realclock.h"

#include <cmath>

Stopwatch::Stopwatch()
    : running(false), startTicks(0), stopTicks(0), ticksPerSecond(1000), totalTime(0.0f),
      lastDelta(0.0f), frameCount(0), frameRate(0.0f), lastTime(0.0f), lastRateTime(0.0f),
      timeFactor(1.0f)
{
}

void Stopwatch::start()
{
    if (running)
        return;
    const qint64 now = RealClock::now();
    running = true;
    // Skips the time since the last stop (after construction: counts from now).
    startTicks += now - stopTicks;
}

void Stopwatch::stop()
{
    if (!running)
        return;
    stopTicks = RealClock::now();
    running = false;
}

float Stopwatch::elapsed() const
{
    const qint64 r = running ? RealClock::now() : stopTicks;
    const long double diff = static_cast<long double>(static_cast<quint64>(r))
                             - static_cast<long double>(static_cast<quint64>(startTicks));
    return static_cast<float>(diff / static_cast<long double>(ticksPerSecond));
}

void Stopwatch::update()
{
    const float t = elapsed();
    const float d = std::fabs(t - lastTime);
    // While stopped, elapsed() stands still, so such calls count no frame and leave lastDelta as
    // it was.
    if (d > 0.000001f) {
        ++frameCount;
        lastDelta = d * timeFactor;
        totalTime += lastDelta;
        const float e = std::fabs(t - lastRateTime);
        if (e >= 0.5f) {
            // Uses unscaled time: 30 frames in 0.5 s give 60, whatever timeFactor is.
            frameRate = frameCount / e;
            frameCount = 0;
            lastRateTime = t;
        }
    }
    lastTime = t;
}
