// The fleet manager: vehicles registered with plates and branch counts,
// road trains formed and dissolved, crew attached and released with their
// refusals, residual values, dispatch copies, tickets, permits and due
// inspections.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/debuglog.h"

#include <QSignalSpy>

namespace {

// Checks the fleet manager one operation at a time on a fresh game from fleetGame(), with no time
// running except where a test calls an update itself. The helpers register vehicles and staff, the
// tests then often write a road train's status, stops or crew directly to reach the state they
// need, call one operation, and look at both ends of the link it should have changed or left
// alone. Signal spies show which refusal was reported. The database is filled once for all tests,
// whereas the global game pointer is cleared after each of them.
Lkw fahrzeug(int kategorie, int ausstattung, int stellplaetze)
{
    // Only categories 0 and 1 get a type from the store; others, such as the 5 used further down,
    // carry -1.
    Lkw l = testLkw(kategorie, kategorie == 0 ? 11 : (kategorie == 1 ? 12 : -1));
    l.ausstattung = ausstattung;
    l.stellplaetze = stellplaetze;
    return l;
}

// Buys a vehicle the dealer's way: plate, vehicle, road train for a driving one.
int kaufe(Game &g, int kategorie, int ausstattung = 0, int stellplaetze = 0)
{
    Lkw l = fahrzeug(kategorie, ausstattung, stellplaetze);
    // Fetching a plate uses up a number, so it is done once per vehicle.
    l.kennzeichen = g.fuhrpark.makeKennzeichen();
    const int id = g.fuhrpark.addLkw(l);
    // A trailer stays without a road train until setAnhaenger() or addGespann() takes it; its
    // gespannId is therefore not usable straight after buying.
    if (LkwKategorie::istZugfahrzeug(kategorie)) {
        Gespann gs;
        g.fuhrpark.addGespann(gs, id, -1);
    }
    return id;
}

// A bare active employee under the caller's id, with no branch, name or salary. The tests use
// profession 0 for drivers and 1 for dispatchers.
int mitarbeiter(Game &g, int id, int beruf)
{
    Mitarbeiter m;
    m.id = id;
    m.beruf = beruf;
    m.status = Mitarbeiter::Aktiv;
    g.personal.mitarbeiter.insert(id, m);
    return id;
}

} // namespace

