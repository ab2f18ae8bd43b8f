/*
 * Checks a Game away from its running clock: the state it is built with, what newGame adds from
 * the fixture store, how its bounded lists and clamped values behave, and how it reacts to signals
 * of its own banks. Each test builds its own Game, so tests share just two things: the static
 * Datenbank store, filled before the first test and cleared after the last, and the global
 * instance pointer. A function ending in _data supplies rows for the test of the same name, which
 * then runs once per row with a new Game.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "platform/gametime.h"
#include "platform/winrand.h"

#include <QSignalSpy>
#include <memory>

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fillGameStore();
        // QSignalSpy keeps signal arguments as QVariants, so the message type must be known to
        // Qt's meta-type system before logMessages attaches its spy.
        registerLogMessageType();
    }
    void cleanupTestCase() { Datenbank::clear(); }
    // Runs after each test and each data row. A new Game registers itself when no other is
    // registered, so a pointer left behind would make the next test's game stay unregistered.
    void cleanup() { Game::setInstance(nullptr); }

    void constructedDefaults()
    {
        Game g;
        QCOMPARE(Game::instance(), &g);
        QCOMPARE(g.ansehen, 50);
        QCOMPARE(g.wohlbefinden, 75);
        QCOMPARE(g.hasDocs, 1);
        QCOMPARE(g.eigenesGehalt, 250000);
        QCOMPARE(g.rechtsform, 0);
        QCOMPARE(g.timerId, -1);
        QVERIFY(!g.letztesLkwUpdate.isValid());
        QCOMPARE(g.tutorial.dismissed.size(), 20);
        QVERIFY(!g.tutorial.enabled);
    }

    void instancePointer()
    {
        // Held by pointer so that the test can destroy the registered game in the middle and look
        // at the instance afterwards.
        auto a = std::make_unique<Game>();
        QCOMPARE(Game::instance(), a.get());
        {
            // A second game (a load in progress) does not replace the running one.
            Game b;
            QCOMPARE(Game::instance(), a.get());
        }
        // The destructor of b has run by now. It must leave the pointer alone because b was not
        // the registered game; only the end of a clears it.
        QCOMPARE(Game::instance(), a.get());
        a.reset();
        QCOMPARE(Game::instance(), nullptr);
    }

    void newGameSetsUp()
    {
        Game g;
        g.autosaveEnabled = false;
        const GameParams p = testParams();
        g.newGame(p);
        QCOMPARE(g.datum, p.startDate);
        QCOMPARE(g.uhrzeit, QTime(8, 0));
        QCOMPARE(g.gruendungsDatum, p.startDate);
        QCOMPARE(g.vorname, p.vorname);
        QCOMPARE(g.standortId, 100);
        QCOMPARE(g.pkwId, 14);
        QCOMPARE(g.pkwFarbe, 1);
        QCOMPARE(g.pkwBaujahr, 2005);
        // The constructor leaves this stamp invalid. newGame has to set it to the starting moment,
        // since later vehicle updates measure their elapsed seconds from it.
        QCOMPARE(g.letztesLkwUpdate, g.currentDateTime());
        // UTC has no daylight saving jumps, so a difference between two game times matches the
        // difference on the game's clock.
        QCOMPARE(g.currentDateTime().timeSpec(), Qt::UTC);
        QVERIFY(g.tutorial.enabled);
        // Difficulty 1: the medium start balances.
        QCOMPARE(g.privatbank.kontostand, 500000);
        QCOMPARE(g.geschaeftsbank.kontostand, 5000000);
        QCOMPARE(g.filialen.filialen.size(), 1);
        QCOMPARE(g.filialen.filialen.value(g.filialen.hauptfilialeId).stadt, 100);
        QVERIFY(!g.kunden.kunden.isEmpty());
        QVERIFY(!g.versicherungen.transportversicherungen.isEmpty());
        // The fixture store holds nine homes, built with i from 1 to 9 and put in groups 0 to 2 by
        // (i - 1) / 3.
        QCOMPARE(g.makler.immobilien.size(), 9);
        QVERIFY(g.fuhrpark.dieselpreis >= 120 && g.fuhrpark.dieselpreis <= 130);
    }

    // Each level halves the balances of the one before, and the business account holds ten times
    // the private one: 500000 and 5000000 at level 1.
    void startBalances_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("privat");
        QTest::addColumn<int>("geschaeft");
        QTest::newRow("0") << 0 << 1000000 << 10000000;
        QTest::newRow("1") << 1 << 500000 << 5000000;
        QTest::newRow("2") << 2 << 250000 << 2500000;
    }
    void startBalances()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, privat);
        QFETCH(int, geschaeft);
        Game g;
        g.autosaveEnabled = false;
        GameParams p = testParams();
        // Must be set before newGame, which takes the start balances from the parameters.
        p.schwierigkeit = schwierigkeit;
        g.newGame(p);
        QCOMPARE(g.privatbank.kontostand, privat);
        QCOMPARE(g.geschaeftsbank.kontostand, geschaeft);
    }

    void logMessages()
    {
        Game g;
        g.datum = QDate(2027, 3, 1);
        g.uhrzeit = QTime(9, 0);
        QSignalSpy spy(&g, &Game::signalNewMessage);
        // One message more than the list holds. New entries go to the front, so "Meldung 0" drops
        // off the end and "Meldung 1" becomes the last.
        for (int i = 0; i < 101; ++i)
            g.addLogMessage(QStringLiteral("Meldung %1").arg(i));
        QCOMPARE(g.logMessages.size(), 100);
        QCOMPARE(g.logMessages.first().text, QStringLiteral("Meldung 100"));
        QCOMPARE(g.logMessages.last().text, QStringLiteral("Meldung 1"));
        QCOMPARE(g.logMessages.first().time, GameTime::make(QDate(2027, 3, 1), QTime(9, 0)));
        // The signal comes once per message, so its count goes on past the list's limit of 100.
        QCOMPARE(spy.count(), 101);
        QCOMPARE(spy.last().at(0).value<LogMessage>().text, QStringLiteral("Meldung 100"));
    }

    void statistikKeepsTwenty()
    {
        Game g;
        g.datum = QDate(2027, 1, 4);
        for (int i = 0; i < 25; ++i) {
            // The loop index serves as a marker: of the samples 0 to 24 the first five are
            // dropped, which leaves 5 at the front and 24 at the back.
            g.wohlbefinden = i;
            g.addStatistik();
            g.datum = g.datum.addDays(7);
        }
        QCOMPARE(g.statistik.size(), 20);
        QCOMPARE(g.statistik.first().wohlbefinden, 5);
        QCOMPARE(g.statistik.last().wohlbefinden, 24);
        // A sample is dated the day before the current date. The last one is taken 7 * 24 = 168
        // days after 4 January and so carries day 167, 20 June 2027.
        QCOMPARE(g.statistik.last().datum, QDate(2027, 1, 4).addDays(7 * 24 - 1));
    }

    void reputationAndWellbeing()
    {
        Game g;
        g.datum = QDate(2027, 3, 1);
        QSignalSpy spy(&g, &Game::signalStatusChanged);
        g.ansehen = 90;
        g.changeAnsehen(30);
        QCOMPARE(g.ansehen, 100);
        g.changeAnsehen(0);
        g.changeWohlbefinden(-200);
        QCOMPARE(g.wohlbefinden, 0);
        // Three calls give three signals; the change by 0 is announced like the others.
        QCOMPARE(spy.count(), 3);

        // While fast-forwarding: reputation never, well-being only the day
        // after the holiday's end.
        g.vorspulen = true;
        g.changeAnsehen(-50);
        g.changeWohlbefinden(10);
        QCOMPARE(g.ansehen, 100);
        QCOMPARE(g.wohlbefinden, 0);
        // The holiday ended on 28 February and the game date is 1 March, the one day on which
        // well-being may change during a fast-forward.
        g.reisebuero.beginn = QDate(2027, 2, 20);
        g.reisebuero.ende = QDate(2027, 2, 28);
        g.changeWohlbefinden(10);
        QCOMPARE(g.wohlbefinden, 10);
        // One more than before: the blocked changes sent no signal, the applied one did.
        QCOMPARE(spy.count(), 4);
    }

    // A redraw is asked for only when the value changes. It starts at 1, so of the four calls just
    // 1 to 0 and 0 to 1 count.
    void hasDocs()
    {
        Game g;
        QSignalSpy spy(&g, &Game::signalRedrawOffice);
        g.setHasDocs(1);
        g.setHasDocs(0);
        g.setHasDocs(0);
        g.setHasDocs(1);
        QCOMPARE(spy.count(), 2);
    }

    // The range is 100 wide at each level. Row 3 lies above the levels used for the start balances
    // and gets the same limits as 2.
    void kostenKilometer_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("0") << 0 << 200 << 300;
        QTest::newRow("1") << 1 << 170 << 270;
        QTest::newRow("2") << 2 << 130 << 230;
        QTest::newRow("3") << 3 << 130 << 230;
    }
    void kostenKilometer()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, min);
        QFETCH(int, max);
        Game g;
        g.schwierigkeit = schwierigkeit;
        QCOMPARE(g.minKostenKilometer(), min);
        QCOMPARE(g.maxKostenKilometer(), max);
    }

    // A result of 0 means no anniversary, as after two years. A firm founded on 29 February
    // celebrates on the 28th when the year has no 29th.
    void anniversary_data()
    {
        QTest::addColumn<QDate>("gruendung");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("jahre");
        QTest::newRow("one year") << QDate(2027, 3, 1) << QDate(2028, 3, 1) << 1;
        QTest::newRow("three years") << QDate(2027, 3, 1) << QDate(2030, 3, 1) << 3;
        QTest::newRow("ten years") << QDate(2027, 3, 1) << QDate(2037, 3, 1) << 10;
        QTest::newRow("two years") << QDate(2027, 3, 1) << QDate(2029, 3, 1) << 0;
        QTest::newRow("29 february") << QDate(2028, 2, 29) << QDate(2029, 2, 28) << 1;
    }
    void anniversary()
    {
        QFETCH(QDate, gruendung);
        QFETCH(QDate, heute);
        QFETCH(int, jahre);
        Game g;
        g.gruendungsDatum = gruendung;
        g.datum = heute;
        g.checkFirmenjubilaeum();
        QCOMPARE(g.praemien.jubilaeumsJahre, jahre);
        QCOMPARE(g.praemien.hasAuszeichnung(0), jahre != 0);
    }

    void pleiteSetsGameOver()
    {
        Game g;
        emit g.privatbank.signalPleite();
        QCOMPARE(g.gameOver, 1);
        // Reset between the two signals, or the second check would pass on the value the first
        // bank left.
        g.gameOver = 0;
        emit g.geschaeftsbank.signalPleite();
        QCOMPARE(g.gameOver, 1);
    }

    // Starts from a fixed seed, so that a changed state can only come from constructing the Game.
    void seedsTheGenerator()
    {
        WinRand::srand(1);
        const uint32_t before = WinRand::state();
        Game g;
        QVERIFY(WinRand::state() != before);
    }
};

VELKOR_TEST_MAIN(TestGame)
#include "tst_game.moc"
