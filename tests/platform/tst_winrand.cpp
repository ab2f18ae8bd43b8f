/*
 * Fixes the exact numbers the random generator hands out for given seeds, for scripted values and
 * for a shuffle. Seed and script are shared static state: rand() uses up the script first and then
 * goes on with the seeded sequence. Each test therefore sets the seed or script it needs before
 * drawing.
 */
#include "platform/winrand.h"
#include "velkortest.h"

class TestWinRand : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() before every test function and data row, so no scripted value left by
    // one can come out ahead of another's seeded sequence.
    void init() { WinRand::clearScript(); }

    void knownSequence_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("seed 1") << 1u << QVector<int>{41, 18467, 6334, 26500, 19169};
        QTest::newRow("seed 0") << 0u << QVector<int>{38, 7719, 21238, 2437, 8855};
        QTest::newRow("seed 42") << 42u << QVector<int>{175, 400, 17869, 30056, 16083};
    }
    void knownSequence()
    {
        QFETCH(uint, seed);
        QFETCH(QVector<int>, expected);
        WinRand::srand(seed);
        QVector<int> got;
        for (int i = 0; i < expected.size(); ++i)
            got << WinRand::rand();
        QCOMPARE(got, expected);
    }

    void rangeIsFifteenBits()
    {
        WinRand::srand(12345);
        // Both start values lie outside the range, so the first draw replaces them; 200000 draws
        // give about six per possible value, enough with this fixed seed to reach both ends.
        int lo = 1 << 30, hi = -1;
        for (int i = 0; i < 200000; ++i) {
            const int v = WinRand::rand();
            lo = qMin(lo, v);
            hi = qMax(hi, v);
        }
        QCOMPARE(lo, 0);
        QCOMPARE(hi, 32767);
    }

    void scriptedValuesComeFirstThenGeneratorContinues()
    {
        WinRand::srand(1);
        WinRand::setScript({7, 99});
        QCOMPARE(WinRand::rand(), 7);
        QCOMPARE(WinRand::scriptRemaining(), 1);
        QCOMPARE(WinRand::rand(), 99);
        // The script does not advance the state: the seed's sequence follows.
        QCOMPARE(WinRand::rand(), 41);
    }

    void shuffleDrawOrder()
    {
        // j = rand() % (i + 1) for i = n-1 .. 1, each followed by a swap.
        QVector<int> v{0, 1, 2, 3};
        WinRand::setScript({0, 0, 1});
        WinRand::shuffle(v);
        // i=3,j=0: 3 1 2 0; i=2,j=0: 2 1 3 0; i=1,j=1: unchanged.
        QCOMPARE(v, (QVector<int>{2, 1, 3, 0}));
        // Four elements take three draws, as the loop ends at i = 1.
        QCOMPARE(WinRand::scriptRemaining(), 0);
    }
};

VELKOR_TEST_MAIN(TestWinRand)
#include "tst_winrand.moc"
