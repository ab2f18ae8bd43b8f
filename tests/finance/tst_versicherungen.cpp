/*
 * Checks the insurance offers of a game: how they are created from the yearly tables, how premiums
 * drift each month and rise after a claim, and how the block is saved and loaded. Most tests
 * replace the offer lists and feed WinRand a script of draws, so each result can be worked out by
 * hand. The number of draws left over shows how many the code took, which pins the order and count
 * of draws as well as the result. Other tests seed the generator instead and check rules that hold
 * for whatever it draws.
 */
#include "financefixture.h"
#include "velkortest.h"

class TestVersicherungen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // Goes through g at each call because init() replaces the game before every test.
    Versicherungen &vs() { return g->versicherungen; }

private slots:
    void init()
    {
        g = financeGame();
        // Yearly premiums: 120000 (10000 a month) and 60000 (5000 a month).
        Datenbank::fahrzeugversicherer = {{7, 50000, 120000, 30000, 60000}, {11, 40000, 240000, 20000, 120000}};
        Datenbank::transportversicherer = {{7, 25000, 120000}, {7, 10000, 240000}, {11, 5000, 60000}};
    }
    void cleanup()
    {
        // Some tests leave draws unused on purpose, and these must not reach the next test.
        WinRand::clearScript();
        Game::setInstance(nullptr);
        g.reset();
    }

    void newMarket()
    {
        WinRand::srand(5);
        vs().initVersicherungen();
        // One insurer per id: 7 has two cargo rows and a vehicle row but appears once.
        QCOMPARE(vs().versichererMap.keys(), (QList<int>{7, 11}));
        const Versicherer v = vs().versichererMap.value(7);
        QCOMPARE(v.name, QStringLiteral("Treuhafen"));
        QCOMPARE(v.stadt, 100);
        QCOMPARE(v.nachname, 11);
        // The expected first name follows weiblich, so the check holds for either value.
        QCOMPARE(v.vorname, v.weiblich ? 12 : 11);
        QCOMPARE(vs().fahrzeugversicherungen.first(), (Fahrzeugversicherung{7, 50000, 10000, 30000, 5000}));
        QCOMPARE(vs().transportversicherungen,
                 (QVector<Transportversicherung>{{7, 25000, 10000}, {7, 10000, 20000}, {11, 5000, 5000}}));
    }

    // Draw order per vehicle offer: chance, direction, tk percent, vk percent.
    void vehicleDrift_data()
    {
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("tk");
        QTest::addColumn<int>("vkVorher");
        QTest::addColumn<int>("tkVorher");
        // A chance of 5 is already a miss, and a miss takes no further draws.
        QTest::newRow("no drift") << QVector<int>{5} << 11000 << 5500 << 11000 << 5500;
        // Chance 4 hits, direction 0 rises, and each percentage is the draw plus 1: 5500 + 3 % =
        // 5665 and 11000 + 5 % = 11550.
        QTest::newRow("rise 3 % tk, 5 % vk") << QVector<int>{4, 0, 2, 4} << 11550 << 5665 << 11000 << 5500;
        // Direction 1 falls: 10100 less 5 % is 9595, lifted to the base of 10000; 5050 likewise
        // ends at 5000.
        QTest::newRow("fall below base") << QVector<int>{0, 1, 4, 4} << 10000 << 5000 << 10100 << 5050;
        // 14900 + 5 % is 15645, cut to 15000; 7400 + 5 % is 7770, cut to 7500.
        QTest::newRow("rise above 1.5") << QVector<int>{0, 0, 4, 4} << 15000 << 7500 << 14900 << 7400;
    }
    void vehicleDrift()
    {
        QFETCH(QVector<int>, script);
        QFETCH(int, vk);
        QFETCH(int, tk);
        QFETCH(int, vkVorher);
        QFETCH(int, tkVorher);
        vs().fahrzeugversicherungen = {{7, 50000, vkVorher, 30000, tkVorher}};
        WinRand::setScript(script);
        vs().onMonthChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(vs().fahrzeugversicherungen.first().vkBeitrag, vk);
        QCOMPARE(vs().fahrzeugversicherungen.first().tkBeitrag, tk);
    }

    void cargoDrift()
    {
        vs().transportversicherungen = {{7, 25000, 10000}, {7, 10000, 29900}};
        // First: chance 9, fall by 5 % -> clamped to 10000. Second: chance 10, none.
        WinRand::setScript({9, 1, 4, 10});
        // The first three draws serve the first offer and the fourth is the second one's chance.
        // The base goes by position: 29900 is within range because row 1 starts from 20000 and may
        // reach 30000.
        vs().onMonthChanged();
        QCOMPARE(vs().transportversicherungen.at(0).betrag, 10000);
        QCOMPARE(vs().transportversicherungen.at(1).betrag, 29900);
        QCOMPARE(WinRand::scriptRemaining(), 0);
    }

    // Whatever the draws, every offer stays between its base and 1.5 times it.
    void driftStaysInRange()
    {
        WinRand::srand(77);
        vs().initVersicherungen();
        for (int m = 0; m < 600; ++m) {
            vs().onMonthChanged();
            for (int i = 0; i < vs().fahrzeugversicherungen.size(); ++i) {
                const Fahrzeugversicherung &f = vs().fahrzeugversicherungen.at(i);
                // The base is looked up by index, so the offers must stay in the order of the
                // table rows. Multiplying before halving keeps the integer limit exact.
                QVERIFY(f.vkBeitrag >= Versicherungen::basisVk(i) && f.vkBeitrag <= Versicherungen::basisVk(i) * 3 / 2);
                QVERIFY(f.tkBeitrag >= Versicherungen::basisTk(i) && f.tkBeitrag <= Versicherungen::basisTk(i) * 3 / 2);
            }
            for (int i = 0; i < vs().transportversicherungen.size(); ++i) {
                const int b = vs().transportversicherungen.at(i).betrag;
                QVERIFY(b >= Versicherungen::basisTransport(i) && b <= Versicherungen::basisTransport(i) * 3 / 2);
            }
        }
    }

    void vehicleClaim_data()
    {
        QTest::addColumn<int>("versicherer");
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<int>("erhoehung");
        QTest::addColumn<int>("rest");
        // Neither 3 nor 12 is in the offer list below, yet 12 can get a raise, so the row meant
        // here is not an offer.
        QTest::newRow("no row: no draw") << 3 << QVector<int>{0, 0} << 0 << 2;
        // For insurer 4 a chance of 19 still hits and 20 misses; the raise is 5 plus the second
        // draw, so 5 to 14 percent.
        QTest::newRow("insurer 4 lowest") << 4 << QVector<int>{19, 0} << 5 << 0;
        QTest::newRow("insurer 4 highest") << 4 << QVector<int>{0, 9} << 14 << 0;
        QTest::newRow("insurer 4 misses") << 4 << QVector<int>{20, 0} << 0 << 1;
        // The draw of 25 wraps round to 5, giving 5 + 5 = 10.
        QTest::newRow("insurer 12 wraps") << 12 << QVector<int>{9, 25} << 10 << 0;
    }
    void vehicleClaim()
    {
        QFETCH(int, versicherer);
        QFETCH(QVector<int>, script);
        QFETCH(int, erhoehung);
        QFETCH(int, rest);
        vs().fahrzeugversicherungen = {{4, 1, 1000, 1, 500}};
        WinRand::setScript(script);
        QCOMPARE(vs().raiseVehiclePremiumAfterClaim(versicherer), erhoehung);
        QCOMPARE(WinRand::scriptRemaining(), rest);
        // The percentage is only returned; the listed offer keeps its premium.
        QCOMPARE(vs().fahrzeugversicherungen.first(), (Fahrzeugversicherung{4, 1, 1000, 1, 500}));
    }

    // Only the first cargo offer of the insurer gets dearer, unclamped.
    void cargoClaim()
    {
        vs().transportversicherungen = {{11, 1, 10000}, {7, 2, 14900}, {7, 3, 10000}};
        WinRand::setScript({9, 2});             // chance < 10, raise 5 + 2 = 7 %
        vs().raiseTransportPremiumAfterClaim(7);
        // 14900 + 7 % = 15943. The second offer of insurer 7 stays at 10000.
        QCOMPARE(vs().transportversicherungen,
                 (QVector<Transportversicherung>{{11, 1, 10000}, {7, 2, 15943}, {7, 3, 10000}}));
        WinRand::setScript({10, 0});
        vs().raiseTransportPremiumAfterClaim(7);
        QCOMPARE(vs().transportversicherungen.at(1).betrag, 15943);
        WinRand::setScript({0, 0});
        // Insurer 11 does have an offer at index 0, but neither draw is taken and nothing is
        // raised.
        vs().raiseTransportPremiumAfterClaim(11);      // no row for 11
        QCOMPARE(WinRand::scriptRemaining(), 2);
    }

    void blockRoundTrip()
    {
        WinRand::srand(3);
        vs().initVersicherungen();
        // A value the tables cannot produce, so a reader that rebuilt the offers instead of
        // loading them would be caught.
        vs().transportversicherungen[1].betrag = 23456;
        BlockWriter w;
        w << qint32(2);
        // The expected bytes are written by hand to pin the format: three lists, each led by its
        // count. The insurers come in ascending id, the order of the map.
        for (const Versicherer &v : vs().versichererMap)
            w << qint32(v.id) << v.name << qint32(v.stadt) << qint32(v.vorname) << qint32(v.nachname)
              << qint32(v.weiblich);
        w << qint32(2) << qint32(7) << qint32(50000) << qint32(10000) << qint32(30000) << qint32(5000) << qint32(11)
          << qint32(40000) << qint32(20000) << qint32(20000) << qint32(10000);
        w << qint32(3) << qint32(7) << qint32(25000) << qint32(10000) << qint32(7) << qint32(10000) << qint32(23456)
          << qint32(11) << qint32(5000) << qint32(5000);
        const QByteArray bytes = blockBytes(vs());
        QCOMPARE(bytes, w.bytes);

        Versicherungen back;
        back.transportversicherungen = {{1, 1, 1}};     // emptied by the reader
        QVERIFY(loadBlock(back, bytes));
        QCOMPARE(back.versichererMap, vs().versichererMap);
        QCOMPARE(back.fahrzeugversicherungen, vs().fahrzeugversicherungen);
        QCOMPARE(back.transportversicherungen, vs().transportversicherungen);

        // Every shorter prefix, the empty one included, must be refused; a fresh object each time
        // keeps a partial load from affecting the next.
        for (int n = 0; n < bytes.size(); ++n) {
            Versicherungen cut;
            QVERIFY2(!loadBlock(cut, bytes.left(n)), qPrintable(QString::number(n)));
        }
    }

    void damagedBlocksRefused()
    {
        // Builds a block of two insurers, one vehicle offer and the claimed number of cargo
        // offers. The first insurer has id 1, so id2 = 1 makes a duplicate.
        const auto block = [](int id2, int weiblich, int beitrag, int anzahl) {
            BlockWriter w;
            w << qint32(2) << qint32(1) << QStringLiteral("A") << qint32(0) << qint32(0) << qint32(0) << qint32(0)
              << qint32(id2) << QStringLiteral("B") << qint32(0) << qint32(0) << qint32(0) << qint32(weiblich);
            w << qint32(1) << qint32(1) << qint32(0) << qint32(beitrag) << qint32(0) << qint32(0);
            w << qint32(anzahl);
            // At most three rows are written, so a count of 1000000 promises far more than the
            // block holds.
            for (int i = 0; i < qMin(anzahl, 3); ++i)
                w << qint32(1) << qint32(0) << qint32(100);
            return w.bytes;
        };
        Versicherungen ok;
        // Shows that the builder yields a loadable block, so a refusal below comes from the
        // damaged value and not from the layout.
        QVERIFY(loadBlock(ok, block(2, 1, 100, 3)));
        // One fault each: duplicate id, weiblich neither 0 nor 1, negative premium, count beyond
        // the data.
        const QList<QByteArray> kaputt = {block(1, 0, 100, 0), block(2, 2, 100, 0), block(2, 0, -100, 0),
                                          block(2, 0, 100, 1000000)};
        for (int i = 0; i < kaputt.size(); ++i) {
            Versicherungen back;
            QVERIFY2(!loadBlock(back, kaputt.at(i)), qPrintable(QString::number(i)));
        }
    }
};

VELKOR_TEST_MAIN(TestVersicherungen)
#include "tst_versicherungen.moc"
