// The dispatch desk without widgets, on the shipped database and road
// network: legs, capacity, assignment rules, the merging commit with its
// splits, the weekend-permit warning, restore, deletion and the three entry
// dialogs' logic.

#include "dispofixture.h"
#include "velkortest.h"

#include "dispatch/dispoeintrag.h"
#include "dispatch/tourplanung.h"
#include "platform/debuglog.h"

#include <cmath>

namespace {

// Road distance in whole kilometres, rounded half up: 287.5 becomes 288. The tests compare it
// exactly with the distance stored in a leg, so the rounding has to match the one used by the
// plan. The second value returned by getConnection is not used.
int km(int von, int nach)
{
    float l = 0, m = 0;
    PathFinder::instance()->getConnection(von, nach, l, m);
    return int(std::floor(l + 0.5f));
}

// Assigns the consignment to the world's road train and opens the dialog.
struct Planung
{
    // Held by reference, so the world has to be declared before the Planung and outlive it.
    DispoWelt &w;
    Tourplanung p;
    // The road train is taken from the world at construction. A test that wants a different one
    // must set w.gespannId before it creates the Planung.
    explicit Planung(DispoWelt &welt) : w(welt) { p.selectGespann(w.gespannId); }
    // Returns the refusal, or Keine on success. The optional neu receives whether a new pair of
    // stops was made (true) or an existing pair was extended (false); it is written after a
    // refusal too.
    Tourplanung::Ablehnung zuweisen(int sendung, Tourplanung::Zuweisung art, bool *neu = nullptr)
    {
        p.sendungId = sendung;
        bool n = false;
        const auto a = p.zuweisen(art, n);
        if (neu)
            *neu = n;
        return a;
    }
};

// Builds a charter ticket that arrives six hours after departure. Here menge is the quantity still
// free on the ticket, which bookings reduce and cancellations restore. The ticket has no id until
// Fuhrpark::addTicket returns one.
CharterTicket ticket(int art, int von, int nach, const QDateTime &ab, int ware, int menge)
{
    CharterTicket t;
    t.art = art;
    t.von = von;
    t.nach = nach;
    t.abfahrt = ab;
    t.ankunft = ab.addSecs(6 * 3600);
    t.ware = ware;
    t.menge = menge;
    return t;
}

} // namespace

