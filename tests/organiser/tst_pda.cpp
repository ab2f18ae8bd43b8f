/*
 * Tests the organiser's data model: how appointments join, when an alarm rings and how its phases
 * run, and the block written to a save game. at() builds the times used as map keys and as
 * expected stream content, while blockBytes and loadBytes pass blocks through memory. init
 * registers a fresh Game for each test, and the alarm tests reach the model through its hour
 * signal or by direct calls. A PdaFrame is added where the beeping itself is tested.
 */
#include "velkortest.h"

#include "core/game.h"
#include "core/savestream.h"
#include "core/settings.h"
#include "organiser/pda.h"
#include "organiser/pdaframe.h"

#include <QBuffer>
#include <QTimer>
#include <memory>

namespace {
// UTC is part of the key: QDateTime compares points in time, so a local time with the same clock
// reading could miss the entry.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2009, 5, day), QTime(hour, minute), Qt::UTC);
}

// The stream is prepared before the callback writes, just as loadBytes does before reading, so
// both directions use the same stream settings.
QByteArray blockBytes(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    write(out);
    return bytes;
}

// Loads a block into the model; true when the stream stayed intact.
bool loadBytes(Pda &pda, const QByteArray &bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QDataStream in(&buf);
    SaveStream::prepare(in);
    pda.load(in);
    return SaveStream::ok(in);
}
} // namespace

class TestPda : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