class TestFuhrpark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // The game ends with the test that made it, so the global pointer must not outlive it.
    void cleanup() { Game::setInstance(nullptr); }

    void platesAndBranchCounts()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int haupt = g->filialen.hauptfilialeId;
        // The count is compared relative to this value, so the test does not depend on what the
        // fixture already registered.
        const int vorher = g->filialen.filialen[haupt].fahrzeuge;
        QSignalSpy kosten(&f, &Fuhrpark::signalKostenChanged);
        const int z = kaufe(*g, 0);
        QCOMPARE(z, 0);
        QCOMPARE(f.lkws[z].kennzeichen, QStringLiteral("KS-JA 0001"));
        QCOMPARE(f.lkws[z].filialeId, haupt);
        QCOMPARE(g->filialen.filialen[haupt].fahrzeuge, vorher + 1);
        // Plate, vehicle and road train are registered in turn, yet the costs are announced only
        // once.
        QCOMPARE(kosten.count(), 1);
        for (int i = 0; i < 8; ++i)
            kaufe(*g, 1);
        // Nine vehicles hold 0001 to 0009. This call itself takes 0010, which is why the next one,
        // after the sale, gives 0011 and not 0010 again.
        QCOMPARE(f.makeKennzeichen(), QStringLiteral("KS-JA 0010"));
        // Selling does not give numbers back.
        QCOMPARE(f.removeLkw(3), 1);
        QCOMPARE(g->filialen.filialen[haupt].fahrzeuge, vorher + 8);
        QCOMPARE(f.makeKennzeichen(), QStringLiteral("KS-JA 0011"));
        // An unknown id removes nothing and leaves the counts alone.
        QCOMPARE(f.removeLkw(3), 0);
        QCOMPARE(f.removeLkw(-1), 0);
        QCOMPARE(g->filialen.filialen[haupt].fahrzeuge, vorher + 8);
        // Ids 0 to 8 were given out, and neither the sale nor the failed removals turn the counter
        // back.
        QCOMPARE(f.naechsteLkwId, 9);
    }

    // Initials go in, plate letters come out. Four pairs are replaced by other letters, and the
    // last row shows a pair that passes through unchanged.
    void plateLetters_data()
    {
        QTest::addColumn<QString>("erster");
        QTest::addColumn<QString>("zweiter");
        QTest::addColumn<QString>("buchstaben");
        QTest::newRow("Sven Schulz") << "S" << "S" << "EY";
        QTest::newRow("Kai Zander") << "K" << "Z" << "AU";
        QTest::newRow("Nina Sommer") << "N" << "S" << "KO";
        QTest::newRow("Sandra Albers") << "S" << "A" << "CU";
        QTest::newRow("Anna Schmidt") << "A" << "S" << "AS";
    }
    void plateLetters()
    {
        QFETCH(QString, erster);
        QFETCH(QString, zweiter);
        QFETCH(QString, buchstaben);
        QCOMPARE(fixKennzeichenBuchstaben(erster, zweiter), buchstaben);
    }

    // Trailers are enough for the trophy, so the count is of vehicles and not of road trains.
    // Checking after four as well pins the threshold to exactly five.
    void fifthVehicleTrophy()
    {
        auto g = fleetGame();
        for (int i = 0; i < 4; ++i)
            kaufe(*g, 1);
        QVERIFY(!g->praemien.hasLkwPraemie(0));
        kaufe(*g, 1);
        QVERIFY(g->praemien.hasLkwPraemie(0));
    }

    // The value falls in steps by age, down to nothing at seven years.
    void residualValue_data()
    {
        QTest::addColumn<int>("alter");
        QTest::addColumn<int>("preis");
        QTest::addColumn<int>("restwert");
        QTest::newRow("new") << 0 << 100000 << 100000;
        QTest::newRow("1 year") << 1 << 100000 << 75000;
        QTest::newRow("3 years") << 3 << 100000 << 50000;
        QTest::newRow("4 years") << 4 << 100000 << 40000;
        QTest::newRow("5 years") << 5 << 100000 << 25000;
        QTest::newRow("6 years") << 6 << 100000 << 15000;
        QTest::newRow("7 years") << 7 << 100000 << 0;
        // 585 is 65 percent of 900: the part below a full hundred is cut off before the rate is
        // applied. Applied to 999 directly, the rate would give 649.
        QTest::newRow("whole euros only") << 2 << 999 << 585;
    }
    void residualValue()
    {
        QFETCH(int, alter);
        QFETCH(int, preis);
        QFETCH(int, restwert);
        QCOMPARE(computeRestwert(alter, preis), restwert);
    }

    // A train follows its vehicles' equipment; dissolving frees the trailer.
    void formAndDissolve()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        QSignalSpy added(&f, &Fuhrpark::signalGespannAdded);
        QSignalSpy removed(&f, &Fuhrpark::signalGespannRemoved);
        // Equipment is a set of bits. With bit 4 present, all ten spaces of this vehicle count as
        // refrigerated.
        const int v = kaufe(*g, 5, 4, 10);
        const int gv = f.lkws[v].gespannId;
        QCOMPARE(added.count(), 1);
        QCOMPARE(f.gespanne[gv].tempo, 100);
        QCOMPARE(f.gespanne[gv].kuehlStellplaetze, 10);
        // A new road train starts with -1 here, not with 0.
        QCOMPARE(f.gespanne[gv].kmInKante, -1.0f);

        const int z = kaufe(*g, 0, 1, 2);
        const int a = kaufe(*g, 1, 4 | 2, 33);
        const int gid = f.lkws[z].gespannId;
        QCOMPARE(f.gespanne[gid].tempo, 80);
        QVERIFY(f.gespanne[gid].isOhneAuflieger());
        // Attaching has to set the link on both sides, the vehicle's gespannId and the train's
        // anhaengerId, and recalculate the train's equipment and spaces.
        f.setAnhaenger(gid, a);
        const Gespann &gs = f.gespanne[gid];
        QCOMPARE(f.lkws[a].gespannId, gid);
        QCOMPARE(gs.anhaengerId, a);
        // Equipment is joined bit by bit: 1 from the tractor and 4 | 2 from the trailer make 7.
        QCOMPARE(gs.ausstattung, 7);
        QCOMPARE(gs.stellplaetze, 35);
        // Spaces add up to 2 + 33 = 35, but only those of the vehicle with bit 4 are refrigerated,
        // so the tractor's two are left out.
        QCOMPARE(gs.kuehlStellplaetze, 33);
        QVERIFY(!gs.isOhneAuflieger());

        f.removeAnhaenger(gid);
        QCOMPARE(f.lkws[a].gespannId, -1);
        QCOMPARE(f.gespanne[gid].anhaengerId, -1);
        // The totals fall back to the tractor's own values, so nothing of the trailer lingers in
        // the train.
        QCOMPARE(f.gespanne[gid].ausstattung, 1);
        QCOMPARE(f.gespanne[gid].stellplaetze, 2);

        // A train formed with its trailer at once; removing it frees the trailer only.
        Gespann neu;
        // -1 stands for no driving vehicle. The new id is written back into the object passed in,
        // as the next line checks.
        const int g2 = f.addGespann(neu, -1, a);
        QCOMPARE(neu.id, g2);
        QCOMPARE(f.gespanne[g2].stellplaetze, 33);
        f.removeGespann(g2);
        QVERIFY(!f.gespanne.contains(g2));
        // Removing the train only cuts the link; the trailer remains in the fleet and can be
        // attached again.
        QCOMPARE(f.lkws[a].gespannId, -1);
        // Still one signal in total: taking the trailer off earlier did not report a removed
        // train.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), g2);
        QCOMPARE(f.naechsteGespannId, g2 + 1);
    }

    // The rows fix which reason is reported when several apply. A dispatcher is named only if no
    // stops are planned, and then even under way. With stops planned, a train under way reports
    // that, and one at the branch reports the tour plan.
    void trailerRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("disponent");
        QTest::addColumn<bool>("stopps");
        QTest::addColumn<QString>("signal");
        QTest::newRow("at branch, stops planned") << 0 << false << true << "tourplan";
        QTest::newRow("under way, no stops") << 2 << false << false << "unterwegs";
        QTest::newRow("under way, stops") << 3 << false << true << "unterwegs";
        QTest::newRow("dispatcher, stops") << 0 << true << true << "tourplan";
        QTest::newRow("dispatcher, no stops") << 0 << true << false << "disponent";
        QTest::newRow("dispatcher under way, no stops") << 2 << true << false << "disponent";
        // An empty signal name means that the trailer may be taken off.
        QTest::newRow("free") << 0 << false << false << "";
    }
    void trailerRefusals()
    {
        QFETCH(int, status);
        QFETCH(bool, disponent);
        QFETCH(bool, stopps);
        QFETCH(QString, signal);
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int z = kaufe(*g, 0);
        const int a = kaufe(*g, 1);
        const int gid = f.lkws[z].gespannId;
        // The trailer is attached while the train is still free; the state that blocks its removal
        // is written afterwards.
        f.setAnhaenger(gid, a);
        Gespann &gs = f.gespanne[gid];
        gs.status = status;
        gs.disponentId = disponent ? 7 : -1;
        if (stopps)
            gs.tourStationen.append(TourStation());
        QSignalSpy tp(&f, &Fuhrpark::signalGespannTourplan);
        QSignalSpy uw(&f, &Fuhrpark::signalGespannUnterwegs);
        QSignalSpy dp(&f, &Fuhrpark::signalGespannDisponent);
        f.removeAnhaenger(gid);
        // Checking all three spies ensures that a refusal gives one reason and not several, and
        // that a permitted removal gives none.
        QCOMPARE(tp.count(), signal == QLatin1String("tourplan") ? 1 : 0);
        QCOMPARE(uw.count(), signal == QLatin1String("unterwegs") ? 1 : 0);
        QCOMPARE(dp.count(), signal == QLatin1String("disponent") ? 1 : 0);
        // A refusal must leave both sides of the link as they were; a half-released trailer would
        // belong to a train that no longer knows it.
        QCOMPARE(f.gespanne[gid].anhaengerId, signal.isEmpty() ? -1 : a);
        QCOMPARE(f.lkws[a].gespannId, signal.isEmpty() ? -1 : gid);
    }

    // Driver and train point at each other through fahrerId and zugewiesen, so both are checked
    // after attaching, after the refused release and after the real one.
    void driverAttachRelease()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int gid = f.lkws[kaufe(*g, 0)].gespannId;
        const int m = mitarbeiter(*g, 900, 0);
        f.setFahrer(gid, m);
        QCOMPARE(f.gespanne[gid].fahrerId, m);
        QCOMPARE(g->personal.mitarbeiter[m].zugewiesen, gid);

        QSignalSpy unterwegs(&f, &Fuhrpark::signalFahrerUnterwegs);
        f.gespanne[gid].status = GespannStatus::Tour;
        // Refused under way: the signal is sent and the driver stays on the train.
        f.removeFahrer(gid);
        QCOMPARE(unterwegs.count(), 1);
        QCOMPARE(f.gespanne[gid].fahrerId, m);
        QCOMPARE(g->personal.mitarbeiter[m].zugewiesen, gid);

        f.gespanne[gid].status = GespannStatus::Filiale;
        f.removeFahrer(gid);
        // The count stays at one, so the successful release sent no further refusal.
        QCOMPARE(unterwegs.count(), 1);
        QCOMPARE(f.gespanne[gid].fahrerId, -1);
        QCOMPARE(g->personal.mitarbeiter[m].zugewiesen, -1);
    }

    void dispatcherAttachRelease_data()
    {
        QTest::addColumn<int>("mitgliedsbeitrag");     // -1: no membership
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("no membership") << -1 << true;
        QTest::newRow("middle tier") << 5000 << true;
        QTest::newRow("top tier") << 10000 << false;
    }
    void dispatcherAttachRelease()
    {
        QFETCH(int, mitgliedsbeitrag);
        QFETCH(bool, hinweis);
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        // The membership is a standing order at the business bank, and its amount decides the
        // tier; -1 as its id means there is none.
        if (mitgliedsbeitrag > 0)
            g->frachtboerse.mitgliedschaftId = g->geschaeftsbank.addDauerauftrag(
                QStringLiteral("Frachtbörse"), QStringLiteral("Mitgliedschaft"), mitgliedsbeitrag, 1);
        else
            g->frachtboerse.mitgliedschaftId = -1;
        const int gid = f.lkws[kaufe(*g, 0)].gespannId;
        const int d = mitarbeiter(*g, 901, 1);
        QSignalSpy zuweisen(&f, &Fuhrpark::signalDisponentZuweisen);
        // The dispatcher is attached in all three cases. The signal is only a notice for companies
        // below the top tier, not a refusal.
        f.setDisponent(gid, d);
        QCOMPARE(f.gespanne[gid].disponentId, d);
        QCOMPARE(zuweisen.count(), hinweis ? 1 : 0);
        // Released whatever the train is doing.
        f.gespanne[gid].status = GespannStatus::Tour;
        f.removeDisponent(gid);
        QCOMPARE(f.gespanne[gid].disponentId, -1);

        // Refused under way (no stops) and with stops planned.
        QSignalSpy uw(&f, &Fuhrpark::signalGespannUnterwegs);
        QSignalSpy tp(&f, &Fuhrpark::signalGespannTourplan);
        f.setDisponent(gid, d);
        QCOMPARE(uw.count(), 1);
        f.gespanne[gid].status = GespannStatus::Filiale;
        f.gespanne[gid].tourStationen.append(TourStation());
        f.setDisponent(gid, d);
        QCOMPARE(tp.count(), 1);
        // Neither refused attempt may leave the dispatcher behind.
        QCOMPARE(f.gespanne[gid].disponentId, -1);
    }

    void dispatchCopies()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int gid = f.lkws[kaufe(*g, 0)].gespannId;
        CharterTicket t;
        // Set on purpose to something other than booked: addTicket() has to reset the status,
        // whatever the caller passes in.
        t.status = CharterTicket::Angekommen;
        QCOMPARE(f.addTicket(t), 0);
        QCOMPARE(f.tickets[0].status, int(CharterTicket::Gebucht));
        f.addTicket(t);
        DebugLog::Capture cap;
        // The foreign entry 42 shows that copying replaces the target's contents and does not
        // merge into them.
        QMap<int, CharterTicket> kopie{{42, CharterTicket()}};
        f.copyTickets(kopie);
        QCOMPARE(kopie, f.tickets);
        QVERIFY(cap.lines().contains(QStringLiteral("2 Tickets kopiert.")));
        // Works on the copy; the fleet's ticket 1 gets the quantity when setTickets() writes the
        // whole map back.
        kopie[1].menge = 9;
        f.setTickets(kopie);
        QCOMPARE(f.tickets[1].menge, 9);
        // An empty map is a valid input and clears all tickets.
        f.setTickets({});
        QVERIFY(f.tickets.isEmpty());
        QVERIFY(cap.lines().contains(QStringLiteral("0 Tickets ueberschrieben.")));

        QList<TourStation> plan{TourStation(), TourStation()};
        plan[1].id = 5;
        f.setTourStationen(gid, plan);
        QList<TourStation> aus{TourStation()};
        f.copyTourStationen(gid, aus);
        QCOMPARE(aus, plan);
        // No train 77 exists. The target list is emptied rather than left with the previous plan,
        // and the lookup must not create a train by the way, as operator[] on the map would.
        f.copyTourStationen(77, aus);
        QVERIFY(aus.isEmpty());
        QVERIFY(!f.gespanne.contains(77));
        QVERIFY(cap.lines().contains(QStringLiteral("0 TourStationen kopiert.")));
    }

    void ticketsAndPermitsForConsignments()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        Kunde k;
        k.stadt = 200;
        g->kunden.kunden.append(k);
        Auftrag a;
        a.nummer = 4711;
        a.frachtdaten.ware = 39;
        // The order refers to its receiver by position in the customer list, so the customer has
        // to be appended first.
        a.frachtdaten.empfaenger = g->kunden.kunden.size() - 1;
        g->auftragsverwaltung.auftraege.insert(a.nummer, a);
        Sendung s;
        s.auftragNr = a.nummer;

        QVERIFY(!f.hasTicketFuerSendung(s));
        CharterTicket t;
        t.art = CharterTicket::Flug;
        t.ware = 39;
        t.menge = 5;
        t.nach = 101;
        f.addTicket(t);
        QVERIFY(!f.hasTicketFuerSendung(s));          // air ticket elsewhere
        // An air ticket counts only if it goes to the receiver's city, here 200.
        f.tickets[0].nach = 200;
        QVERIFY(f.hasTicketFuerSendung(s));
        f.tickets[0].menge = 0;
        QVERIFY(!f.hasTicketFuerSendung(s));           // nothing left
        // Back to city 101 with one unit left: the same destination that ruled out the air ticket
        // is no obstacle for rail.
        f.tickets[0].art = CharterTicket::Bahn;
        f.tickets[0].menge = 1;
        f.tickets[0].nach = 101;
        QVERIFY(f.hasTicketFuerSendung(s));            // rail, any destination

        const QDate heute = g->datum;
        Genehmigung p;
        p.ware = 39;
        p.gueltigVon = QDateTime(heute, QTime(10, 0), Qt::UTC);
        p.gueltigBis = QDateTime(heute, QTime(18, 0), Qt::UTC);
        QCOMPARE(f.addGenehmigung(p), 0);
        QCOMPARE(p.id, 0);
        // Both ends of the validity belong to it: 10:00 and 18:00 are covered, a minute before or
        // after is not.
        const struct { QTime zeit; bool gilt; } faelle[] = {
            {QTime(9, 59), false}, {QTime(10, 0), true}, {QTime(18, 0), true}, {QTime(18, 1), false}};
        for (const auto &c : faelle) {
            g->uhrzeit = c.zeit;
            QCOMPARE(f.hasGenehmigung(s), c.gilt);
        }
        // Noon lies within the validity, so the refusal below can only come from the different
        // goods.
        g->uhrzeit = QTime(12, 0);
        f.genehmigungen[0].ware = 2;
        QVERIFY(!f.hasGenehmigung(s));
    }

    // A plane's consignment of an order already complete is delivered without
    // completing (and invoicing) the order a second time.
    void charterArrivalCompletesOnce_data()
    {
        QTest::addColumn<int>("offeneMenge");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("abschluesse");
        QTest::newRow("open order") << 2 << int(Auftragsstatus::Geplant) << 1;
        QTest::newRow("already complete") << 0 << int(Auftragsstatus::Abgeschlossen) << 0;
    }
    void charterArrivalCompletesOnce()
    {
        QFETCH(int, offeneMenge);
        QFETCH(int, status);
        QFETCH(int, abschluesse);
        auto g = fleetGame();
        // Sender and receiver are positions 0 and 1 in the customer list.
        QVERIFY(g->kunden.kunden.size() >= 2);
        Auftrag a;
        a.nummer = 9;
        a.status = status;
        a.offeneMenge = offeneMenge;
        a.frachtdaten.menge = 2;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.lieferDatum = g->datum;
        a.frachtdaten.lieferZeit = QTime(23, 0);
        g->auftragsverwaltung.auftraege.insert(9, a);
        CharterTicket t;
        t.art = CharterTicket::Flug;
        // Departure and arrival both lie in the past, so no clock has to run. The ticket still
        // moves on by only one state per call, which is why three calls are needed.
        t.abfahrt = g->currentDateTime().addSecs(-7200);
        t.ankunft = g->currentDateTime().addSecs(-60);
        const int tid = g->fuhrpark.addTicket(t);
        Sendung s;
        s.nummer = 3;
        s.auftragNr = 9;
        s.menge = 2;
        s.status = Sendungsstatus::Charter;
        s.charterTicket = tid;
        g->auftragsverwaltung.sendungen.insert(3, s);
        // Departure, arrival and hand-over: one call each.
        for (int i = 0; i < 3; ++i)
            g->fuhrpark.onUpdateTickets(15);
        // The consignment counts as delivered in both rows; only the number of completions
        // differs.
        QCOMPARE(g->auftragsverwaltung.sendungen[3].status, int(Sendungsstatus::Geliefert));
        QCOMPARE(g->fuhrpark.tickets[tid].status, int(CharterTicket::Erledigt));
        int n = 0;
        // Completion is counted by its log message, in which the order number 9 is padded to six
        // digits.
        for (const LogMessage &m : g->logMessages)
            n += m.text == QStringLiteral("Auftrag 000009 wurde abgeschlossen.") ? 1 : 0;
        QCOMPARE(n, abschluesse);
    }

    void inspectionsDue()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int z = kaufe(*g, 0);
        Lkw &l = f.lkws[z];
        // 364 days is not yet due and 365 is, so one day separates the two checks.
        l.huDatum = g->datum.addDays(-364);
        l.auDatum = g->datum.addDays(-365);
        QVERIFY(!f.isHUFaellig(z));
        QVERIFY(f.isAUFaellig(z));
        // Due at 50000 km since the last inspection: 149999 - 100000 = 49999 is one short, and
        // 150000 reaches it.
        l.kilometerstand = 149999;
        l.inspektionKm = 100000;
        QVERIFY(!f.isInspektionFaellig(z));
        l.kilometerstand = 150000;
        QVERIFY(f.isInspektionFaellig(z));
        // An unknown vehicle is simply not due, and asking about it must not add an empty one to
        // the fleet.
        QVERIFY(!f.isHUFaellig(99));
        QVERIFY(!f.lkws.contains(99));
    }
};

VELKOR_TEST_MAIN(TestFuhrpark)
#include "tst_fuhrpark.moc"
