// The fleet's money and calendar: the four fixed costs following the
// vehicles, the monthly contract and insurance runs with notices, the
// insurer's notice, the trophies, the weekly diesel price and series, the
// daily workshop and the charter legs' steps.

#include "fleetfixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "fleet/gespannstatus.h"
#include "platform/winrand.h"

namespace {

// Goes through addLkw like a real purchase, so the fleet's own bookkeeping runs, and returns the
// id under which the vehicle sits in lkws. Each vehicle draws its own plate, which the letter and
// tyre checks compare against.
int kaufe(Game &g, int kategorie, int schadstoffklasse = 1)
{
    Lkw l = testLkw(kategorie, kategorie == 0 ? 11 : -1);
    l.kennzeichen = g.fuhrpark.makeKennzeichen();
    // The certificate test passes 0 for a Euro 4 tractor; the default 1 counts as Euro 5.
    l.schadstoffklasse = schadstoffklasse;
    return g.fuhrpark.addLkw(l, g.filialen.hauptfilialeId);
}

// Reads the stored figure without recalculating it, so a test can also see that a figure has not
// been refreshed yet.
int fix(const Game &g, int art)
{
    return g.rechnungswesen.fixkosten.at(art);
}

// Sum of the business account's bookings with that text.
qint64 gebucht(const Game &g, const QString &text)
{
    // The total covers the whole game so far and counts only the debit side under an exactly equal
    // text. A caller that wants one month's charge takes the difference before and after the run.
    qint64 s = 0;
    for (const Umsatz &u : g.geschaeftsbank.umsaetze)
        if (u.text == text)
            s += u.soll;
    return s;
}

// Writes the employee straight into the staff under an id chosen by the caller, without any hiring
// step. Profession 3 is what the workshop test relies on for repairs, and the status decides
// whether the person works.
int mechaniker(Game &g, int id, int status = Mitarbeiter::Aktiv)
{
    Mitarbeiter m;
    m.id = id;
    m.beruf = 3;
    m.status = status;
    m.filiale = g.filialen.hauptfilialeId;
    m.nachname = 11;
    g.personal.mitarbeiter.insert(id, m);
    return id;
}

} // namespace