private slots:
    void init()
    {
        // Unregistered before the new Game is created, so the global pointer does not refer to one
        // that the assignment destroys.
        Game::setInstance(nullptr);
        g = std::make_unique<Game>();
        Game::setInstance(g.get());
        g->autosaveEnabled = false;
        g->datum = QDate(2009, 5, 12);
        g->uhrzeit = QTime(10, 0);
        Settings::instance()->SfxEnabled = false;
    }
    void cleanup()
    {
        g.reset();
        Game::setInstance(nullptr);
    }

    void entriesJoinPerHour()
    {
        Pda &p = g->pda;
        p.addTermin(Termin{ at(12, 10), QStringLiteral("Bank"), 1 });
        p.addTermin(Termin{ at(12, 11), QStringLiteral("Zoll"), 0 });
        QCOMPARE(p.termine.size(), 2);
        QCOMPARE(p.termine.value(at(12, 10)).alarm, 1);

        // A sick note at an alarm hour is appended and takes the alarm away.
        p.addTermin(Termin{ at(12, 10), QStringLiteral("Huber krank"), 0 });
        QCOMPARE(p.termine.size(), 2);
        QCOMPARE(p.termine.value(at(12, 10)).text, QStringLiteral("Bank\nHuber krank"));
        QCOMPARE(p.termine.value(at(12, 10)).alarm, 0);
        // A later entry sets the alarm in both directions: from 1 to 0 at ten o'clock above, from
        // 0 to 1 at eleven here.
        p.addTermin(Termin{ at(12, 11), QStringLiteral("Termin! "), 1 });
        QCOMPARE(p.termine.value(at(12, 11)).alarm, 1);
        // The map key repeats the time stored in the entry, and lookups go by the key, so the two
        // must not drift apart when texts are joined.
        for (auto it = p.termine.cbegin(); it != p.termine.cend(); ++it)
            QCOMPARE(it.key(), it->zeit);

        p.removeTermin(at(12, 10));
        p.removeTermin(at(13, 9)); // nothing there
        QCOMPARE(p.termine.keys(), QList<QDateTime>{ at(12, 11) });

        // An entry without a valid time is dropped, so the count stays at the one left over from
        // above.
        p.addTermin(Termin{ QDateTime(), QStringLiteral("ohne Zeit"), 1 });
        QCOMPARE(p.termine.size(), 1);
    }

    void hourlyAlarmCheck_data()
    {
        // The appointment lies at 10:00 in each row. It rings only when the clock stands exactly
        // on that hour, the alarm is set and the game is not in fast-forward.
        QTest::addColumn<QTime>("uhrzeit");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<bool>("vorspulen");
        QTest::addColumn<bool>("rings");
        QTest::newRow("due") << QTime(10, 0) << 1 << false << true;
        QTest::newRow("step past the full hour") << QTime(10, 0, 30) << 1 << false << false;
        QTest::newRow("an hour early") << QTime(9, 0) << 1 << false << false;
        QTest::newRow("no alarm") << QTime(10, 0) << 0 << false << false;
        QTest::newRow("fast-forward") << QTime(10, 0) << 1 << true << false;
    }
    void hourlyAlarmCheck()
    {
        QFETCH(QTime, uhrzeit);
        QFETCH(int, alarm);
        QFETCH(bool, vorspulen);
        QFETCH(bool, rings);
        g->pda.addTermin(Termin{ at(12, 10), QStringLiteral("Bank"), alarm });
        g->uhrzeit = uhrzeit;
        g->vorspulen = vorspulen;
        // Emitted instead of calling onHourChanged, so the connection from the Game to the
        // organiser is tested as well.
        emit g->signalHourChanged();
        QCOMPARE(g->pda.alarmTimer->isActive(), rings);
        // A ringing alarm loads the counter with eight phases; otherwise it keeps its initial 0.
        QCOMPARE(g->pda.alarmZaehler, rings ? 8 : 0);
        if (rings)
            QCOMPARE(g->pda.alarmTimer->interval(), 1000);
    }

    // Eight phases, four of them on, and the timer stops at the ninth tick;
    // an alarm arriving meanwhile starts the eight phases again.
    void alarmPhases()
    {
        PdaFrame frame(nullptr);
        Pda &p = g->pda;
        p.addTermin(Termin{ at(12, 10), QStringLiteral("Bank"), 1 });
        p.onHourChanged();
        QVector<bool> phasen;
        // Three ticks switch the phase on, off and on again and take the counter from 8 to 5, so
        // the phase is left on when the alarm repeats.
        for (int i = 0; i < 3; ++i) {
            frame.beepPda();
            phasen << p.alarmPhase;
        }
        QCOMPARE(p.alarmZaehler, 5);
        // The repeat refills the counter but leaves alarmPhase as it is, which is why the second
        // run begins with an off phase.
        p.onHourChanged(); // repeated alarm
        QCOMPARE(p.alarmZaehler, 8);
        phasen.clear();
        int ticks = 0;
        // The limit of 20 ends the loop even if the timer never stops.
        while (p.alarmTimer->isActive() && ticks < 20) {
            frame.beepPda();
            phasen << p.alarmPhase;
            ++ticks;
        }
        // Eight ticks use up the counter, with the phase on at the second, fourth, sixth and
        // eighth. The ninth finds the counter at 0, stops the timer and leaves the phase off.
        QCOMPARE(ticks, 9);
        QCOMPARE(p.alarmZaehler, 0);
        QVERIFY(!p.alarmPhase);
        QCOMPARE(phasen.count(true), 4);
        // Phase 3 was on when the repeat came: the new run starts by turning it off.
        QCOMPARE(phasen.mid(0, 8), (QVector<bool>{ false, true, false, true, false, true, false, true }));
    }

    void alarmTimerDrivesTheFrame()
    {
        PdaFrame frame(nullptr);
        // With one phase left and an interval of 1 ms, a single tick turns the phase on and brings
        // the counter to 0. beepPda is not called here, so this shows that the timer is connected
        // to the frame.
        g->pda.alarmZaehler = 1;
        g->pda.alarmTimer->start(1);
        QTRY_VERIFY(g->pda.alarmPhase);
        QCOMPARE(g->pda.alarmZaehler, 0);
    }

    void blockLayoutAndRoundTrip()
    {
        Pda &p = g->pda;
        p.notizen = QStringLiteral("Reifen prüfen\nÖl");
        // Added with the later date first; the expected block lists 12 May before 14 May, so
        // entries are saved in order of time.
        p.addTermin(Termin{ at(14, 8), QStringLiteral("Huber krank"), 0 });
        p.addTermin(Termin{ at(12, 10), QStringLiteral("Bank"), 1 });
        p.alarmZaehler = 5;
        const QByteArray bytes = blockBytes([&](QDataStream &s) { p.save(s); });
        // The block holds the notes and a 32-bit count, followed by time, text and alarm for each
        // entry. Changing the order or a width would make existing blocks unreadable.
        const QByteArray expected = blockBytes([&](QDataStream &s) {
            s << p.notizen << qint32(2) << at(12, 10) << QStringLiteral("Bank") << qint32(1) << at(14, 8)
              << QStringLiteral("Huber krank") << qint32(0);
        });
        QCOMPARE(bytes, expected);

        Pda l;
        // Loading replaces the model's content: this entry must be gone afterwards, not merged
        // with the loaded ones.
        l.addTermin(Termin{ at(1, 1), QStringLiteral("alt"), 0 });
        QVERIFY(loadBytes(l, bytes));
        QCOMPARE(l.notizen, p.notizen);
        QCOMPARE(l.termine, p.termine);
        QCOMPARE(l.alarmZaehler, 0); // the alarm state is not saved

        Pda leer;
        const QByteArray leerBytes = blockBytes([&](QDataStream &s) { leer.save(s); });
        QCOMPARE(leerBytes, blockBytes([](QDataStream &s) { s << QString() << qint32(0); }));
        QVERIFY(loadBytes(l, leerBytes));
        QVERIFY(l.termine.isEmpty());
    }

    void repeatedTimeReplacesEarlierEntry()
    {
        Pda l;
        // Two entries with one time are legal in a block. The later one wins outright, unlike
        // addTermin, which would join the texts to "erst" and "dann" on two lines, so one entry
        // remains from a count of two.
        QVERIFY(loadBytes(l, blockBytes([](QDataStream &s) {
            s << QString() << qint32(2) << at(12, 10) << QStringLiteral("erst") << qint32(1) << at(12, 10)
              << QStringLiteral("dann") << qint32(0);
        })));
        QCOMPARE(l.termine.size(), 1);
        QCOMPARE(l.termine.value(at(12, 10)).text, QStringLiteral("dann"));
    }

    void damagedBlocksRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("negative count") << blockBytes([](QDataStream &s) { s << QString() << qint32(-1); });
        // The count promises a million entries but only one follows, so reading has to fail at the
        // end of the data.
        QTest::newRow("count beyond the file") << blockBytes([](QDataStream &s) {
            s << QString() << qint32(1000000) << at(12, 10) << QStringLiteral("x") << qint32(0);
        });
        QTest::newRow("alarm code 2") << blockBytes([](QDataStream &s) {
            s << QString() << qint32(1) << at(12, 10) << QStringLiteral("x") << qint32(2);
        });
        QTest::newRow("invalid date-time") << blockBytes([](QDataStream &s) {
            s << QString() << qint32(1) << QDateTime() << QStringLiteral("x") << qint32(0);
        });
        const QByteArray ganz = blockBytes([](QDataStream &s) {
            s << QStringLiteral("Notiz") << qint32(2) << at(12, 10) << QStringLiteral("x") << qint32(0) << at(12, 11)
              << QStringLiteral("y") << qint32(1);
        });
        // Cuts into the last four-byte alarm value, so the notes and the first entry read
        // correctly and the failure comes only at the very end.
        QTest::newRow("truncated") << ganz.left(ganz.size() - 3);
    }
    void damagedBlocksRefused()
    {
        QFETCH(QByteArray, bytes);
        Pda l;
        l.notizen = QStringLiteral("bleibt");
        l.addTermin(Termin{ at(1, 1), QStringLiteral("alt"), 0 });
        // Loading is all or nothing: even when part of a block was readable, the old notes and the
        // old entry stay untouched.
        QVERIFY(!loadBytes(l, bytes));
        QCOMPARE(l.notizen, QStringLiteral("bleibt"));
        QCOMPARE(l.termine.size(), 1);
    }
};

VELKOR_TEST_MAIN(TestPda)
#include "tst_pda.moc"
