/*
 * Steps the game clock by hand and checks the time it reaches, the signals it sends and their
 * order, and what passing hours and days do to the player's state. gameAt places a bare Game at a
 * chosen moment, SignalLog writes down its signals as names, and RecordingHost answers in place of
 * the screen. Much of this is about nesting: a signal sent during one tick can start a
 * fast-forward, which runs many steps before that tick goes on. The tests set the state first and
 * attach the log last, so that it holds only what the steps cause.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"
#include "platform/paths.h"

#include <algorithm>
#include <memory>

namespace {

// Records the clock's signals by name, in emission order.
class SignalLog
{
public:
    // The connections keep a pointer to this log and have no receiver object that would end them.
    // The log must therefore stay at its address, uncopied, and the game must send none of these
    // signals once it is gone.
    explicit SignalLog(Game &g)
    {
        // Builds one slot per signal. The inner lambda keeps just the pointer n, which stays valid
        // because the names passed in are string literals.
        auto rec = [this](const char *n) { return [this, n] { names << QString::fromLatin1(n); }; };
        QObject::connect(&g, &Game::signalHourChanged, rec("hour"));
        QObject::connect(&g, &Game::signalDayChanged, rec("day"));
        QObject::connect(&g, &Game::signalWeekChanged, rec("week"));
        QObject::connect(&g, &Game::signalMonthChanged, rec("month"));
        QObject::connect(&g, &Game::signalUpdatePosteingang, rec("posteingang"));
        QObject::connect(&g, &Game::signalUpdatePostausgang, rec("postausgang"));
        QObject::connect(&g, &Game::signalArbeitsbeginn, rec("arbeitsbeginn"));
        QObject::connect(&g, &Game::signalArbeitsende, rec("arbeitsende"));
        QObject::connect(&g, &Game::signalKrank, rec("krank"));
        QObject::connect(&g, &Game::signalGameOver, rec("gameover"));
        QObject::connect(&g, &Game::signalTimeChanged, rec("time"));
        // The three update signals carry elapsed seconds. These go into the name, as in "lkws:90",
        // so one comparison checks both the signal and its value.
        QObject::connect(&g, &Game::signalUpdateLkws, [this](int s) { names << QStringLiteral("lkws:%1").arg(s); });
        QObject::connect(&g, &Game::signalUpdateTickets, [this](int s) { names << QStringLiteral("tickets:%1").arg(s); });
        QObject::connect(&g, &Game::signalUpdateDisponenten,
                         [this](int s) { names << QStringLiteral("dispo:%1").arg(s); });
    }
    // Matches whole entries, so an update signal is found only together with its seconds.
    int count(const QString &n) const { return names.count(n); }
    // Only the calendar and working-day signals.
    QStringList calendar() const
    {
        // Leaves out "time" and the entries with a colon. "krank" and "gameover" stay in, so one
        // that comes unexpectedly makes a comparison of the calendar fail.
        QStringList out;
        for (const QString &n : names)
            if (n != QLatin1String("time") && !n.contains(QLatin1Char(':')))
                out << n;
        return out;
    }
    QStringList names;
};

QDateTime dt(int y, int m, int d, int h, int min, int s = 0)
{
    return GameTime::make(QDate(y, m, d), QTime(h, min, s));
}

// A headless game at a given moment, without a new game's set-up.
std::unique_ptr<Game> gameAt(const QDateTime &t, int speed = 30)
{
    // Date and time have to be set before the three stamps, which copy currentDateTime(). With the
    // stamps at the starting moment, the first update signals report only seconds that the test
    // itself let pass. The founding date is the same day, so no anniversary falls due.
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = speed;
    g->standortId = 100;
    g->datum = t.date();
    g->uhrzeit = t.time();
    g->gruendungsDatum = t.date();
    g->letztesLkwUpdate = g->currentDateTime();
    g->letztesTicketUpdate = g->currentDateTime();
    g->letztesDisponentenUpdate = g->currentDateTime();
    return g;
}

} // namespace

class TestGameClock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    void cleanup() { Game::setInstance(nullptr); }

    // One step from a given moment: the new time and the calendar signals in order.
    void singleStep_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("sigs");

        // 2027-03-01 is a Monday, 2027-02-28 a Sunday.
        QTest::newRow("plain") << dt(2027, 3, 1, 10, 0) << 30 << dt(2027, 3, 1, 10, 0, 30) << QStringList();
        // The step jumps over the full hour, from 09:59:50 to 10:00:20. The signal depends on the
        // hour having changed, not on landing at minute 0.
        QTest::newRow("hour") << dt(2027, 3, 1, 9, 59, 50) << 30 << dt(2027, 3, 1, 10, 0, 20)
                              << QStringList{"hour"};
        QTest::newRow("work starts") << dt(2027, 3, 1, 7, 59, 30) << 30 << dt(2027, 3, 1, 8, 0)
                                     << QStringList{"hour", "arbeitsbeginn"};
        QTest::newRow("mail in weekday") << dt(2027, 3, 1, 10, 59, 30) << 30 << dt(2027, 3, 1, 11, 0)
                                         << QStringList{"hour", "posteingang"};
        // The same step at 11:00 as in the row before, but on a Sunday, when no mail comes in.
        // Outgoing mail at 16:00 does go on Sundays, as the next row shows.
        QTest::newRow("no mail on sunday") << dt(2027, 2, 28, 10, 59, 30) << 30 << dt(2027, 2, 28, 11, 0)
                                           << QStringList{"hour"};
        QTest::newRow("mail out sunday") << dt(2027, 2, 28, 15, 59, 30) << 30 << dt(2027, 2, 28, 16, 0)
                                         << QStringList{"hour", "postausgang"};
        QTest::newRow("work ends") << dt(2027, 3, 1, 21, 59, 30) << 30 << dt(2027, 3, 1, 22, 0)
                                   << QStringList{"hour", "arbeitsende"};
        // The hour is signalled before the day. The week has no entry here because 3 March is a
        // Wednesday.
        QTest::newRow("midnight inside a step") << dt(2027, 3, 2, 23, 59, 40) << 30 << dt(2027, 3, 3, 0, 0, 10)
                                                << QStringList{"hour", "day"};
        QTest::newRow("iso week") << dt(2027, 3, 7, 23, 59, 40) << 30 << dt(2027, 3, 8, 0, 0, 10)
                                  << QStringList{"hour", "day", "week"};
        // 1 April 2027 is a Thursday, so the month changes without a new week.
        QTest::newRow("month") << dt(2027, 3, 31, 23, 59, 40) << 30 << dt(2027, 4, 1, 0, 0, 10)
                               << QStringList{"hour", "day", "month"};
        // 2028-12-31 is a Sunday: day, month and week in one step.
        QTest::newRow("year, month and week") << dt(2028, 12, 31, 23, 59, 59) << 5 << dt(2029, 1, 1, 0, 0, 4)
                                              << QStringList{"hour", "day", "month", "week"};
        QTest::newRow("speed 60") << dt(2027, 3, 1, 12, 0) << 60 << dt(2027, 3, 1, 12, 1) << QStringList();
    }
    void singleStep()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, speed);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, sigs);
        auto g = gameAt(start, speed);
        SignalLog log(*g);
        // Taken before the step, so that the check below measures only what this step adds.
        const int samples = g->statistik.size();
        g->tick();
        QCOMPARE(g->currentDateTime(), end);
        QCOMPARE(log.calendar(), sigs);
        QCOMPARE(log.count("time"), 1);
        QCOMPARE(g->statistik.size(), samples + (sigs.contains("week") ? 1 : 0));
        // The weekly sample belongs to the day that has just ended: the step into Monday 8 March
        // stores Sunday the 7th.
        if (sigs.contains("week"))
            QCOMPARE(g->statistik.last().datum, start.date());
    }

    // The hour step never skips an hour at the slowest and fastest speed.
    void everyHourOnce_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("5") << 5;
        QTest::newRow("60") << 60;
    }
    void everyHourOnce()
    {
        QFETCH(int, speed);
        auto g = gameAt(dt(2027, 3, 1, 0, 0), speed);
        SignalLog log(*g);
        int minuten = 0;
        int letzteMinute = g->uhrzeit.minute();
        // Runs until the date changes. At speed 5 this takes 86400 / 5 = 17280 steps, at speed 60
        // it takes 1440.
        while (g->datum == QDate(2027, 3, 1)) {
            g->tick();
            if (g->uhrzeit.minute() != letzteMinute)
                ++minuten;
            letzteMinute = g->uhrzeit.minute();
        }
        // The hours 1 to 23 and the following midnight. The 00:00 at which the game starts was not
        // reached by a step and is not signalled.
        QCOMPARE(log.count("hour"), 24);
        QCOMPARE(log.count("day"), 1);
        // The minute is compared after each step, the last one included, so the change to midnight
        // is counted too. At 60 seconds a step each one must bring exactly one new minute.
        QCOMPARE(minuten, 24 * 60);
    }

    // Stamps: tickets every 15 steps, vehicles every 3, dispatchers every 30,
    // each with the game seconds since its own last signal.
    void fleetUpdates()
    {
        auto g = gameAt(dt(2027, 3, 1, 9, 0), 30);
        SignalLog log(*g);
        for (int i = 0; i < 30; ++i)
            g->tick();
        // 30 steps of 30 seconds are 900 game seconds: ten vehicle updates of 3 * 30 seconds, two
        // ticket updates of 15 * 30 and one for the dispatchers with all 900.
        QCOMPARE(log.names.count("lkws:90"), 10);
        QCOMPARE(log.names.count("tickets:450"), 2);
        QCOMPARE(log.names.count("dispo:900"), 1);
        // Within a step: tickets, then vehicles, then dispatchers, after the time signal.
        const int t = log.names.lastIndexOf("time");
        // Step 30 is the first that 3, 15 and 30 all divide, so the three updates follow the last
        // time signal together and their order can be seen.
        QCOMPARE(log.names.mid(t + 1), (QStringList{"tickets:450", "lkws:90", "dispo:900"}));
    }

    // The limit rises with the difficulty, 30, 40 and 50, and reaching it is enough: at level 0 a
    // value of 30 makes the player ill and 31 does not.
    void sickness_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("wohlbefinden");
        QTest::addColumn<bool>("krank");
        QTest::newRow("easy 30") << 0 << 30 << true;
        QTest::newRow("easy 31") << 0 << 31 << false;
        QTest::newRow("medium 40") << 1 << 40 << true;
        QTest::newRow("hard 50") << 2 << 50 << true;
        QTest::newRow("hard 51") << 2 << 51 << false;
    }
    void sickness()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, wohlbefinden);
        QFETCH(bool, krank);
        // The step ends at 09:01:10. It passes a full minute but no full hour, so nothing that
        // happens on the hour mixes with the result.
        auto g = gameAt(dt(2027, 3, 1, 9, 0, 40), 30);
        g->schwierigkeit = schwierigkeit;
        g->wohlbefinden = wohlbefinden;
        SignalLog log(*g);
        g->tick();
        QCOMPARE(log.count("krank"), krank ? 1 : 0);
        // Falling ill also gives one point back, for example 30 becomes 31.
        QCOMPARE(g->wohlbefinden, krank ? wohlbefinden + 1 : wohlbefinden);

        // Outside the working hours there is no check.
        auto night = gameAt(dt(2027, 3, 1, 23, 0, 40), 30);
        night->schwierigkeit = schwierigkeit;
        // 0 lies below every limit in the table, so only the time of day can keep the player from
        // falling ill here.
        night->wohlbefinden = 0;
        SignalLog nightLog(*night);
        night->tick();
        QCOMPARE(nightLog.count("krank"), 0);
    }

    // Each row starts 30 seconds before the hour it is named after, so a single step reaches it.
    // The loss is that of this one hour, not a sum: 22:00 costs 2 on a weekday and 4 on a Sunday.
    void overtime_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("verlust");
        QTest::newRow("19:00 weekday") << dt(2027, 3, 1, 18, 59, 30) << 0;
        QTest::newRow("20:00 weekday") << dt(2027, 3, 1, 19, 59, 30) << 1;
        QTest::newRow("22:00 weekday") << dt(2027, 3, 1, 21, 59, 30) << 2;
        QTest::newRow("21:00 saturday") << dt(2027, 3, 6, 20, 59, 30) << 2;
        QTest::newRow("22:00 sunday") << dt(2027, 3, 7, 21, 59, 30) << 4;
        QTest::newRow("17:00") << dt(2027, 3, 1, 16, 59, 30) << 0;
    }
    void overtime()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, verlust);
        auto g = gameAt(start, 30);
        // Well above the highest sickness limit of 50, so the point gained by falling ill cannot
        // hide part of the loss.
        g->wohlbefinden = 80;
        g->tick();
        QCOMPARE(g->wohlbefinden, 80 - verlust);
    }

    // Paused: the time stands still, only the game-over check runs.
    void pausedGameOver()
    {
        auto g = gameAt(dt(2027, 3, 1, 10, 0), 30);
        g->pause();
        g->gameOver = 1;
        SignalLog log(*g);
        g->tick();
        g->tick();
        QCOMPARE(g->currentDateTime(), dt(2027, 3, 1, 10, 0));
        // Comparing the whole list also proves that no time signal was sent. The flag stays set,
        // so each step reports the game over again.
        QCOMPARE(log.names, (QStringList{"gameover", "gameover"}));
    }

    // A fast-forward with the clock paused would never reach its target.
    void fastForwardWhilePausedReturns()
    {
        auto g = gameAt(dt(2027, 3, 1, 10, 0), 30);
        // Autosaves are switched on here on purpose. With them off, the missing file at the end
        // would prove nothing.
        g->autosaveEnabled = true;
        RecordingHost host(g.get());
        g->setHost(&host);
        g->pause();
        // Clears a file that an earlier test or run may have left, since its presence is checked
        // below.
        QFile::remove(Paths::savegameDir() + "/AUTOSAVE.sav");
        g->fastForward(dt(2027, 3, 2, 8, 0), true);
        QCOMPARE(g->currentDateTime(), dt(2027, 3, 1, 10, 0));
        // The return has to come before the screen is involved, or it would stay faded out with
        // nothing to bring it back.
        QVERIFY(host.calls.isEmpty());
        QVERIFY(!g->vorspulen);
        QVERIFY(!QFile::exists(Paths::savegameDir() + "/AUTOSAVE.sav"));
    }

    void fastForwardTargets_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("target");
        QTest::addColumn<QDateTime>("end");
        // Targets late in the evening or at night are moved to the next 08:00: 23:30 goes to the
        // following morning, 03:00 to the same one.
        QTest::newRow("late evening target") << dt(2027, 3, 1, 20, 0) << dt(2027, 3, 1, 23, 30) << dt(2027, 3, 2, 8, 0);
        QTest::newRow("night target") << dt(2027, 3, 1, 22, 0) << dt(2027, 3, 2, 3, 0) << dt(2027, 3, 2, 8, 0);
        // The target is compared only after a step, so even one already past lets 30 seconds go
        // by.
        QTest::newRow("past target runs one step") << dt(2027, 3, 1, 10, 0) << dt(2027, 3, 1, 9, 0)
                                                   << dt(2027, 3, 1, 10, 0, 30);
        QTest::newRow("two days") << dt(2027, 3, 1, 10, 0) << dt(2027, 3, 3, 10, 0) << dt(2027, 3, 3, 10, 0);
    }
    void fastForwardTargets()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, target);
        QFETCH(QDateTime, end);
        auto g = gameAt(start, 30);
        RecordingHost host(g.get());
        g->setHost(&host);
        g->fastForward(target, true);
        QCOMPARE(g->currentDateTime(), end);
        QVERIFY(!g->vorspulen);
        // The full list in order. There is no "tuer" in it although some rows pass 22:00, so the
        // door is not used while a fast-forward is running.
        QCOMPARE(host.calls, (QStringList{"leaveDispo", "fadeOut", "begin", "end", "fadeIn"}));
    }

    // The night by the door at 22:00: the step runs the fast-forward inside
    // itself; every change is signalled exactly once, one weekly sample. The
    // recorder connects after the game's own slots, so it sees the 22:00
    // signal after the night that its first receiver ran.
    void nightByTheDoor_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sunday to monday") << dt(2027, 3, 7, 21, 59, 30)
                                          << QStringList{"hour", "day", "week", "arbeitsbeginn", "arbeitsende"};
        QTest::newRow("month end") << dt(2027, 3, 31, 21, 59, 30)
                                   << QStringList{"hour", "day", "month", "arbeitsbeginn", "arbeitsende"};
        QTest::newRow("plain night") << dt(2027, 3, 2, 21, 59, 30)
                                     << QStringList{"hour", "day", "arbeitsbeginn", "arbeitsende"};
    }
    // tick returns at 08:00 the next day. At 22:00 the game calls the host's door, which starts a
    // fast-forward from inside the signal. The step must then finish without repeating a change
    // that the night has already announced.
    void nightByTheDoor()
    {
        QFETCH(QDateTime, start);
        QFETCH(QStringList, expected);
        auto g = gameAt(start, 30);
        RecordingHost host(g.get());
        g->setHost(&host);
        SignalLog log(*g);
        g->tick();
        QCOMPARE(g->currentDateTime(), GameTime::make(start.date().addDays(1), QTime(8, 0)));
        QStringList seen = log.calendar();
        // Hours would only clutter the comparison of the order. They are taken out of both lists
        // and counted on their own below.
        seen.removeAll("hour");
        QStringList want = expected;
        want.removeAll("hour");
        QCOMPARE(seen, want);
        // 22:00 plus the ten hours of the night.
        QCOMPARE(log.count("hour"), 11);
        // gameAt starts with no samples, so the size shows directly whether the week was sampled
        // once, twice or not at all.
        QCOMPARE(g->statistik.size(), expected.contains("week") ? 1 : 0);
        if (expected.contains("week"))
            QCOMPARE(g->statistik.last().datum, start.date());
        QCOMPARE(host.calls.first(), QStringLiteral("tuer"));
        QVERIFY(!g->vorspulen);
    }

    // During the night no overtime, no sickness, no 22:00 signal, no day counters.
    void nightSuppresses()
    {
        auto g = gameAt(dt(2027, 3, 1, 22, 0), 30);
        // Low enough for sickness at each difficulty level. If it were checked during the night,
        // the log would show it and the value would rise.
        g->wohlbefinden = 10;
        g->ansehen = 95;
        // The reputation of 95 would add to this counter on a normal day change. The night passes
        // a midnight and must leave it at 5.
        g->tageAnsehenUeber90 = 5;
        SignalLog log(*g);
        g->fastForward(dt(2027, 3, 2, 8, 0), false);
        QCOMPARE(log.count("krank"), 0);
        QCOMPARE(log.count("arbeitsende"), 0);
        QCOMPARE(g->wohlbefinden, 10);
        QCOMPARE(g->tageAnsehenUeber90, 5);
        // 95 - 10 = 85 goes through only if the fast-forward has cleared its flag, because
        // reputation is frozen while that is set.
        g->changeAnsehen(-10);    // outside the fast-forward again
        QCOMPARE(g->ansehen, 85);
    }

    void holiday_data()
    {
        QTest::addColumn<QDate>("target");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("info");
        // The holiday runs from 10 to 20 March. A target on the 12th falls inside it and is moved
        // to 08:00 on the 21st, the day after its end.
        QTest::newRow("inside") << QDate(2027, 3, 12) << dt(2027, 3, 21, 8, 0) << true;
        // A target on the last day itself is kept, so the game stops before the holiday is over
        // and shows no message.
        QTest::newRow("last day not extended") << QDate(2027, 3, 20) << dt(2027, 3, 20, 8, 0) << false;
    }
    void holiday()
    {
        QFETCH(QDate, target);
        QFETCH(QDateTime, end);
        QFETCH(bool, info);
        auto g = gameAt(dt(2027, 3, 9, 22, 0), 60);
        RecordingHost host(g.get());
        g->setHost(&host);
        g->reisebuero.beginn = QDate(2027, 3, 10);
        g->reisebuero.ende = QDate(2027, 3, 20);
        g->fastForward(GameTime::make(target, QTime(8, 0)), true);
        QCOMPARE(g->currentDateTime(), end);
        QCOMPARE(host.calls.contains("info:Urlaubsende"), info);
        if (info) {
            QCOMPARE(host.infoTexts.last(), QStringLiteral("Sie sind aus Ihrem Urlaub wieder zurück."));
            QCOMPARE(host.infoKeys.last(), QStringLiteral("urlaub"));
        }
    }

    void prison_data()
    {
        QTest::addColumn<QDate>("target");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("info");
        // A night ending on the morning of the prison date is carried on to 08:00 four days later,
        // from 10 to 14 March, and the message appears.
        QTest::newRow("night into prison") << QDate(2027, 3, 10) << dt(2027, 3, 14, 8, 0) << true;
        // The day of release no longer counts as prison: the target is kept and there is no
        // message.
        QTest::newRow("release day") << QDate(2027, 3, 14) << dt(2027, 3, 14, 8, 0) << false;
    }
    void prison()
    {
        QFETCH(QDate, target);
        QFETCH(QDateTime, end);
        QFETCH(bool, info);
        auto g = gameAt(dt(2027, 3, 9, 22, 0), 60);
        RecordingHost host(g.get());
        g->setHost(&host);
        g->rechnungswesen.haftDatum = QDate(2027, 3, 10);
        g->fastForward(GameTime::make(target, QTime(8, 0)), false);
        QCOMPARE(g->currentDateTime(), end);
        QCOMPARE(host.calls.contains("info:Haftende"), info);
    }

    // A holiday that starts at a midnight passed by ordinary steps: its
    // fast-forward runs inside the day signal; the outer step still signals
    // its own month and week change once, and each week has one sample.
    void holidayFromOrdinaryMidnight()
    {
        // A Sunday and the last day of February. One step of 60 seconds reaches a midnight that
        // starts a day, a week, a month and the holiday at once.
        auto g = gameAt(dt(2027, 2, 28, 23, 59, 0), 60);
        RecordingHost host(g.get());
        g->setHost(&host);
        g->reisebuero.beginn = QDate(2027, 3, 1);
        g->reisebuero.ende = QDate(2027, 3, 14);
        SignalLog log(*g);
        g->tick();
        QCOMPARE(g->currentDateTime(), dt(2027, 3, 15, 8, 0));
        QCOMPARE(log.count("month"), 1);
        // The Mondays 1, 8 and 15 March. The first belongs to the outer step, the others to the
        // fast-forward inside it. The day count covers 1 to 15 March in the same way.
        QCOMPARE(log.count("week"), 3);
        QCOMPARE(log.count("day"), 15);
        QList<QDate> tage;
        for (const StatusWert &w : qAsConst(g->statistik))
            tage << w.datum;
        // Sorted because the list need not be in date order: the inner fast-forward can store 7
        // and 14 March before the outer step gets to 28 February.
        std::sort(tage.begin(), tage.end());
        QCOMPARE(tage, (QList<QDate>{QDate(2027, 2, 28), QDate(2027, 3, 7), QDate(2027, 3, 14)}));
        QVERIFY(host.calls.contains("info:Urlaubsende"));
    }

    // A bank that goes bankrupt inside a fast-forward ends it early; the next
    // step reports game over.
    void bankruptcyEndsFastForward()
    {
        auto g = gameAt(dt(2027, 3, 1, 10, 0), 30);
        // Makes the business bank fail at 14:00, in the middle of a step. The game is also the
        // context object, so the connection ends with it.
        QObject::connect(g.get(), &Game::signalHourChanged, g.get(), [&] {
            if (g->uhrzeit.hour() == 14)
                emit g->geschaeftsbank.signalPleite();
        });
        SignalLog log(*g);
        g->fastForward(dt(2027, 3, 5, 8, 0), false);
        QCOMPARE(g->datum, QDate(2027, 3, 1));
        // The loop must notice the flag soon after the signal. With steps of 30 seconds the hour
        // is still 14, days before the target.
        QCOMPARE(g->uhrzeit.hour(), 14);
        QVERIFY(log.count("gameover") >= 1);
        QCOMPARE(g->gameOver, 1);
    }

    // The midnight autosave runs only when a midnight passes by ordinary steps.
    void midnightAutosave()
    {
        auto g = gameAt(dt(2027, 3, 1, 23, 59, 40), 30);
        g->autosaveEnabled = true;
        const QString path = Paths::savegameDir() + "/AUTOSAVE.sav";
        QFile::remove(path);
        g->tick();
        QVERIFY(QFile::exists(path));
        QFile::remove(path);
        // Only the time is put back. The date has already moved to 2 March, so the next step
        // passes another real midnight, this time with the flag set.
        g->uhrzeit = QTime(23, 59, 40);
        // Set by hand to check a single step; fastForward itself would bring its own handling
        // around the loop.
        g->vorspulen = true;      // as inside a fast-forward's loop
        g->tick();
        g->vorspulen = false;
        QVERIFY(!QFile::exists(path));
    }

    void startRestartsTimer()
    {
        auto g = gameAt(dt(2027, 3, 1, 10, 0), 30);
        // -1 stands for no timer. The test does not return to the event loop before stop, so no
        // timer event moves the clock meanwhile.
        g->start();
        const int first = g->timerId;
        QVERIFY(first != -1);
        g->pause();
        // Starting after a pause has to clear the paused flag as well as provide a timer, since a
        // paused game does not advance when it ticks.
        g->start();
        QVERIFY(g->timerId != -1);
        QVERIFY(!g->paused);
        g->stop();
        QCOMPARE(g->timerId, -1);
    }
};

VELKOR_TEST_MAIN(TestGameClock)
#include "tst_gameclock.moc"
