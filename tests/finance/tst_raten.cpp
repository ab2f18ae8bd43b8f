// Credit instalments and leasing rates: the worked figures of the bank
// and the truck dealer, integer truncation, and sums beyond 32 bits.

#include "velkortest.h"

#include "finance/raten.h"

#include <limits>

class TestRaten : public QObject
{
    Q_OBJECT

private slots:
    void monatsrate_data()
    {
        QTest::addColumn<int>("summe");
        QTest::addColumn<double>("zins");
        QTest::addColumn<int>("monate");
        QTest::addColumn<int>("rate");
        // Monthly interest 1800, 1500, 1200, 900, 600, 300 cents.
        QTest::newRow("bank 6 Monate") << 1000000 << 2.16 << 6 << 167716;
        QTest::newRow("ohne Zins") << 1000001 << 0.0 << 12 << 1000001 / 12;
        // The dealer's 12-month row: 100 000,00 EUR less 1 000 EUR down.
        QTest::newRow("haendler 12 Monate") << 9900000 << 2.38 << 12 << 835635;
        QTest::newRow("ein Monat") << 120000 << 12.0 << 1 << 121200;
        QTest::newRow("null") << 0 << 3.0 << 48 << 0;
    }
    void monatsrate()
    {
        QFETCH(int, summe);
        QFETCH(double, zins);
        QFETCH(int, monate);
        QFETCH(int, rate);
        QCOMPARE(computeMonatsrate(summe, zins, monate), rate);
    }

    void monatsrateHeldAtLimit()
    {
        // Interest pushes the total past 2^31: the rate stays positive.
        const int r = computeMonatsrate(std::numeric_limits<int>::max(), 1000.0, 1);
        QCOMPARE(r, std::numeric_limits<int>::max());
        QCOMPARE(computeMonatsrate(1000, 2.0, 0), 0);
    }

    void leasingrate_data()
    {
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("monate");
        QTest::addColumn<int>("preis");
        QTest::addColumn<int>("rate");
        QTest::newRow("5 % 72 Monate") << 5 << 72 << 10000000 << 118055;
        QTest::newRow("10 % 72 Monate") << 10 << 72 << 10000000 << 97222;
        // The down payment counts whole euros only: 99 cents fall away.
        QTest::newRow("cent abgeschnitten") << 10 << 120 << 10099 << (10099 - 3 * 10 * 100) / 120;
        QTest::newRow("25 % 120 Monate") << 25 << 120 << 4500000 << (4500000 - 75 * 45000) / 120;
    }
    void leasingrate()
    {
        QFETCH(int, prozent);
        QFETCH(int, monate);
        QFETCH(int, preis);
        QFETCH(int, rate);
        QCOMPARE(computeLeasingrate(prozent, monate, preis), rate);
    }

    void leasingrateNoWrap()
    {
        // 25 % of a price near the limit, times three, exceeds 32 bits on the way.
        const int preis = std::numeric_limits<int>::max();
        const qint64 erwartet = (qint64(preis) - qint64(25) * (preis / 100) * 3) / 72;
        QCOMPARE(qint64(computeLeasingrate(25, 72, preis)), erwartet);
        QCOMPARE(computeLeasingrate(5, 0, 1000), 0);
    }
};

VELKOR_TEST_MAIN(TestRaten)
#include "tst_raten.moc"
