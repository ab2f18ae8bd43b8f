/*
 * Runs the parts a Game owns, such as fleet, orders, filing and holiday booking, through their own
 * methods and checks the records they leave. Most tests start from freshGame, a fully set-up game
 * registered as the running one; the others build a single bare object. Saving is tested by
 * writing a block to memory and reading it into a second, empty fleet. The static store and the
 * PathFinder instance are shared by the whole program, so the route test, which replaces both, has
 * to put them back for the tests after it.
 */
#include "tst_game_fixture.h"
#include "velkortest.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "routing/pathfinder.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QFile>
#include <cmath>
#include <memory>

namespace {

// Registers the game before newGame runs, so that code reaching for Game::instance() during the
// set-up finds this one. The speed override fixes a step at 30 game seconds, and autosaves stay
// off. The caller owns the game; cleanup resets the instance pointer after the test.
std::unique_ptr<Game> freshGame()
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->speedOverride = 30;
    g->newGame(testParams());
    return g;
}

// Returns the bytes a save callback writes. The stream is prepared before the first write, and
// readers must prepare theirs the same way or the bytes would be decoded differently. The result
// is returned by value and outlives the local buffer.
template<typename Save>
QByteArray block(Save save)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QDataStream out(&buf);
    SaveStream::prepare(out);
    save(out);
    return buf.data();
}

// Adds a tractor of the fixture's type 11 to the main branch and returns its vehicle id. The fleet
// creates a road train for it, found through the vehicle's gespannId. The next free id goes into
// the plate, so several tractors get different plates.
int addZug(Game &g, float verschleiss)
{
    Lkw l;
    l.kategorie = 0;
    l.lkwTypId = 11;
    l.kennzeichen = QStringLiteral("KS-JA %1").arg(g.fuhrpark.naechsteLkwId);
    l.verschleiss = verschleiss;
    return g.fuhrpark.addLkw(l, g.filialen.hauptfilialeId);
}

} // namespace

class TestGameManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    void cleanup() { Game::setInstance(nullptr); }

    // An empty fleet: eleven ints, three zero counts, four zero counts.
    void emptyFleetBlock()
    {
        Fuhrpark f;
        const QByteArray b = block([&](QDataStream &s) { f.save(s); });
        // 18 values of four bytes make 72. A field added to the block changes this size, and load
        // has to follow it.
        QCOMPARE(b.size(), (11 + 3 + 4) * 4);
    }

    void roadTrainQueries()
    {
        auto g = freshGame();
        const int zug = addZug(*g, 30.0f);
        Lkw auf;
        auf.kategorie = 1;
        auf.verschleiss = 50.0f;
        const int aufId = g->fuhrpark.addLkw(auf, g->filialen.hauptfilialeId);
        QCOMPARE(g->fuhrpark.gespanne.size(), 1);    // a trailer gets no road train
        // Taken by reference, so that the trailer id set further down lands in the fleet's own
        // record and not in a copy.
        Gespann &gs = g->fuhrpark.gespanne[g->fuhrpark.lkws[zug].gespannId];
        QCOMPARE(gs.getKennzeichen(), g->fuhrpark.lkws[zug].kennzeichen);
        QCOMPARE(gs.getZustand(), 30.0f);
        QVERIFY(gs.isOhneAuflieger());
        QCOMPARE(gs.getFilialStadt(), 100);
        // At the branch: the branch's city.
        QCOMPARE(gs.getPosition(), QPointF(Datenbank::stadt[100].x, Datenbank::stadt[100].y));
        gs.anhaengerId = aufId;
        // The mean of both vehicles, (30 + 50) / 2. Without a trailer the tractor's 30 stood
        // alone.
        QCOMPARE(gs.getZustand(), 40.0f);
        QVERIFY(!gs.isOhneAuflieger());
        // A tractor id the fleet lacks creates no vehicle record.
        Gespann leer;
        leer.zugmaschineId = 999;
        QCOMPARE(leer.getKennzeichen(), QString());
        QCOMPARE(leer.getZustand(), 0.0f);
        QCOMPARE(leer.getFilialStadt(), -1);
        // In Qt's maps and hashes, operator[] on a non-const container inserts a default record
        // for a missing key. The queries above must look the tractor up without doing that, or a
        // mere question would add a vehicle.
        QVERIFY(!g->fuhrpark.lkws.contains(999));
    }

    // Loading announces every road train once, in id order; permits come back with art 0.
    void fleetLoadSignals()
    {
        auto g = freshGame();
        addZug(*g, 0.0f);
        addZug(*g, 0.0f);
        Genehmigung gen;
        gen.art = 5;
        g->fuhrpark.addGenehmigung(gen);
        // Fleet and permits are separate blocks, each with its own save and load, and so are read
        // back through two streams.
        const QByteArray a = block([&](QDataStream &s) { g->fuhrpark.save(s); });
        const QByteArray b = block([&](QDataStream &s) { g->fuhrpark.saveGenehmigungen(s); });

        Fuhrpark f;
        QList<int> added;
        // Connected before load, because the signals are sent while it runs. The list keeps the
        // ids in order, where a spy count alone would not show a wrong order.
        QObject::connect(&f, &Fuhrpark::signalGespannAdded, [&](int id) { added << id; });
        QSignalSpy updated(&f, &Fuhrpark::signalGespannUpdated);
        // QBuffer works on a byte array it can modify, so each const block is copied first.
        QByteArray ca = a;
        QBuffer ba(&ca);
        ba.open(QIODevice::ReadOnly);
        QDataStream in(&ba);
        SaveStream::prepare(in);
        f.load(in);
        QVERIFY(SaveStream::ok(in));
        QCOMPARE(added, (QList<int>{0, 1}));
        QCOMPARE(updated.count(), 2);

        QByteArray cb = b;
        QBuffer bb(&cb);
        bb.open(QIODevice::ReadOnly);
        QDataStream in2(&bb);
        SaveStream::prepare(in2);
        f.loadGenehmigungen(in2);
        QVERIFY(SaveStream::ok(in2));
        QCOMPARE(f.genehmigungen.size(), 1);
        QCOMPARE(f.genehmigungen.first().art, 0);
        // The id counter is restored too. One permit has been given out, so the next one added
        // after loading gets 1 and does not collide with the loaded record.
        QCOMPARE(f.naechsteGenehmigungId, 1);
    }

    // An arrived charter ticket hands its consignments on: rail waits at the
    // station for the road, air and sea deliver and complete the order.
    void ticketArrival_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("rail") << int(CharterTicket::Bahn);
        QTest::newRow("air") << int(CharterTicket::Flug);
        QTest::newRow("sea") << int(CharterTicket::Schiff);
    }
    void ticketArrival()
    {
        QFETCH(int, art);
        auto g = freshGame();
        Auftrag a;
        a.preis = 100000;
        a.frachtdaten.ware = 1;
        a.frachtdaten.menge = 4;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = g->datum;
        a.frachtdaten.lieferDatum = g->datum.addDays(3);
        a.offeneMenge = 4;
        const int nr = g->auftragsverwaltung.addAuftrag(a);
        const int sid = g->auftragsverwaltung.createInitialSendung(g->auftragsverwaltung.auftraege[nr]);
        CharterTicket t;
        t.art = art;
        t.von = 100;
        t.nach = 200;
        // Both times lie in the past, two hours and one minute ago, so each update can move the
        // ticket one stage on without the clock having to run.
        t.abfahrt = g->currentDateTime().addSecs(-7200);
        t.ankunft = g->currentDateTime().addSecs(-60);
        const int tid = g->fuhrpark.addTicket(t);
        // The consignment is tied to the ticket by hand, as if it were already under way. Its 4
        // units are the whole open amount of the order, so one delivery is enough to complete it.
        Sendung &s = g->auftragsverwaltung.sendungen[sid];
        s.status = Sendungsstatus::Charter;
        s.charterTicket = tid;
        s.ziel = 200;
        s.menge = 4;

        // Departure, arrival and hand-over: one call each.
        for (int i = 0; i < 3; ++i)
            g->fuhrpark.onUpdateTickets(450);

        // Looked up again by id. A reference into a container holds only as long as the container
        // keeps the entry in place, and the updates have run since s was taken.
        const Sendung &n = g->auftragsverwaltung.sendungen[sid];
        QCOMPARE(g->fuhrpark.tickets[tid].status, int(CharterTicket::Erledigt));
        QCOMPARE(n.charterTicket, -1);
        QCOMPARE(n.lkw, -1);
        // By rail the goods are only at the station of city 200. The destination changes from that
        // city to customer 1, so that a road transport can pick them up.
        if (art == CharterTicket::Bahn) {
            QCOMPARE(n.status, int(Sendungsstatus::Wartet));
            QCOMPARE(n.standortArt, int(Standortart::Bahnhof));
            QCOMPARE(n.standort, 200);
            QCOMPARE(n.ziel, g->kunden.getKunde(1).stadt);
            QCOMPARE(n.zielArt, int(Standortart::Kunde));
        } else {
            QCOMPARE(n.status, int(Sendungsstatus::Geliefert));
            QCOMPARE(g->auftragsverwaltung.auftraege[nr].offeneMenge, 0);
            QCOMPARE(g->auftragsverwaltung.auftraege[nr].status, int(Auftragsstatus::Abgeschlossen));
        }
    }

    void trophies()
    {
        auto g = freshGame();
        QSignalSpy info(&g->praemien, &Praemien::signalLkwPraemieShowInfo);
        // Setting up a game may already have logged something, so the test compares with this
        // count instead of a fixed number.
        const int log = g->logMessages.size();
        g->ablage.addAuftragsanfrage(0);
        g->ablage.addAuftragsanfrage(1);
        // The info signal comes with each of the two requests, while trophy 10 and its log message
        // are given once.
        QCOMPARE(info.count(), 2);     // the window shows it only while not held
        QVERIFY(g->praemien.hasLkwPraemie(10));
        QCOMPARE(g->logMessages.size(), log + 1);
        QCOMPARE(g->logMessages.first().text,
                 QStringLiteral("Neue Trophäe erhalten: \"Die erste Kundenanfrage erhalten.\""));
    }

    // The holiday starts on its first day at midnight and the game skips to
    // the morning after its last day.
    void holidayStartsByItself()
    {
        auto g = freshGame();
        RecordingHost host(g.get());
        // Switches off the recorder's own fast-forward at the door, so that the holiday alone
        // moves the clock.
        host.doorRunsNight = false;
        g->setHost(&host);
        g->speedOverride = 60;
        // A 7-day trip: back at 08:00 of the day after beginn + 7.
        g->reisebuero.beginn = g->datum.addDays(1);
        g->reisebuero.ende = g->reisebuero.beginn.addDays(7);
        g->uhrzeit = QTime(23, 59, 0);    // the steps then land on full minutes
        // This one step holds the whole trip. It reaches midnight of 2 March, the holiday begins
        // there, and its fast-forward runs before tick returns. The trip ends on 9 March, so play
        // resumes on the 10th, 1 + 8 days after the start date.
        g->tick();
        QCOMPARE(g->datum, testParams().startDate.addDays(1 + 8));
        QCOMPARE(g->uhrzeit, QTime(8, 0));
        QVERIFY(host.calls.contains("info:Urlaubsende"));
        QVERIFY(host.calls.contains("fadeOut"));
    }

    // On the shipped network: a leg's route steps join up, and the marker at
    // the end of one step stands where the next begins, whichever way the
    // links were last searched.
    void routeOnShippedNetwork()
    {
        if (!QFile::exists(Datenbank::defaultPath()) || !loadDatenbank()
            || !QFile::exists(Paths::data(QStringLiteral("./map/map.xml")))) {
            // The database may have been loaded before the map turned out to be absent. The
            // fixture data must be back before QSKIP, which leaves the function.
            fillGameStore();
            QSKIP("shipped database or network not available");
        }
        PathFinder pf(Datenbank::stadt, Datenbank::maut, Paths::data(QStringLiteral("./map/map.xml")), QString());
        // The road trains are not handed pf, so it has to be registered before the first setRoute.
        PathFinder::setInstance(&pf);
        QList<int> staedte;
        for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
            if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8)
                staedte << it.key();
        QVERIFY(staedte.size() >= 2);
        Gespann g;
        g.status = 2;
        g.setRoute(staedte.first(), 0, staedte.last(), 0);
        QVERIFY(!g.route.isEmpty());
        // The same links searched the other way must not move the marker.
        Gespann rueck;
        // Has to come after the first route and before the loop: the links are shared, and a
        // direction left on them by this second search would show up as a moved marker.
        rueck.setRoute(staedte.last(), 0, staedte.first(), 0);
        for (int i = 0; i < g.route.size(); ++i) {
            const RoutenKante &k = g.route.at(i);
            QVERIFY(k.verbindung >= 0 && k.verbindung < pf.links().size());
            // A step's direction has length 1 within a thousandth, or is exactly zero in both
            // parts.
            QVERIFY(qAbs(std::hypot(k.dx, k.dy) - 1.0) < 1e-3 || (k.dx == 0.0f && k.dy == 0.0f));
            if (i + 1 == g.route.size())
                break;
            g.kante = i;
            // Puts the marker at the full length of step i, to be compared with kilometre 0 of
            // step i + 1. The last step has no successor, so the loop stops before this.
            g.kmInKante = pf.links().at(k.verbindung)->length;
            const QPointF ende = g.getPosition();
            g.kante = i + 1;
            g.kmInKante = 0.0f;
            const QPointF anfang = g.getPosition();
            QVERIFY2((ende - anfang).manhattanLength() < 2.0,
                     qPrintable(QStringLiteral("step %1: %2,%3 vs %4,%5")
                                    .arg(i).arg(ende.x()).arg(ende.y()).arg(anfang.x()).arg(anfang.y())));
        }
        // pf is a local object, so the global pointer has to be cleared before the function ends.
        // The store is refilled for the tests that follow.
        PathFinder::setInstance(nullptr);
        fillGameStore();
    }

    void werbeagenturCountsDown()
    {
        Werbeagentur w;
        w.printwerbung.tageUebrig = 2;
        w.tvWerbung.tageUebrig = 1;
        w.onDayChanged();
        w.onDayChanged();
        w.onDayChanged();
        // Three day changes take the counters from 2 and 1 to 0. They stop there and do not turn
        // negative.
        QCOMPARE(w.printwerbung.tageUebrig, 0);
        QCOMPARE(w.tvWerbung.tageUebrig, 0);
    }
};

VELKOR_TEST_MAIN(TestGameManagers)
#include "tst_game_managers.moc"