// Every test builds its own game with fleetGame(), so the order of the tests does not matter. What
// they share is the filled data store, the scripted random numbers and the global game instance.
class TestFuhrparkKosten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // Qt Test runs this after every test function and data row, even when a failed check has
    // returned early. Without it a leftover script or the instance pointer to a finished test's
    // game would reach the next test.
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    // Buying recomputes all four, each financed vehicle with its instalment,
    // and the business bank's own credit category leaves the truck credits
    // out; the day slot leaves the figures as they stand.
    void fixedCostsFollowTheVehicles()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int kredit = g->geschaeftsbank.addKredit(QStringLiteral("Bank"), QStringLiteral("LKW Kredit"), 24, 5.0, 120000);
        const int kredit2 = g->geschaeftsbank.addKredit(QStringLiteral("Bank"), QStringLiteral("LKW Kredit"), 24, 5.0, 60000);
        const int leasing = g->geschaeftsbank.addDauerauftrag(QStringLiteral("Leasing"), QStringLiteral("Leasing"), 80000, 1);
        const int a = kaufe(*g, 0);
        // These fields are written directly into the stored vehicle, so no recalculation is
        // triggered. That is why the figures stay 0 until the second purchase below.
        f.lkws[a].kreditId = kredit;
        f.lkws[a].leasingId = leasing;
        f.lkws[a].beitrag = 9000;
        f.lkws[a].wartungsKosten = 33000;
        f.lkws[a].wartungsvertrag = true;
        QCOMPARE(fix(*g, Fixkostenart::LkwKredite), 0);     // nothing told yet
        f.onDayChanged();
        QCOMPARE(fix(*g, Fixkostenart::LkwKredite), 0);
        QCOMPARE(fix(*g, Fixkostenart::LkwLeasingkosten), 0);

        Lkw zweiter = testLkw(1);
        zweiter.kreditId = kredit2;
        zweiter.leasingId = 4711;                            // no such standing order
        zweiter.beitrag = 0;
        // A negative amount must not reduce the total: the category is expected at 33000, not
        // 32995.
        zweiter.wartungsKosten = -5;
        // Adding the second vehicle sums over both, so the first one's late values appear too:
        // 120000 + 60000 = 180000 for the credits, and 80000 + nothing for the unknown order 4711
        // in leasing.
        f.addLkw(zweiter);
        QCOMPARE(fix(*g, Fixkostenart::LkwKredite), 180000);
        QCOMPARE(fix(*g, Fixkostenart::LkwLeasingkosten), 80000);
        QCOMPARE(fix(*g, Fixkostenart::LkwVersicherungen), 9000);
        QCOMPARE(fix(*g, Fixkostenart::LkwWartungskosten), 33000);
        // Looking up a missing standing order must not create it, as operator[] on a Qt map would.
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(4711));

        g->geschaeftsbank.onMonthChanged();
        QCOMPARE(fix(*g, Fixkostenart::Kredite), 0);

        // Selling: the dealer calls the sums after removing the vehicle.
        f.removeLkw(a);
        // removeLkw is followed by all four sums because the caller has to ask for them; the
        // expected figures then hold only what the second vehicle still costs.
        f.sumRatenKosten();
        f.sumLeasingKosten();
        f.sumVersicherungsKosten();
        f.sumWartungsKosten();
        QCOMPARE(fix(*g, Fixkostenart::LkwKredite), 60000);    // still financing the trailer
        QCOMPARE(fix(*g, Fixkostenart::LkwLeasingkosten), 0);
        QCOMPARE(fix(*g, Fixkostenart::LkwVersicherungen), 0);
        QCOMPARE(fix(*g, Fixkostenart::LkwWartungskosten), 0);

        // The last instalments are paid at the month run: the truck credit
        // leaves both credit categories at once, and no other credit is hidden.
        g->geschaeftsbank.kredite[kredit].restlaufzeit = 1;
        g->geschaeftsbank.kredite[kredit2].restlaufzeit = 1;
        // An ordinary credit as a counter-check: 50000 must remain in the general category while
        // the truck credits vanish from it.
        g->geschaeftsbank.addKredit(QStringLiteral("Bank"), QStringLiteral("Kreditrate"), 12, 5.0, 50000);
        f.onMonthChanged();
        // The bank runs after the fleet, so the figures checked below are the ones left once the
        // paid-off credits are gone.
        g->geschaeftsbank.onMonthChanged();
        QVERIFY(!g->geschaeftsbank.kredite.contains(kredit2));
        QCOMPARE(fix(*g, Fixkostenart::LkwKredite), 0);
        QCOMPARE(fix(*g, Fixkostenart::Kredite), 50000);
    }

    // Notice given (counter 3): charged twice more, ended on the third first.
    void contractNotice()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int a = kaufe(*g, 0);
        const int b = kaufe(*g, 3);
        for (int id : {a, b}) {
            f.lkws[id].wartungsvertrag = true;
            f.lkws[id].wartungsKosten = 33000;
        }
        // Only the first vehicle has notice given. Its counter allows two more charges, so the
        // runs book 33000 + 33000 = 66000 twice, then 33000 for the other vehicle alone.
        f.lkws[a].wartungRestmonate = 3;
        const QString text = QStringLiteral("Wartungsverträge");
        const QList<int> erwartet = {66000, 66000, 33000, 33000};
        for (int monat = 0; monat < erwartet.size(); ++monat) {
            const qint64 vorher = gebucht(*g, text);
            f.onMonthChanged();
            QCOMPARE(gebucht(*g, text) - vorher, qint64(erwartet.at(monat)));
            QCOMPARE(fix(*g, Fixkostenart::LkwWartungskosten), erwartet.at(monat));
        }
        QVERIFY(!f.lkws[a].wartungsvertrag);
        QCOMPARE(f.lkws[a].wartungsKosten, 0);
        // An ended contract leaves the counter at -1, not at 0.
        QCOMPARE(f.lkws[a].wartungRestmonate, -1);

        // The last contract ends: category 0, no booking.
        f.lkws[b].wartungRestmonate = 1;
        const int buchungen = g->geschaeftsbank.umsaetze.size();
        f.onMonthChanged();
        QCOMPARE(fix(*g, Fixkostenart::LkwWartungskosten), 0);
        QCOMPARE(g->geschaeftsbank.umsaetze.size(), buchungen);
    }

    // Insurance with notice, and the insurer's own notice: the letter on one
    // first, the premium once more on the next, then the insurance ends.
    void insuranceRunsAndInsurerNotice()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int a = kaufe(*g, 0);
        const int b = kaufe(*g, 3);
        for (int id : {a, b}) {
            // 0 is a valid insurer here; -1 means uninsured, as the check after the second run
            // shows.
            f.lkws[id].versicherung = 0;
            f.lkws[id].deckung = 1;
            f.lkws[id].beitrag = 10000;
        }
        f.lkws[a].wartungsvertrag = true;
        f.lkws[a].wartungsKosten = 20000;
        // At 21 the next month run sends the insurer's letter and sets the counter to 999, which
        // marks the notice as given.
        f.lkws[b].kuendigungsZaehler = 21;
        f.sumVersicherungsKosten();
        // Created after the setup, so it counts only signals from the month runs: none for the
        // letter, one when the insurance ends.
        QSignalSpy daten(&f, &Fuhrpark::signalLkwDataChanged);
        const QString text = QStringLiteral("Beiträge Fahrzeugversicherung");

        f.onMonthChanged();
        QCOMPARE(gebucht(*g, text), qint64(20000));
        QCOMPARE(gebucht(*g, QStringLiteral("Wartungsverträge")), qint64(20000));   // two bookings
        QCOMPARE(g->ablage.versicherungskuendigungen.size(), 1);
        QCOMPARE(g->ablage.versicherungskuendigungen.first().kennzeichen, f.lkws[b].kennzeichen);
        QCOMPARE(f.lkws[b].kuendigungsZaehler, 999);
        QCOMPARE(daten.count(), 0);

        // Both premiums are booked once more, 20000 + 20000 = 40000 in all, before the second
        // vehicle loses its cover. The fixed cost already shows the 10000 that remain, and no
        // second letter is written.
        f.onMonthChanged();
        QCOMPARE(gebucht(*g, text), qint64(40000));
        QCOMPARE(f.lkws[b].versicherung, -1);
        QCOMPARE(f.lkws[b].beitrag, 0);
        QCOMPARE(f.lkws[b].kuendigungsZaehler, 0);
        QCOMPARE(fix(*g, Fixkostenart::LkwVersicherungen), 10000);
        QCOMPARE(daten.count(), 1);
        QCOMPARE(g->ablage.versicherungskuendigungen.size(), 1);

        // The player's own notice works the other way round: at 1 the insurance ends before the
        // charge, so nothing more is booked.
        f.lkws[a].versicherungRestmonate = 1;
        const qint64 vorher = gebucht(*g, text);
        f.onMonthChanged();
        QCOMPARE(gebucht(*g, text), vorher);
        QCOMPARE(fix(*g, Fixkostenart::LkwVersicherungen), 0);
    }

    // More than 25 road trains, every tractor Euro 5; one Euro 4 anywhere stops it.
    void environmentalCertificate_data()
    {
        QTest::addColumn<int>("gespanne");
        // Index of the one Euro 4 tractor, -1 for none. The rows place it first and last so that a
        // check skipping either end of the fleet would fail.
        QTest::addColumn<int>("euro4An");
        QTest::addColumn<bool>("verliehen");
        QTest::newRow("25 trains") << 25 << -1 << false;
        QTest::newRow("26 trains") << 26 << -1 << true;
        QTest::newRow("first Euro 4") << 26 << 0 << false;
        QTest::newRow("last Euro 4") << 26 << 25 << false;
    }
    void environmentalCertificate()
    {
        QFETCH(int, gespanne);
        QFETCH(int, euro4An);
        QFETCH(bool, verliehen);
        auto g = fleetGame();
        for (int i = 0; i < gespanne; ++i)
            kaufe(*g, 0, i == euro4An ? 0 : 1);
        // Makes sure each purchase really formed a road train of its own; otherwise the limit of
        // 25 would not be tested.
        QCOMPARE(g->fuhrpark.gespanne.size(), gespanne);
        g->fuhrpark.onMonthChanged();
        QCOMPARE(g->praemien.hasAuszeichnung(6), verliehen);
    }

    // The trophies are checked in the day slot against the company's total kilometres. A jump from
    // 9999 to 100000 grants 3 and 4 on the same day, and the limits of 4 and 5 are met at the
    // latest at exactly 100000 and 1000000.
    void kilometreTrophies()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        f.firmenKm = 9999;
        f.onDayChanged();
        QVERIFY(!g->praemien.hasLkwPraemie(3));
        f.firmenKm = 100000;
        f.onDayChanged();
        QVERIFY(g->praemien.hasLkwPraemie(3));
        QVERIFY(g->praemien.hasLkwPraemie(4));
        QVERIFY(!g->praemien.hasLkwPraemie(5));
        f.firmenKm = 1000000;
        f.onDayChanged();
        QVERIFY(g->praemien.hasLkwPraemie(5));
    }

    // The mail tray's week slot runs the fleet's weekly step and sends the new
    // price; after 21 weeks every series holds the 20 newest samples.
    void weeklyStep()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        kaufe(*g, 0);
        // Fixes the draw for the price, so that 127 can be expected exactly; the later weeks are
        // only checked against the range 120 to 130.
        WinRand::setScript({7});
        f.kmWoche = 812;
        f.reparaturkostenWoche = 170000;
        g->ablage.onWeekChanged();
        QCOMPARE(f.dieselpreis, 127);
        // Samples carry the date of the day before the step, the last day of the week they
        // describe.
        const QDate sonntag = g->datum.addDays(-1);
        QCOMPARE(f.dieselpreisStatistik.last(), (Statistikwert{sonntag, 127}));
        QCOMPARE(f.gespannStatistik.last(), (Statistikwert{sonntag, 1}));
        QCOMPARE(f.kmStatistik.last(), (Statistikwert{sonntag, 812}));
        QCOMPARE(f.reparaturStatistik.last(), (Statistikwert{sonntag, 170000}));
        // The weekly counters start again at 0 only after their values have gone into the series.
        QCOMPARE(f.kmWoche, 0);
        QCOMPARE(f.reparaturkostenWoche, 0);
        QCOMPARE(g->ablage.tankstellenBriefe.last().preis, 127);

        for (int w = 1; w <= 20; ++w) {
            g->datum = g->datum.addDays(7);
            f.kmWoche = w;
            // Together with the first step this makes 21 samples. The oldest, 812 km, drops out,
            // so the series runs from 1 to 20.
            f.updateWochenstatistik();
            QVERIFY(f.dieselpreis >= 120 && f.dieselpreis <= 130);
        }
        for (const QList<Statistikwert> *l : {&f.dieselpreisStatistik, &f.gespannStatistik, &f.kmStatistik,
                                              &f.reparaturStatistik})
            QCOMPARE(l->size(), 20);
        QCOMPARE(f.kmStatistik.first().wert, 1);
        QCOMPARE(f.kmStatistik.last().wert, 20);
    }

    // Tyres every 50000 km at home, the mechanics repair the first worn
    // vehicles by id, one each; vehicles under way stay out.
    void workshop()
    {
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        const int verteiler = kaufe(*g, 5);
        const int a = kaufe(*g, 0);
        const int b = kaufe(*g, 0);
        const int c = kaufe(*g, 0);
        const int unterwegs = kaufe(*g, 0);
        // One kilometre past the limit since the last tyres at 0, so a set is due. Its wear of 50
        // is not repaired although it has the lowest id.
        f.lkws[verteiler].kilometerstand = 50001;
        f.lkws[verteiler].verschleiss = 50.0f;
        f.lkws[a].verschleiss = 60.0f;
        f.lkws[b].verschleiss = 70.0f;
        f.lkws[c].verschleiss = 80.0f;
        f.lkws[unterwegs].verschleiss = 90.0f;
        f.lkws[unterwegs].kilometerstand = 90000;
        // Being under way is a state of the road train, not of the vehicle. Despite 90000 km and
        // the highest wear it gets neither tyres nor a repair.
        f.gespanne[f.lkws[unterwegs].gespannId].status = GespannStatus::Tour;
        mechaniker(*g, 500);
        mechaniker(*g, 501);
        // On leave, so only two repairs a day are possible; if this one counted, the third tractor
        // would already be repaired on the first day.
        mechaniker(*g, 502, Mitarbeiter::Urlaub);
        const int buchungen = g->geschaeftsbank.umsaetze.size();
        WinRand::setScript({9999});

        f.onDayChanged();
        QCOMPARE(g->geschaeftsbank.umsaetze.size(), buchungen + 1);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("1 Satz Reifen ") + f.lkws[verteiler].kennzeichen);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().soll, 84999);
        QCOMPARE(f.reparaturkostenWoche, 84999);
        QCOMPARE(f.lkws[verteiler].reifenKm, 50001);
        QCOMPARE(f.lkws[verteiler].verschleiss, 50.0f);
        // One repair takes off 25 points of wear: 60 becomes 35 and 70 becomes 45.
        QCOMPARE(f.lkws[a].verschleiss, 35.0f);
        QCOMPARE(f.lkws[b].verschleiss, 45.0f);
        QCOMPARE(f.lkws[c].verschleiss, 80.0f);
        QCOMPARE(f.lkws[unterwegs].verschleiss, 90.0f);
        QCOMPARE(f.lkws[unterwegs].reifenKm, 0);

        // The tyres were noted at 50001 km, so no second set is booked. The first tractor at 35 is
        // passed over, and a mechanic gets to the third: 80 - 25 = 55.
        f.onDayChanged();
        QCOMPARE(g->geschaeftsbank.umsaetze.size(), buchungen + 1);
        QCOMPARE(f.lkws[a].verschleiss, 35.0f);
        QCOMPARE(f.lkws[c].verschleiss, 55.0f);
    }

    // One status per call, each with its log line; a ticket arriving without
    // consignment stays arrived.
    void charterSteps_data()
    {
        QTest::addColumn<int>("art");
        // The two texts are the endings of the log lines for departure and arrival, which follow
        // the common ticket heading.
        QTest::addColumn<QString>("ab");
        QTest::addColumn<QString>("an");
        QTest::newRow("Flug") << int(CharterTicket::Flug) << ": Flugzeug ist abgeflogen." << ": Flugzeug ist gelandet.";
        QTest::newRow("Bahn") << int(CharterTicket::Bahn) << ": Zug ist abgefahren." << ": Zug ist angekommen.";
        QTest::newRow("Schiff") << int(CharterTicket::Schiff) << ": Schiff hat abgelegt." << ": Schiff ist angekommen.";
    }
    void charterSteps()
    {
        QFETCH(int, art);
        QFETCH(QString, ab);
        QFETCH(QString, an);
        auto g = fleetGame();
        Fuhrpark &f = g->fuhrpark;
        CharterTicket t;
        t.art = art;
        t.von = 100;
        t.nach = 101;
        // Departure is due at once, arrival an hour later, so the first call can only take the
        // ticket as far as under way.
        t.abfahrt = g->currentDateTime();
        t.ankunft = g->currentDateTime().addSecs(3600);
        // Fixes the ticket number that the log line shows padded to six digits.
        f.naechsteTicketId = 42;
        const int tid = f.addTicket(t);
        const QString kopf = QStringLiteral("Charter 000042 von Kassel nach Fulda");

        f.onUpdateTickets(0);
        QCOMPARE(f.tickets[tid].status, int(CharterTicket::Unterwegs));
        // The newest log line stands at the front of the list.
        QCOMPARE(g->logMessages.first().text, kopf + ab);
        f.onUpdateTickets(0);
        QCOMPARE(f.tickets[tid].status, int(CharterTicket::Unterwegs));

        g->uhrzeit = g->uhrzeit.addSecs(7200);
        f.onUpdateTickets(0);
        QCOMPARE(f.tickets[tid].status, int(CharterTicket::Angekommen));
        QCOMPARE(g->logMessages.first().text, kopf + an);
        const int zeilen = g->logMessages.size();
        // Repeated calls must neither finish the ticket nor log the arrival again.
        for (int i = 0; i < 3; ++i)
            f.onUpdateTickets(0);
        QCOMPARE(f.tickets[tid].status, int(CharterTicket::Angekommen));
        QCOMPARE(g->logMessages.size(), zeilen);

        Sendung s;
        s.nummer = 8;
        s.status = Sendungsstatus::Charter;
        s.charterTicket = tid;
        g->auftragsverwaltung.sendungen.insert(8, s);
        // Now that a consignment refers to the ticket, the next call completes it and releases the
        // consignment from it.
        f.onUpdateTickets(0);
        QCOMPARE(f.tickets[tid].status, int(CharterTicket::Erledigt));
        QCOMPARE(g->auftragsverwaltung.sendungen[8].charterTicket, -1);
    }
};

// The moc file included after this is needed because the Q_OBJECT class is defined in a source
// file; without it the class would lack its meta-object code and not link.
VELKOR_TEST_MAIN(TestFuhrparkKosten)
#include "tst_fuhrparkkosten.moc"
