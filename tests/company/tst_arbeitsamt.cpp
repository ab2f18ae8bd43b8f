/*
 * Tests how requested applicants arrive as application letters night by night, and how the open
 * requests are saved and loaded. Each test founds its own game, sets the numbers wanted per
 * profession and calls onDayChanged() for each night; the letters then lie in the game's ablage.
 * WinRand is seeded or scripted so that the draws repeat. The static tables are filled once for
 * all tests and cleared at the end.
 */
#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/arbeitsamt.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

class TestArbeitsamt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // Runs after each test and each data row. The test's game is destroyed by then, so the global
    // pointer must not go on naming it, and leftover scripted draws must not reach the next test.
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    // A request for n is released completely: the first night between 1 and
    // n - 1 letters (1 for n = 1), then at least one a night.
    void releaseOverNights_data()
    {
        // The two rows for 10 differ only in the seed, so the same request is split over the
        // nights by other draws.
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<uint>("seed");
        QTest::newRow("1") << 1 << 3u;
        QTest::newRow("5") << 5 << 17u;
        QTest::newRow("10") << 10 << 4u;
        QTest::newRow("10, other seed") << 10 << 99u;
    }
    void releaseOverNights()
    {
        QFETCH(int, anzahl);
        QFETCH(uint, seed);
        auto g = leeresSpiel();
        WinRand::srand(seed);
        g->arbeitsamt.setBewerberFahrer(anzahl);
        int naechte = 0;
        int vorher = 0;
        // Cannot run forever: a night without a new letter fails the check below and leaves the
        // test.
        while (g->arbeitsamt.bewerberFahrer > 0) {
            g->arbeitsamt.onDayChanged();
            ++naechte;
            const int neu = g->ablage.bewerbungen.size() - vorher;
            QVERIFY(neu >= 1);
            // For a request of 10 the first night may bring at most 9 letters; for 1 the bound is
            // max(1, 0) = 1.
            if (naechte == 1)
                QVERIFY(neu <= qMax(1, anzahl - 1));
            vorher = g->ablage.bewerbungen.size();
        }
        // With at least one letter a night, n letters take at most n nights.
        QVERIFY(naechte <= anzahl);
        QCOMPARE(g->ablage.bewerbungen.size(), anzahl);
        for (const Bewerbung &b : g->ablage.bewerbungen)
            QCOMPARE(b.beruf, 0);
        // One more night with the counter at 0 must not bring another letter.
        g->arbeitsamt.onDayChanged();
        QCOMPARE(g->ablage.bewerbungen.size(), anzahl);
    }

    void scriptedRelease()
    {
        auto g = leeresSpiel();
        Arbeitsamt &a = g->arbeitsamt;
        a.setBewerberDisponenten(3);
        a.setBewerberDisponenten(5);                  // replaces, does not add
        QCOMPARE(a.bewerberDisponenten, 5);
        a.setBewerberFahrer(10);
        a.setBewerberMechaniker(1);
        a.setBewerberBuchhalter(5);
        // Drivers k = 7 % 10 = 7; the letters' own draws decide the rest.
        WinRand::setScript({7});
        a.onDayChanged();
        // 10 requested less the 7 released. The other professions may add letters of their own,
        // hence only a lower bound for the total.
        QCOMPARE(a.bewerberFahrer, 3);
        QCOMPARE(g->ablage.bewerbungen.size() >= 7, true);
        // Order within one night: drivers, dispatchers, mechanics, accountants.
        QVector<int> berufe;
        for (const Bewerbung &b : g->ablage.bewerbungen)
            berufe << b.beruf;
        int letzte = -1;
        // A profession's position in this list is its rank: mechanics (3) stand at position 2,
        // accountants (2) at position 3. Letters 0, 0, 3, 2 give ranks 0, 0, 2, 3 and pass; 0, 2,
        // 3 would fall from 3 to 2 and fail.
        const QVector<int> rang = {0, 1, 3, 2};
        for (int beruf : berufe) {
            QVERIFY(rang.indexOf(beruf) >= letzte);
            letzte = rang.indexOf(beruf);
        }
        QCOMPARE(berufe.count(0), 7);
        QCOMPARE(berufe.count(3), 1);
        QCOMPARE(a.bewerberMechaniker, 0);
        // How many dispatchers come tonight depends on the draws, but letters and open requests
        // together must still make up the 5 requested. The same holds for the accountants.
        QCOMPARE(berufe.count(1) + a.bewerberDisponenten, 5);
        QCOMPARE(berufe.count(2) + a.bewerberBuchhalter, 5);
        for (const Bewerbung &b : g->ablage.bewerbungen)
            QCOMPARE(b.land, 1);
    }

    // The block is four 32-bit counters and writes no debug line; a file in
    // the old layout (a list of applicants) is refused.
    void block()
    {
        auto g = leeresSpiel();
        Arbeitsamt &a = g->arbeitsamt;
        a.setBewerberFahrer(1);
        a.setBewerberDisponenten(5);
        a.setBewerberMechaniker(10);
        a.setBewerberBuchhalter(0);
        // Starts before save(), so that a debug line written by it would be caught.
        DebugLog::Capture log;
        const QByteArray bytes = blockBytes([&](QDataStream &s) { a.save(s); });
        QCOMPARE(log.lines(), QStringList());
        QCOMPARE(bytes.size(), 16);
        // Offsets in steps of four bytes: drivers, dispatchers, mechanics, accountants.
        QCOMPARE(getInt(bytes, 0), 1);
        QCOMPARE(getInt(bytes, 4), 5);
        QCOMPARE(getInt(bytes, 8), 10);
        QCOMPARE(getInt(bytes, 12), 0);
        Arbeitsamt b;
        QVERIFY(blockLesen(bytes, [&](QDataStream &s) { b.load(s); }));
        QCOMPARE(b.bewerberFahrer, 1);
        QCOMPARE(b.bewerberDisponenten, 5);
        QCOMPARE(b.bewerberMechaniker, 10);
        QCOMPARE(b.bewerberBuchhalter, 0);

        QByteArray kaputt = bytes;
        // Offset 8 is the mechanics' counter; a negative number there must be refused.
        putInt(kaputt, 8, -1);
        Arbeitsamt c;
        QVERIFY(!blockLesen(kaputt, [&](QDataStream &s) { c.load(s); }));
        // The drivers' counter in the damaged block is a valid 1. That it stays 0 here shows that
        // load() takes over nothing from a refused block.
        QCOMPARE(c.bewerberFahrer, 0);
        // Twelve bytes end before the fourth counter.
        QVERIFY(!blockLesen(bytes.left(12), [&](QDataStream &s) { c.load(s); }));

        // Old layout: one applicant record after its count.
        QByteArray alt = blockBytes([&](QDataStream &s) {
            s << qint32(1);
            Mitarbeiter m;
            m.id = 4;
            m.gehalt = 200000;
            m.save(s);
        });
        // blockLesen() also reports false when bytes are left over, so the old layout fails
        // whether a value is refused or the block is too long.
        QVERIFY(!blockLesen(alt, [&](QDataStream &s) { c.load(s); }));
    }
};

VELKOR_TEST_MAIN(TestArbeitsamt)
#include "tst_arbeitsamt.moc"
