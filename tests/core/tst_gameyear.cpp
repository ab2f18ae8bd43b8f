/*
 * Plays a headless game year twice, on the small fixture store and on the shipped database, and
 * checks both runs against the same calendar. A Zaehler collects signal counts while runYear steps
 * the game forward a day at a time; checkYear then compares dates, counters and statistics and
 * puts the game through a save and load round trip. The database and the game and path finder
 * instances are global, so they are set up before a run and taken down after it.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <memory>

namespace {

// Signal counts of one run. The lambdas in runYear hold a reference to it, so the same object has
// to stay in place while the game emits.
struct Zaehler
{
    int tage = 0;
    int wochen = 0;
    int monate = 0;
    int posteingang = 0;
    int arbeitsbeginn = 0;
};

// Runs a new game for a year (to its first anniversary) headless: every day is one fast-forward to
// 08:00 of the next day, as the door does each evening.
void runYear(Game &g, Zaehler &z)
{
    QObject::connect(&g, &Game::signalDayChanged, [&] { ++z.tage; });
    QObject::connect(&g, &Game::signalWeekChanged, [&] { ++z.wochen; });
    QObject::connect(&g, &Game::signalMonthChanged, [&] { ++z.monate; });
    QObject::connect(&g, &Game::signalUpdatePosteingang, [&] { ++z.posteingang; });
    QObject::connect(&g, &Game::signalArbeitsbeginn, [&] { ++z.arbeitsbeginn; });
    // A year of costs without any income would end in bankruptcy.
    g.geschaeftsbank.kontostand = 100000000;
    const QDate start = g.datum;
    // A game over also ends the loop, even if the date no longer advances; checkYear then reports
    // it.
    while (g.datum < start.addYears(1) && !g.gameOver)
        g.fastForward(GameTime::make(g.datum.addDays(1), QTime(8, 0)), false);
}

void checkYear(Game &g, const Zaehler &z, const QDate &start)
{
    QCOMPARE(g.gameOver, 0);
    QCOMPARE(g.datum, start.addYears(1));
    QCOMPARE(g.uhrzeit, QTime(8, 0));
    // 2027-03-01 to 2028-03-01 (a leap year): 366 days, 12 month and 52
    // week changes, 52 Sundays without incoming mail.
    QCOMPARE(z.tage, 366);
    QCOMPARE(z.monate, 12);
    QCOMPARE(z.wochen, 52);
    QCOMPARE(z.arbeitsbeginn, 366);
    // 366 day changes less 52 Sundays leave 314 days with mail.
    QCOMPARE(z.posteingang, 366 - 52);
    QCOMPARE(g.statistik.size(), 20);
    QCOMPARE(g.statistik.last().datum.dayOfWeek(), int(Qt::Sunday));
    QVERIFY(g.logMessages.size() <= 100);
    // The first anniversary was granted on the founding date plus one year.
    QCOMPARE(g.praemien.jubilaeumsJahre, 1);
    QVERIFY(g.praemien.hasAuszeichnung(0));

    // The year's game saves and loads back to the same bytes.
    QBuffer a;
    a.open(QIODevice::WriteOnly);
    QVERIFY(g.saveTo(a));
    Game l;
    QByteArray bytes = a.data();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QString version;
    QVERIFY(l.loadFrom(in, version));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    // Saving the loaded game again compares whatever the format stores, without naming single
    // fields.
    QVERIFY(l.saveTo(b));
    QVERIFY(b.data() == a.data());
}

} // namespace

class TestGameYear : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, also after a skipped or failed one, so no global state
    // reaches the next.
    void cleanup()
    {
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    void yearOnSmallStore()
    {
        fillGameStore();
        Game g;
        g.autosaveEnabled = false;
        g.speedOverride = 60;
        g.newGame(testParams());
        Zaehler z;
        QElapsedTimer t;
        t.start();
        runYear(g, z);
        qInfo("one year on the small store: %lld ms", t.elapsed());
        checkYear(g, z, QDate(2027, 3, 1));
    }

    void yearOnShippedData()
    {
        if (!QFile::exists(Datenbank::defaultPath()))
            QSKIP("shipped database not available");
        if (!loadDatenbank())
            QSKIP(qPrintable(QStringLiteral("shipped database not usable: ") + Datenbank::lastError()));
        // Declared outside the inner block so that it outlives the game, which is destroyed before
        // the instance is reset.
        std::unique_ptr<PathFinder> pf;
        if (QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))
            && QFile::exists(Paths::data(QStringLiteral("./map/connections.xml")))) {
            pf = std::make_unique<PathFinder>();
            PathFinder::setInstance(pf.get());
        }
        GameParams p = testParams();
        p.standortId = -1;
        // Takes the first matching town of the iteration as the location; -1 stands for none
        // found.
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8) {
                p.standortId = it.key();
                break;
            }
        QVERIFY(p.standortId != -1);
        p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
        {
            Game g;
            g.autosaveEnabled = false;
            g.speedOverride = 60;
            g.newGame(p);
            Zaehler z;
            QElapsedTimer t;
            t.start();
            runYear(g, z);
            qInfo("one year on the shipped data: %lld ms, %d customers", t.elapsed(), g.kunden.kunden.size());
            checkYear(g, z, QDate(2027, 3, 1));
        }
        PathFinder::setInstance(nullptr);
    }
};

VELKOR_TEST_MAIN(TestGameYear)
#include "tst_gameyear.moc"
