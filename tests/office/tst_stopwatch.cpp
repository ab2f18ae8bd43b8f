/*
 * Runs Stopwatch on a ManualClock installed as the RealClock instance, so that its times are
 * exact. The instance is global and the clock belongs to this test object, so cleanup() takes it
 * out again.
 */
#include "velkortest.h"

#include "office/stopwatch.h"
#include "platform/realclock.h"

class TestStopwatch : public QObject
{
    Q_OBJECT

    ManualClock clock;

private slots:
    void init()
    {
        // Starting away from 0 shows up a stopwatch that counts from zero instead of from start().
        clock.set(5000);
        RealClock::setInstance(&clock);
    }
    void cleanup() { RealClock::setInstance(nullptr); }

    void stoppedTimeDoesNotCount()
    {
        Stopwatch sw;
        QCOMPARE(sw.elapsed(), 0.0f);
        sw.start();
        clock.advance(2000);
        sw.stop();
        clock.advance(3000);
        QCOMPARE(sw.elapsed(), 2.0f);
        sw.start();
        clock.advance(1000);
        QCOMPARE(sw.elapsed(), 3.0f);
        sw.start(); // already running: nothing
        QCOMPARE(sw.elapsed(), 3.0f);
    }

    void stepsAccumulateAndMeasureTheFrameRate()
    {
        Stopwatch sw;
        sw.start();
        sw.update();
        QCOMPARE(sw.frameCount, 0); // no time passed yet
        for (int i = 1; i <= 30; ++i) {
            clock.advance(i == 30 ? 14 : 17); // 29 x 17 + 14 = 507 ms
            sw.update();
        }
        // After 29 steps 493 ms have passed, after the 30th 507 ms; by then the count has become a
        // rate of about 59.2 and begins again at 0.
        QCOMPARE(sw.frameCount, 0);
        QVERIFY(qAbs(sw.frameRate - 30 / 0.507f) < 0.01f);
        QVERIFY(qAbs(sw.totalTime - sw.elapsed()) < 1e-4f);
        const float total = sw.totalTime;
        sw.update(); // same millisecond: only lastTime changes
        QCOMPARE(sw.totalTime, total);
        sw.totalTime = 0;
        sw.lastDelta = 0;
        clock.advance(40);
        sw.update();
        QVERIFY(qAbs(sw.totalTime - 0.04f) < 1e-5f);
        sw.timeFactor = 2.0f;
        clock.advance(10);
        // 10 ms times the factor 2 makes a step of 0.02 s.
        sw.update();
        QVERIFY(qAbs(sw.lastDelta - 0.02f) < 1e-5f);
    }
};

VELKOR_TEST_MAIN(TestStopwatch)
#include "tst_stopwatch.moc"