// Tests the planning logic on three levels: Tourplanung alone with its legs and rules,
// DispoEintrag as the logic behind the three entry dialogs, and the live game data they commit to.
// Tourplanung works on a draft: zuweisen adds a load and an unload stop, fill prepares the dialog
// values, validate carries edited values into the draft, and ok merges the draft into the live
// data, while cancel drops it. Each test builds its own DispoWelt, but the Datenbank tables are
// shared, so a test that alters them has to put them back.
class TestTourplanung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString grund;
        if (!DispoWelt::datenDa(grund))
            QSKIP(qPrintable(grund));
    }

    void pausen_data()
    {
        QTest::addColumn<int>("fahr");
        QTest::addColumn<int>("pause");
        // Pairs of driving minutes and expected break, placed on both sides of each limit. The
        // limits are inclusive: 270 minutes still give 45, 271 give 90. Each further 270 minutes
        // begun add 45, except past 810, where 480 are added: 135 + 480 = 615. Even zero minutes
        // of driving cost a break of 45.
        const int werte[][2] = {{0, 45}, {270, 45}, {271, 90}, {540, 90}, {541, 135}, {810, 135},
                                {811, 615}, {1080, 615}, {1081, 660}, {1350, 660}};
        for (const auto &w : werte)
            QTest::newRow(qPrintable(QString::number(w[0]))) << w[0] << w[1];
    }
    void pausen()
    {
        QFETCH(int, fahr);
        QFETCH(int, pause);
        QCOMPARE(Tourplanung::pausenminuten(fahr), pause);
    }

    // Berlin -> Hamburg -> Hannover -> home, on the shipped network.
    void legsOnShippedNetwork()
    {
        DispoWelt w;
        Planung pl(w);
        const int s = w.auftrag(WareId::Bier, 20, Stadt::Hamburg, Stadt::Hannover, DispoWelt::at(1, 10),
                                DispoWelt::at(1, 16));
        QCOMPARE(pl.zuweisen(s, Tourplanung::Zuweisen), Tourplanung::Keine);
        Tourplanung &p = pl.p;
        QCOMPARE(p.stationen.size(), 2);
        // A plan with n stops has n + 1 legs: from the branch to the first stop, between the
        // stops, and back home.
        QCOMPARE(p.fahrten.size(), 3);
        const TourplanFahrt &f0 = p.fahrten[0], &f1 = p.fahrten[1], &f2 = p.fahrten[2];
        QCOMPARE(f0.vonStadt, int(Stadt::Berlin));
        QCOMPARE(f0.vonOrt, int(Standortart::Filiale));
        QCOMPARE(f0.nachStadt, int(Stadt::Hamburg));
        QCOMPARE(f2.nachStadt, int(Stadt::Berlin));
        QCOMPARE(f0.km, km(Stadt::Berlin, Stadt::Hamburg));
        QVERIFY(f0.km > 200 && f0.km < 400);
        QCOMPARE(f1.km, km(Stadt::Hamburg, Stadt::Hannover));
        QVERIFY(f0.maut > 0);
        QCOMPARE(f0.tempo, 80);
        // Whole-number division drops the fraction: 289 km at 80 km/h would give 17340 / 80 = 216
        // minutes, not 216.75.
        QCOMPARE(f0.fahrminuten, f0.km * 60 / 80);
        QCOMPARE(f0.pausenminuten, Tourplanung::pausenminuten(f0.fahrminuten));
        // Arrives for the planned pick-up; loading 20 units takes an hour.
        QCOMPARE(f0.an, DispoWelt::at(1, 10));
        // The first departure is reckoned backwards from the planned pick-up, so the road train
        // leaves just early enough to arrive at 10:00 with its breaks included. The later legs are
        // reckoned forwards from the end of the stop before them.
        QCOMPARE(f0.ab, f0.an.addSecs(-60 * (f0.fahrminuten + f0.pausenminuten)));
        QCOMPARE(f1.ab, DispoWelt::at(1, 11));
        QCOMPARE(f1.an, f1.ab.addSecs(60 * (f1.fahrminuten + f1.pausenminuten)));
        // Unloading starts at the later of arrival and plan.
        const QDateTime unloadStart = qMax(f1.an, DispoWelt::at(1, 16));
        // Unloading 20 units takes an hour as well. If the truck is there by 16:00 it leaves at
        // 17:00; if it comes later, the hour runs from its arrival.
        QCOMPARE(f2.ab, unloadStart.addSecs(3600));
        // A stop's abfahrt is the departure of the leg that leads to it, not the time the truck
        // leaves the stop.
        QCOMPARE(p.stationen[0].abfahrt, f0.ab);
        QCOMPARE(p.stationen[1].abfahrt, f1.ab);
        // Places and goods.
        QCOMPARE(f0.freieStellplaetze, 34);
        // 34 places less the 20 units on board; the places are free again on the leg home.
        QCOMPARE(f1.freieStellplaetze, 14);
        QCOMPARE(f2.freieStellplaetze, 34);
        QVERIFY(f0.waren.isEmpty() && f2.waren.isEmpty());
        QCOMPARE(f1.waren, QList<int>{WareId::Bier});
        QCOMPARE(f1.mengen, QList<int>{20});
        // With -1 the text covers the whole load.
        QCOMPARE(f1.getLadungText(-1), QStringLiteral("20 EPAL Bier"));
        const QStringList tip = f0.getToolTip().split('\n');
        QCOMPARE(tip.size(), 6);
        QCOMPARE(tip[0], QStringLiteral("Von: Berlin"));
        QCOMPARE(tip[4], QStringLiteral("Strecke: %1 km").arg(f0.km));
        // The toll is held in cents: 4507 is shown as 45,07 EUR, and the two-digit format keeps
        // the leading zero of the cents.
        QCOMPARE(tip[5], QString::asprintf("Maut: %d,%02d EUR", f0.maut / 100, f0.maut % 100));
    }

    void sameCityAndGoodsOnBoard()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        TourplanFahrt f;
        // Start and destination are the same place in the same city, so distance, toll and driving
        // time all have to be zero.
        p.calculateFahrt(Stadt::Berlin, 1, Stadt::Berlin, 1, f);
        QCOMPARE(f.km, 0);
        QCOMPARE(f.maut, 0);
        QCOMPARE(f.fahrminuten, 0);
        // Two loads of the same goods, then one unload: both entries leave the
        // list, only the unloaded amount frees places.
        const int a = w.auftrag(WareId::Bier, 5, Stadt::Berlin, Stadt::Hamburg, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        const int b = w.auftrag(WareId::Bier, 7, Stadt::Berlin, Stadt::Hannover, DispoWelt::at(1, 9), DispoWelt::at(1, 20));
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        // Commits the first pair directly, without a dialog, so that the second assignment is
        // added to a tour that already has two stops.
        QVERIFY(p.saveTourplan());
        QCOMPARE(pl.zuweisen(b, Tourplanung::Zuweisen), Tourplanung::Keine);
        // The planned times put the stops in the order load 5 (08:00), load 7 (09:00), unload 5
        // (18:00), unload 7 (20:00). The leg indices below rely on this order.
        QCOMPARE(p.stationen.size(), 4);
        QCOMPARE(p.fahrten.size(), 5);
        // Berlin customer -> Berlin customer: 0 km, but a break all the same.
        QCOMPARE(p.fahrten[1].km, 0);
        // Follows from the break rule, which gives 45 minutes for zero minutes of driving.
        QCOMPARE(p.fahrten[1].pausenminuten, 45);
        QCOMPARE(p.fahrten[2].mengen, QList<int>({5, 7}));
        // The argument 1 yields the first entry, the 5 units and not the 7, with the number padded
        // to two characters.
        QCOMPARE(p.fahrten[2].getLadungText(1), QStringLiteral(" 5 EPAL Bier"));
        QVERIFY(p.fahrten[3].waren.isEmpty());
        // After the 5 units are unloaded, 7 are still on board and take up places although the
        // goods list of this leg is empty.
        QCOMPARE(p.fahrten[3].freieStellplaetze, 34 - 7);
    }

    void coolingOverload()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        const int s = w.auftrag(WareId::Kaese, 4, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8),
                                DispoWelt::at(1, 18), 4);
        // Bypass the assign check: the plan itself reports the overload.
        p.sendungId = s;
        // Filled in by addSendungToTourplan; its value does not matter here.
        int vorhanden;
        p.addSendungToTourplan(vorhanden);
        // A failed capacity check does not stop the calculation: all three legs are still there to
        // be shown.
        QVERIFY(!p.checkKapazitaet());
        QCOMPARE(p.fahrten.size(), 3);
        // Four cooled units on a train without cooled places: 0 - 4 = -4. The shortfall stays
        // negative instead of being cut off at zero, so its size can be read from the leg.
        QCOMPARE(p.fahrten[1].freieKuehlStellplaetze, -4);
    }

    void assignRules_data()
    {
        QTest::addColumn<int>("kuehl");        // cooled places of a 34-place train
        QTest::addColumn<bool>("kuehlWare");
        QTest::addColumn<bool>("ueberbreite");
        QTest::addColumn<int>("auflieger");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("erwartet");
        // One row for each outcome. Refusals depend on the goods and the train together: ordinary
        // goods are refused on a train with 34 of 34 places cooled, while cooled goods are
        // accepted as soon as the train has enough cooled places, here 10 for 10 units. Oversize
        // goods need trailer type 2.
        QTest::newRow("ok") << 0 << false << false << 1 << int(Tourplanung::Zuweisen) << int(Tourplanung::Keine);
        QTest::newRow("keine Kühlung") << 0 << true << false << 1 << int(Tourplanung::Zuweisen) << int(Tourplanung::KeineKuehlung);
        QTest::newRow("nur Kühlung") << 34 << false << false << 1 << int(Tourplanung::Zuweisen) << int(Tourplanung::KuehlungUnnoetig);
        QTest::newRow("gemischt kühl") << 10 << true << false << 1 << int(Tourplanung::Zuweisen) << int(Tourplanung::Keine);
        QTest::newRow("Überbreite") << 0 << false << true << 1 << int(Tourplanung::Zuweisen) << int(Tourplanung::Schwerlast);
        QTest::newRow("Schwerlast") << 0 << false << true << 2 << int(Tourplanung::Zuweisen) << int(Tourplanung::Keine);
        QTest::newRow("kein Ticket") << 0 << false << false << 1 << int(Tourplanung::Charter) << int(Tourplanung::KeinCharter);
        QTest::newRow("Lager") << 0 << false << false << 1 << int(Tourplanung::Lagern) << int(Tourplanung::Keine);
    }
    void assignRules()
    {
        QFETCH(int, kuehl);
        QFETCH(bool, kuehlWare);
        QFETCH(bool, ueberbreite);
        QFETCH(int, auflieger);
        QFETCH(int, art);
        QFETCH(int, erwartet);
        DispoWelt w;
        // Replaces the world's road train before the Planung is created, because its constructor
        // selects whichever one is set at that moment.
        w.gespannId = w.neuesGespann(34, kuehl, auflieger);
        // The goods table is static and shared by all tests, so the old flag is kept for putting
        // back.
        const bool vorher = Datenbank::waren[WareId::Bier].uebergroesse;
        Datenbank::waren[WareId::Bier].uebergroesse = ueberbreite;
        Planung pl(w);
        const int s = w.auftrag(kuehlWare ? WareId::Kaese : WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel,
                                DispoWelt::at(1, 8), DispoWelt::at(1, 18), kuehlWare ? 4 : 0);
        const int nr = w.g().auftragsverwaltung.naechsteSendungNr;
        const auto a = pl.zuweisen(s, Tourplanung::Zuweisung(art));
        // Restored before the first comparison: a failing QCOMPARE returns from the function at
        // once and would leave the changed flag to the tests that follow.
        Datenbank::waren[WareId::Bier].uebergroesse = vorher;
        QCOMPARE(int(a), erwartet);
        // A refusal must leave the draft without stops.
        QCOMPARE(pl.p.stationen.isEmpty(), erwartet != Tourplanung::Keine);
        // A successful assignment draws one new consignment number for the draft; a refused one
        // draws none.
        QCOMPARE(w.g().auftragsverwaltung.naechsteSendungNr, nr + (erwartet == Tourplanung::Keine ? 1 : 0));
    }

    void warehouseAndCharterRefusals()
    {
        DispoWelt w;
        Planung pl(w);
        const int s = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        // Lying in the only branch: nowhere else to store it.
        w.g().auftragsverwaltung.sendungen[s].standort = Stadt::Berlin;
        w.g().auftragsverwaltung.sendungen[s].standortArt = Standortart::Filiale;
        // The goods already lie in the Berlin branch, and a warehouse run needs a different branch
        // as its destination.
        QCOMPARE(pl.zuweisen(s, Tourplanung::Lagern), Tourplanung::KeinLager);
        // A rail ticket for the goods makes a charter possible.
        CharterTicket t = ticket(CharterTicket::Bahn, Stadt::Hamburg, Stadt::Muenchen, DispoWelt::at(2, 12), WareId::Bier, 20);
        w.g().fuhrpark.addTicket(t);
        QCOMPARE(pl.zuweisen(s, Tourplanung::Charter), Tourplanung::Keine);
        // Overseas receivers cannot be delivered by road.
        const int ny = w.auftrag(WareId::Bier, 3, Stadt::Hamburg, Stadt::NewYork, DispoWelt::at(1, 8), DispoWelt::at(5, 18));
        // A fresh plan, because the first one now holds the charter draft. checkZuweisung only
        // asks whether the assignment is possible and is called here without making one.
        Tourplanung p2;
        p2.selectGespann(w.gespannId);
        p2.sendungId = ny;
        QCOMPARE(p2.checkZuweisung(Tourplanung::Zuweisen), Tourplanung::NichtPlanbar);
    }

    void newPairAndExtension()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        const int ids = w.g().fuhrpark.naechsteStationId;
        bool neu = false;
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen, &neu), Tourplanung::Keine);
        QVERIFY(neu);
        // A new pair takes two station ids from the fleet's counter, one for loading and one for
        // unloading.
        QCOMPARE(w.g().fuhrpark.naechsteStationId, ids + 2);
        QCOMPARE(p.stationen[0].art, int(TourStation::Einladen));
        QCOMPARE(p.stationen[0].geplant, DispoWelt::at(1, 8));
        QCOMPARE(p.stationen[1].geplant, DispoWelt::at(1, 18));
        // After an assignment the new load stop is the selected one.
        QCOMPARE(p.stationIndex, 0);
        // The draft's list of open consignments no longer holds the original number once it has
        // been assigned.
        QVERIFY(!p.sendungen.contains(a));
        // Commit 6 of 10: 4 stay open at the same place.
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(neu, v));
        QCOMPARE(v.menge, 10);
        // Taking less than the whole consignment makes the commit split it in two.
        v.menge = 6;
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        const auto &live = w.g().auftragsverwaltung.sendungen;
        int offen = -1, geplant = -1;
        // The two parts are found by their status, because the test does not presume which of them
        // keeps the old number.
        for (const Sendung &s : live) {
            if (s.status == Sendungsstatus::Wartet)
                offen = s.nummer;
            else if (s.status == Sendungsstatus::Zugewiesen)
                geplant = s.nummer;
        }
        QVERIFY(offen != -1 && geplant != -1);
        QCOMPARE(live[offen].menge, 4);
        QCOMPARE(live[offen].ziel, int(Stadt::Kassel));
        // The part left open belongs to no road train, which is stored as -1.
        QCOMPARE(live[offen].lkw, -1);
        QCOMPARE(live[geplant].menge, 6);
        QCOMPARE(live[geplant].lkw, w.gespannId);
        QCOMPARE(w.gespann().tourStationen.size(), 2);
        // The second part of the same order joins the open pair.
        const int ids2 = w.g().fuhrpark.naechsteStationId;
        QCOMPARE(pl.zuweisen(offen, Tourplanung::Zuweisen, &neu), Tourplanung::Keine);
        QVERIFY(!neu);
        // Extending a pair uses no new station ids; both existing stops simply grow from 6 to 6 +
        // 4 = 10 units.
        QCOMPARE(w.g().fuhrpark.naechsteStationId, ids2);
        QCOMPARE(p.stationen.size(), 2);
        QCOMPARE(p.stationen[0].menge, 10);
        QCOMPARE(p.stationen[1].menge, 10);
        // Drops the uncommitted extension, so the draft again matches the live tour with 6 units
        // planned and 4 open.
        p.restoreTourplan();
        // Once loading has begun, further units make a pair of their own.
        w.gespann().tourStationen[0].erledigt = 1;
        // The live stop was marked as begun after the restore, so zuweisen must take the live
        // state into account and not rely on the draft alone. The units can no longer join that
        // pair, hence 2 + 2 = 4 stops.
        QCOMPARE(pl.zuweisen(offen, Tourplanung::Zuweisen, &neu), Tourplanung::Keine);
        QVERIFY(neu);
        QCOMPARE(p.stationen.size(), 4);
    }

    // Live changes made while a dialog is open survive the commit.
    void commitMergesOnly()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        CharterTicket t = ticket(CharterTicket::Bahn, Stadt::Hamburg, Stadt::Muenchen, DispoWelt::at(2, 12), WareId::Kaese, 20);
        const int tid = w.g().fuhrpark.addTicket(t);
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        // From here until ok the dialog counts as open, with the draft already taken from the live
        // data.
        QVERIFY(k.fill(true, v));
        // Meanwhile: a new order arrives, a ticket departs.
        const int neu = w.auftrag(WareId::Bier, 3, Stadt::Koeln, Stadt::Kassel, DispoWelt::at(2, 8), DispoWelt::at(2, 18));
        // Changes a ticket that the plan does not use. Were the draft's tickets written back
        // wholesale, this status would fall back to its earlier value.
        w.g().fuhrpark.tickets[tid].status = CharterTicket::Unterwegs;
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        // The consignment is missing from the draft, so it survives only if the commit merges its
        // own changes instead of replacing the live list.
        QVERIFY(w.g().auftragsverwaltung.sendungen.contains(neu));
        QCOMPARE(w.g().fuhrpark.tickets[tid].status, int(CharterTicket::Unterwegs));
        QCOMPARE(w.gespann().tourStationen.size(), 2);
    }

    // Stops being served keep their ids and state through another commit.
    void servedStopsKeepTheirIds()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        const int a = w.auftrag(WareId::Bier, 5, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(true, v));
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        const int b = w.auftrag(WareId::Bier, 5, Stadt::Koeln, Stadt::Kassel, DispoWelt::at(1, 12), DispoWelt::at(1, 20));
        QCOMPARE(pl.zuweisen(b, Tourplanung::Zuweisen), Tourplanung::Keine);
        // The same dialog object serves the second assignment; fill sets it up again for the
        // consignment now in the draft.
        QVERIFY(k.fill(true, v));
        // The truck starts loading the first pair while the dialog is open.
        Gespann &g = w.gespann();
        g.tourStationen[0].erledigt = 1;
        // The road train remembers by id which stop it is serving. If a commit gave the stop a new
        // id, this reference would point nowhere.
        g.stationId = g.tourStationen[0].id;
        // A copy by value, since the list itself is rewritten by the commit below.
        const TourStation laedt = g.tourStationen[0];
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        QCOMPARE(g.tourStationen.size(), 4);
        QCOMPARE(g.findStationIndex(g.stationId) != -1, true);
        // Compares the whole stop, so quantity, times and the progress mark have to be unchanged,
        // not just the id.
        QCOMPARE(g.tourStationen[g.findStationIndex(g.stationId)], laedt);
    }

    // A service that starts while the dialog is open: OK writes nothing.
    void okRechecksLiveChanges()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(true, v));
        QVERIFY(k.ok(v) == DispoEintrag::Gespeichert);
        const QList<TourStation> vorher = w.gespann().tourStationen;
        // Edit the pair, then the truck starts loading.
        p.stationIndex = 0;
        // With false, fill opens the existing pair at stationIndex for editing instead of a fresh
        // assignment.
        QVERIFY(k.fill(false, v));
        v.menge = 5;
        w.gespann().tourStationen[0].erledigt = 1;
        w.gespann().stationId = w.gespann().tourStationen[0].id;
        // The edit was prepared before loading began. ok compares with the live data again,
        // reports Geaendert and leaves the live stops as they were, so the quantity stays at 10
        // instead of 5.
        QCOMPARE(k.ok(v), DispoEintrag::Geaendert);
        QCOMPARE(w.gespann().tourStationen[0].menge, vorher[0].menge);
        QCOMPARE(w.gespann().tourStationen[0].id, vorher[0].id);
        // The consignment itself changed by the order manager: refused too.
        p.restoreTourplan();
        w.gespann().tourStationen[0].erledigt = 0;
        // Reads the live tour once more, because the mark for loading was only taken back after
        // the restore before it.
        p.restoreTourplan();
        p.stationIndex = 0;
        QVERIFY(k.fill(false, v));
        v.menge = 5;
        // The stops are unchanged this time; only the live consignment differs, 9 units instead of
        // the 10 the dialog was opened with. That alone has to be enough for a refusal.
        w.g().auftragsverwaltung.sendungen[p.stationen[0].sendungId].menge = 9;
        QCOMPARE(k.ok(v), DispoEintrag::Geaendert);
    }

    void cancelLeavesNoTrace()
    {
        DispoWelt w;
        Planung pl(w);
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        const auto vorher = w.g().auftragsverwaltung.sendungen;
        const int nr = w.g().auftragsverwaltung.naechsteSendungNr;
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(pl.p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(true, v));
        k.cancel();
        // Compares the complete map of consignments, so a leftover split or a changed status would
        // be noticed as well.
        QCOMPARE(w.g().auftragsverwaltung.sendungen, vorher);
        QVERIFY(w.gespann().tourStationen.isEmpty());
        QVERIFY(pl.p.stationen.isEmpty());
        // The number drawn by zuweisen is not handed back on cancel. The gap is harmless to the
        // lookup, since consignments are found by key.
        QCOMPARE(w.g().auftragsverwaltung.naechsteSendungNr, nr + 1);
    }

    void deletePair()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        CharterTicket t = ticket(CharterTicket::Bahn, Stadt::Hamburg, Stadt::Muenchen, DispoWelt::at(2, 12), WareId::Bier, 20);
        const int tid = w.g().fuhrpark.addTicket(t);
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        // The customer is in Kassel, but a charter assignment makes the ticket's departure point
        // the truck's destination. Deleting the pair later has to undo this.
        QCOMPARE(pl.zuweisen(a, Tourplanung::Charter), Tourplanung::Keine);
        DispoEintrag c(p, DispoEintrag::Charter);
        DispoEintrag::Werte v;
        QVERIFY(c.fill(true, v));
        QCOMPARE(c.ok(v), DispoEintrag::Gespeichert);
        // The booking takes its quantity off the ticket: 20 - 10 = 10 remain.
        QCOMPARE(w.g().fuhrpark.tickets[tid].menge, 10);
        // Selects the unload stop. Deleting from either end of a pair means removing both stops,
        // since neither makes sense without the other.
        p.stationIndex = 1;
        QVERIFY(p.kannBearbeiten());
        QVERIFY(p.loeschen());
        QVERIFY(w.gespann().tourStationen.isEmpty());
        // The booked 10 units go back to the ticket.
        QCOMPARE(w.g().fuhrpark.tickets[tid].menge, 20);
        const auto &live = w.g().auftragsverwaltung.sendungen;
        // One consignment as before, waiting again, with no ticket and with the customer in Kassel
        // as its destination.
        QCOMPARE(live.size(), 1);
        const Sendung s = live.first();
        QCOMPARE(s.status, int(Sendungsstatus::Wartet));
        QCOMPARE(s.zielArt, int(Standortart::Kunde));
        QCOMPARE(s.ziel, int(Stadt::Kassel));
        QCOMPARE(s.charterTicket, -1);
        QVERIFY(p.stationen.isEmpty());
        // With no stops left there is nothing to edit, although stationIndex was set to 1 before.
        QVERIFY(!p.kannBearbeiten());
    }

    void permits_data()
    {
        QTest::addColumn<QDateTime>("von");
        QTest::addColumn<QDateTime>("bis");
        QTest::addColumn<int>("sa");
        QTest::addColumn<int>("so");
        QTest::addColumn<QString>("text");
        // 2027-03-05 is a Friday.
        const QDateTime fr20 = DispoWelt::at(4, 20), sa10 = DispoWelt::at(5, 10), so10 = DispoWelt::at(6, 10),
                        mo10 = DispoWelt::at(7, 10);
        // The end of the tour decides which days count: a tour ending on Saturday at 10:00 asks
        // for no Saturday permit, even with a stock of zero.
        QTest::newRow("Fr 20 - Sa 10 zählt nur Freitag") << fr20 << sa10 << 0 << 0 << QString();
        // The end works out as Sunday 10:00 less a day plus twelve hours, so Saturday 22:00, and
        // now Saturday counts.
        QTest::newRow("Samstag ohne") << fr20 << so10.addDays(-1).addSecs(12 * 3600) << 0 << 5
                                      << QStringLiteral("Die Tour beinhaltet vermutlich Samstagsfahrten. Sie haben momentan KEINE Genehmigungen hierfür. Bitte kaufen Sie bei ADMIGS entsprechende Kontingente.");
        QTest::newRow("beide ohne") << fr20 << mo10 << 0 << 0
                                    << QStringLiteral("Die Tour beinhaltet vermutlich Samstags- und Sonntagsfahrten. Sie haben momentan KEINE Genehmigungen hierfür. Bitte kaufen Sie bei ADMIGS entsprechende Kontingente.");
        // Starting on Sunday leaves Saturday out, so the low Saturday stock of 3 is not mentioned.
        QTest::newRow("Sonntag knapp") << so10 << mo10 << 3 << 3
                                       << QStringLiteral("Ihnen stehen weniger als 5 Genehmigungen für Sonntagsfahrten zur Verfügung.\n\nSie sollten in Kürze Ihr Kontingent bei ADMIGS erhöhen.");
        QTest::newRow("beide knapp") << fr20 << mo10 << 1 << 4
                                     << QStringLiteral("Ihnen stehen weniger als 5 Genehmigungen für Samstags- und Sonntagsfahrten zur Verfügung.\n\nSie sollten in Kürze Ihre Kontingente bei ADMIGS erhöhen.");
        // The warning starts below 5, so a stock of exactly 5 is enough.
        QTest::newRow("genug") << fr20 << mo10 << 5 << 9 << QString();
    }
    void permits()
    {
        QFETCH(QDateTime, von);
        QFETCH(QDateTime, bis);
        QFETCH(int, sa);
        QFETCH(int, so);
        QFETCH(QString, text);
        DispoWelt w;
        TourStation a, b;
        a.geplant = von;
        b.geplant = bis;
        b.art = TourStation::Ausladen;
        // Only the planned times and the kind of stop are filled in; the check gets by without
        // cities, goods or a consignment.
        w.gespann().tourStationen = {a, b};
        w.g().fuhrpark.samstagGenehmigungen = sa;
        w.g().fuhrpark.sonntagGenehmigungen = so;
        Tourplanung p;
        // The return value and the text must agree: true exactly when there is something to tell.
        // The road train is passed by id, so no selectGespann is needed first.
        QCOMPARE(p.checkGenehmigungen(w.gespannId), !text.isEmpty());
        QCOMPARE(p.genehmigungText, text);
    }

    void kundeDialog()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        // 40 units on 34 places: the dialog offers the free places.
        const int a = w.auftrag(WareId::Bier, 40, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        // The assignment itself accepts 40 units. The limit is applied only when the dialog is
        // filled, which lowers the quantity to the 34 free places.
        QCOMPARE(pl.zuweisen(a, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(true, v));
        QCOMPARE(v.menge, 34);
        QCOMPARE(k.anzeige.mengeMax, 34);
        QVERIFY(k.anzeige.okAktiv);
        QCOMPARE(k.anzeige.von, QStringLiteral("Kunde in Hamburg"));
        QCOMPARE(k.anzeige.nach, QStringLiteral("Kunde in Kassel"));
        QCOMPARE(k.anzeige.ware, QStringLiteral("Bier"));
        // A load after the unload pushes the unload to a minute after the
        // load, whatever the loading takes; the plan keeps the load first.
        v.einladen = DispoWelt::at(1, 20);
        // The planned unload was 18:00, two hours before the new load time, so validate moves it
        // to 20:01 and writes the change back into v.
        k.validate(v);
        QCOMPARE(v.ausladen, DispoWelt::at(1, 20).addSecs(60));
        // The same minute after loading is the earliest unload time the dialog offers.
        QCOMPARE(k.anzeige.ausladenMin, DispoWelt::at(1, 20).addSecs(60));
        // Stops are looked up by consignment, because changed times can reorder the list and make
        // a remembered index wrong.
        const int l = p.findStation(k.sendungId, TourStation::Einladen);
        const int u = p.findStation(k.sendungId, TourStation::Ausladen);
        QVERIFY(l < u);
        QCOMPARE(p.stationen[u].geplant, DispoWelt::at(1, 20).addSecs(60));
        // A later unload time stays as the player set it.
        v.ausladen = DispoWelt::at(2, 9);
        // 09:00 on the following day lies after the earliest time allowed, so validate passes it
        // on to the draft unchanged.
        k.validate(v);
        QCOMPARE(p.stationen[p.findStation(k.sendungId, TourStation::Ausladen)].geplant, DispoWelt::at(2, 9));
        // More than the limit is corrected down.
        v.menge = 99;
        k.validate(v);
        // The correction is made in the caller's values, so the input field can show the quantity
        // that really applies.
        QCOMPARE(v.menge, 34);
    }

    void kundeDialogWithoutPlaces()
    {
        DispoWelt w;
        // A road train with ten places and no cooling, set before the Planung picks it up.
        w.gespannId = w.neuesGespann(10, 0);
        Planung pl(w);
        Tourplanung &p = pl.p;
        // Fills all ten places from 06:00 to 20:00, which covers the whole time the second order
        // would be on board.
        const int full = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 6), DispoWelt::at(1, 20));
        QCOMPARE(pl.zuweisen(full, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k(p, DispoEintrag::Kunde);
        DispoEintrag::Werte v;
        QVERIFY(k.fill(true, v));
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        const int b = w.auftrag(WareId::Bier, 5, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 9), DispoWelt::at(1, 19));
        // Accepted in spite of the full truck: free places are not among the reasons to refuse an
        // assignment.
        QCOMPARE(pl.zuweisen(b, Tourplanung::Zuweisen), Tourplanung::Keine);
        DispoEintrag k2(p, DispoEintrag::Kunde);
        QVERIFY(k2.fill(true, v));
        // With no place free the quantity stays at 1 instead of 0, and OK is switched off to mark
        // the plan as impossible.
        QCOMPARE(v.menge, 1);
        QCOMPARE(k2.anzeige.mengeMax, 1);
        QVERIFY(!k2.anzeige.okAktiv);
        // ok checks for itself and does not depend on the button being disabled.
        QCOMPARE(k2.ok(v), DispoEintrag::Ungueltig);
    }

    void lagerDialog()
    {
        DispoWelt w;
        Filiale f2;
        f2.id = 77;
        f2.stadt = Stadt::Hannover;
        f2.kapazitaet = 8;
        w.g().filialen.filialen.insert(f2.id, f2);
        // A copy with the same capacity of 8; only id and city differ.
        Filiale f3 = f2;
        f3.id = 78;
        f3.stadt = Stadt::Hamburg;
        w.g().filialen.filialen.insert(f3.id, f3);
        Planung pl(w);
        Tourplanung &p = pl.p;
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Koeln, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        // Moves the goods from the customer in Cologne into the Hamburg branch, so that Hamburg
        // has to be missing from the list of destinations.
        w.g().auftragsverwaltung.sendungen[a].standort = Stadt::Hamburg;
        w.g().auftragsverwaltung.sendungen[a].standortArt = Standortart::Filiale;
        QCOMPARE(pl.zuweisen(a, Tourplanung::Lagern), Tourplanung::Keine);
        DispoEintrag l(p, DispoEintrag::Lager);
        DispoEintrag::Werte v;
        QVERIFY(l.fill(true, v));
        // By name, without the branch it lies in.
        QCOMPARE(l.anzeige.liste.size(), 2);
        QCOMPARE(l.anzeige.liste[0].first, QStringLiteral("Berlin"));
        QCOMPARE(l.anzeige.liste[1].first, QStringLiteral("Hannover"));
        // The first entry of the list is preselected.
        QCOMPARE(v.lagerStadt, int(Stadt::Berlin));
        v.lagerStadt = Stadt::Hannover;
        l.validate(v);
        // 10 units do not fit the Hanover branch with its capacity of 8, so the quantity is marked
        // red.
        QVERIFY(l.anzeige.mengeRot);
        const int u = p.findStation(l.sendungId, TourStation::Ausladen);
        // validate has already moved the unload stop of the draft to the branch chosen in the
        // dialog.
        QCOMPARE(p.stationen[u].stadtId, int(Stadt::Hannover));
        QCOMPARE(p.stationen[u].ort, int(Standortart::Filiale));
        v.menge = 8;
        l.validate(v);
        // A load that fills the branch exactly, 8 of 8, is not marked.
        QVERIFY(!l.anzeige.mengeRot);
        QCOMPARE(l.ok(v), DispoEintrag::Gespeichert);
        int geplant = -1;
        for (const Sendung &s : w.g().auftragsverwaltung.sendungen)
            if (s.status == Sendungsstatus::Zugewiesen)
                geplant = s.nummer;
        // After the commit the consignment's own destination is the branch, no longer the
        // customer. The loop above picks the assigned part, since the 2 units not taken stay
        // behind as an open consignment.
        QCOMPARE(w.g().auftragsverwaltung.sendungen[geplant].zielArt, int(Standortart::Filiale));
        QCOMPARE(w.g().auftragsverwaltung.sendungen[geplant].ziel, int(Stadt::Hannover));
    }

    void charterDialog()
    {
        DispoWelt w;
        Planung pl(w);
        Tourplanung &p = pl.p;
        Fuhrpark &fp = w.g().fuhrpark;
        // Three cases: a rail ticket with 6 units free, a ship ticket for the same goods with none
        // left, and a flight for other goods that must not be offered.
        CharterTicket t1 = ticket(CharterTicket::Bahn, Stadt::Hamburg, Stadt::Muenchen, DispoWelt::at(2, 14), WareId::Bier, 6);
        CharterTicket t2 = ticket(CharterTicket::Schiff, Stadt::Koeln, Stadt::Muenchen, DispoWelt::at(3, 14), WareId::Bier, 0);
        CharterTicket t3 = ticket(CharterTicket::Flug, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(3, 14), WareId::Kaese, 50);
        const int id1 = fp.addTicket(t1), id2 = fp.addTicket(t2);
        fp.addTicket(t3);
        const int a = w.auftrag(WareId::Bier, 10, Stadt::Hamburg, Stadt::Kassel, DispoWelt::at(1, 8), DispoWelt::at(1, 18));
        QCOMPARE(pl.zuweisen(a, Tourplanung::Charter), Tourplanung::Keine);
        DispoEintrag c(p, DispoEintrag::Charter);
        DispoEintrag::Werte v;
        QVERIFY(c.fill(true, v));
        // Only tickets of the goods, sorted by their text.
        QCOMPARE(c.anzeige.liste.size(), 2);
        QCOMPARE(c.anzeige.liste[0].second, id1);
        QVERIFY(c.anzeige.liste[0].first.startsWith(QString::asprintf("Ticket %06d - Bahn Hamburg - München", id1)));
        QCOMPARE(v.ticket, id1);
        // The quantity is limited by the ticket: 10 units to send, 6 free.
        QCOMPARE(v.menge, 6);
        const int u = p.findStation(c.sendungId, TourStation::Ausladen);
        // The unload is planned so that it ends half an hour before the train leaves: 6 units at
        // 180 seconds are 18 minutes, plus 30, so 48 minutes before 14:00 gives 13:12.
        QCOMPARE(p.stationen[u].geplant, DispoWelt::at(2, 14).addSecs(-(6 * 180 + 1800)));
        QCOMPARE(p.stationen[u].ort, int(Standortart::Bahnhof));
        // The load cannot move after the unload.
        v.einladen = DispoWelt::at(4, 0);
        c.validate(v);
        // Loading takes another 18 minutes and must be over when unloading starts. The latest load
        // time is therefore 66 minutes before departure, 12:54, and the later value entered is
        // pulled back to it.
        QCOMPARE(v.einladen, DispoWelt::at(2, 14).addSecs(-(2 * 6 * 180 + 1800)));
        // A full ticket: exactly 1 and refused.
        v.ticket = id2;
        c.validate(v);
        QCOMPARE(c.anzeige.mengeMax, 1);
        QVERIFY(!c.anzeige.okAktiv);
        // The unload place follows the kind of ticket: a ship ticket moves the stop from the
        // station to the port, even though the ticket cannot be booked.
        QCOMPARE(p.stationen[p.findStation(c.sendungId, TourStation::Ausladen)].ort, int(Standortart::Hafen));
        QCOMPARE(c.ok(v), DispoEintrag::Ungueltig);
        // The refused booking must not push the free quantity below zero.
        QCOMPARE(fp.tickets[id2].menge, 0);
        v.ticket = id1;
        v.menge = 6;
        c.validate(v);
        QVERIFY(c.anzeige.okAktiv);
        {
            // After the commit the fleet's tickets are listed, one line each.
            DebugLog::Capture log;
            // The capture has to exist before this call, because the lines are written during the
            // commit. The block ends the capture again right after the check.
            QCOMPARE(c.ok(v), DispoEintrag::Gespeichert);
            const QStringList zeilen = log.lines();
            const int kopf = zeilen.indexOf(QStringLiteral("Tickets bei DispoCharterForm::onOkButtonClicked()"));
            QVERIFY(kopf != -1);
            QStringList erwartet;
            for (int id : fp.tickets.keys())
                erwartet << QStringLiteral("Ticket %1").arg(id);
            // The lines follow the heading directly and in the key order of the ticket map, so a
            // slice of the same length can be compared as a whole.
            QCOMPARE(zeilen.mid(kopf + 1, erwartet.size()), erwartet);
        }
        QCOMPARE(fp.tickets[id1].menge, 0);
        // Re-booking the same consignment onto its ticket gives the earlier
        // reservation back first; the ticket is never overbooked.
        p.stationIndex = 0;
        DispoEintrag c2(p, DispoEintrag::Charter);
        QVERIFY(c2.fill(false, v));
        QCOMPARE(v.ticket, id1);
        // The ticket itself shows 0 free, but the 6 units booked by this very pair count as
        // available while it is edited: 0 + 6 = 6.
        QCOMPARE(c2.anzeige.mengeMax, 6);
        v.menge = 4;
        QCOMPARE(c2.ok(v), DispoEintrag::Gespeichert);
        // The old booking of 6 is returned and 4 are taken: 0 + 6 - 4 = 2.
        QCOMPARE(fp.tickets[id1].menge, 2);
        // Delivering it directly instead gives the reservation back.
        p.stationIndex = 0;
        DispoEintrag k(p, DispoEintrag::Kunde);
        // Opens the charter pair in the customer dialog, which turns it into a direct delivery on
        // OK.
        QVERIFY(k.fill(false, v));
        QCOMPARE(k.ok(v), DispoEintrag::Gespeichert);
        // The 4 units still booked go back as well: 2 + 4 = 6, the quantity the ticket began with.
        QCOMPARE(fp.tickets[id1].menge, 6);
    }
};

VELKOR_TEST_MAIN(TestTourplanung)
#include "tst_tourplanung.moc"
