#pragma once

#include <QtGlobal>

// Real-time stopwatch for animations: start/stop (stopped time does not
// count), elapsed seconds, and a per-frame step that accumulates animation
// time and measures the frame rate. Ticks come from RealClock (milliseconds).
class Stopwatch
{
public:
    Stopwatch();

    void start();
    void stop();
    float elapsed() const;
    void update();

    bool running;
    qint64 startTicks;
    qint64 stopTicks;
    qint64 ticksPerSecond;
    float totalTime;
    float lastDelta;
    int frameCount;
    float frameRate;
    float lastTime;
    float lastRateTime;
    float timeFactor;
};
