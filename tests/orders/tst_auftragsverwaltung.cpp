/*
 * Takes orders through their whole life: numbering, splitting, delivery, billing, storage,
 * statistics, purging and saving. An order holds the quantity still open and its consignments
 * carry parts of it; unloading at the receiver lowers the open quantity until the order completes,
 * while unloading at a branch or charter place leaves the part to travel on. The tests work on the
 * manager inside a fresh Game, set the clock by hand and call the hour, day, week and month
 * handlers themselves. Random draws come from a script, which has to be set before the call that
 * completes an order.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "core/game.h"
#include "orders/auftragsverwaltung.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"

#include <QSignalSpy>
#include <limits>

using namespace OrdersFixture;

// Qt Test runs init() and cleanup() around each test function and each data row, so order numbers
// start at 1 again and no counter carries over from one row to the next.
class TestAuftragsverwaltung : public QObject
{
    Q_OBJECT

private:
    // g owns the game, and av points to a member of it, so av is usable only between init() and
    // cleanup().
    Game *g = nullptr;
    Auftragsverwaltung *av = nullptr;

    static Kunde kunde(int land, int stadt, int gewerbe)
    {
        Kunde k;
        k.land = land;
        k.stadt = stadt;
        k.gewerbetyp = gewerbe;
        k.firma = 1;
        k.rechtsform = 1;
        // Both are copied from the entry of the trade, so the database has to be filled before a
        // customer is made; for an unknown trade value() would quietly give a default entry.
        k.ankauf = Datenbank::gewerbetyp.value(gewerbe).ankauf;
        k.verkauf = Datenbank::gewerbetyp.value(gewerbe).verkauf;
        return k;
    }

    // An order of `menge` pallets from customer 0 (Bremen) to customer 1
    // (München), delivery on 2026-03-12 from 10:00 for 30 minutes.
    Auftrag neuerAuftrag(int menge, int ware = Holz)
    {
        Auftrag a;
        a.datum = g->datum;
        a.preis = 100000;
        a.offeneMenge = menge;
        a.frachtdaten.ware = ware;
        a.frachtdaten.menge = menge;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = QDate(2026, 3, 10);
        a.frachtdaten.abholZeit = QTime(9, 0);
        a.frachtdaten.abholFenster = 60;
        a.frachtdaten.lieferDatum = QDate(2026, 3, 12);
        a.frachtdaten.lieferZeit = QTime(10, 0);
        a.frachtdaten.lieferFenster = 30;
        // addAuftrag() writes the new number into a, which is how the returned copy knows it.
        // Changes to that copy do not reach the stored order; tests that need this go through
        // av->auftraege.
        av->addAuftrag(a);
        return a;
    }

    // Only the two fields are assigned. Moving the date does not bring on a day, week or month
    // change, so a test that wants one calls the handler after this.
    void setNow(const QDate &d, const QTime &t)
    {
        g->datum = d;
        g->uhrzeit = t;
    }

    // Gives the stored record itself, so an assignment changes the manager's data. The [] of a Qt
    // map inserts a default record for a missing key, so checks for deleted consignments use
    // contains() instead.
    Sendung &sendung(int nr) { return av->sendungen[nr]; }

private slots:
    void init()
    {
        fillDatenbank();
        Datenbank::waren.insert(10005, WareInfo{ QStringLiteral("Exot"), false, false, false, false });
        g = new Game;
        // The constructor makes the new object the global instance; nothing here registers it by
        // hand.
        QCOMPARE(Game::instance(), g);
        av = &g->auftragsverwaltung;
        setNow(QDate(2026, 3, 1), QTime(8, 0));
        // The order matters, since orders name customers by position: 0 is in city 1, 1 in city 2
        // and 2 in city 3. The damaged blocks also count on exactly three customers.
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11) << kunde(2, 3, 0);
        WinRand::clearScript();
    }

    void cleanup()
    {
        WinRand::clearScript();
        delete g;
        g = nullptr;
    }

    void numberingAndFirstConsignment()
    {
        QSignalSpy neu(av, &Auftragsverwaltung::signalNeueSendung);
        QSignalSpy daten(av, &Auftragsverwaltung::signalDataChanged);
        Auftrag a = neuerAuftrag(12, Milch);
        QCOMPARE(a.nummer, 1);
        QCOMPARE(daten.count(), 1);
        a.frachtdaten.ausstattung = Sonderausstattung::Kuehlung;
        const int nr = av->createInitialSendung(a);
        // Consignments are numbered from 0, orders from 1.
        QCOMPARE(nr, 0);
        QCOMPARE(neu.count(), 1);
        QCOMPARE(neu.at(0).at(0).toInt(), 0);
        const Sendung s = av->sendungen.value(0);
        QCOMPARE(s.auftragNr, 1);
        QCOMPARE(s.menge, 12);
        QVERIFY(s.kuehlung);
        QCOMPARE(s.lkw, -1);
        // Place and target are city ids taken from the two customers, so customers 0 and 1 give 1
        // and 2 here.
        QCOMPARE(s.standort, 1);
        QCOMPARE(s.standortArt, int(Standortart::Kunde));
        QCOMPARE(s.ziel, 2);
        QCOMPARE(s.zielArt, int(Standortart::Kunde));
        QCOMPARE(s.charterTicket, -1);

        // Numbers are never reused.
        neuerAuftrag(5);
        av->deleteAuftrag(2);
        QVERIFY(!av->auftraege.contains(2));
        QCOMPARE(neuerAuftrag(5).nummer, 3);
        // Order 1 is the only one with a consignment, so an empty list shows that deleting an
        // order takes its consignments along.
        av->deleteAuftrag(1);
        QVERIFY(av->sendungen.isEmpty());
    }

    void splitDeliveryCompletesOnce()
    {
        Auftrag a = neuerAuftrag(20);
        const int erste = av->createInitialSendung(a);
        // Splits the 20 units into 12 and 8: the first consignment is shrunk and a copy of it
        // takes the rest. createSendung() gives the copy a number of its own, although the copied
        // one is still in it.
        sendung(erste).menge = 12;
        Sendung rest = av->sendungen.value(erste);
        rest.menge = 8;
        const int zweite = av->createSendung(rest);
        setNow(QDate(2026, 3, 12), QTime(10, 15));
        WinRand::setScript({ 1 });                  // no damage

        av->onSendungAusgeladen(erste);
        // 20 - 12 leaves 8 open. The delivered total stays at 0 because it grows by the whole
        // order on completion, not by each part.
        QCOMPARE(av->auftraege[1].offeneMenge, 8);
        QVERIFY(av->auftraege[1].status != Auftragsstatus::Abgeschlossen);
        QCOMPARE(sendung(erste).status, int(Sendungsstatus::Geliefert));
        QCOMPARE(av->gelieferteMenge, 0);

        DebugLog::Capture log;
        QSignalSpy daten(av, &Auftragsverwaltung::signalDataChanged);
        av->onSendungAusgeladen(zweite);
        // Completion also changes the customers, the message log and the accounts, yet listeners
        // are told just once.
        QCOMPARE(daten.count(), 1);
        const Auftrag &fertig = av->auftraege[1];
        QCOMPARE(fertig.status, int(Auftragsstatus::Abgeschlossen));
        QVERIFY(fertig.puenktlich);
        QCOMPARE(av->gelieferteMenge, 20);
        QCOMPARE(av->anzahlAuftraege, 1);
        QCOMPARE(av->wocheAuftraege, 1);
        QCOMPARE(g->kunden.kunden[0].abgeschlosseneAuftraege, 1);
        QCOMPARE(g->kunden.kunden[1].abgeschlosseneAuftraege, 1);
        QCOMPARE(g->kunden.kunden[0].letzterAuftrag, QDate(2026, 3, 12));
        QCOMPARE(g->logMessages.first().text, QStringLiteral("Auftrag 000001 wurde abgeschlossen."));
        QVERIFY(av->hasRechnung(1));
        QCOMPARE(g->rechnungswesen.rechnungen.first().auftrag, 1);
    }

    void punctuality_data()
    {
        QTest::addColumn<QTime>("ende");
        QTest::addColumn<bool>("puenktlich");
        QTest::addColumn<int>("ansehen");
        QTest::addColumn<int>("zufriedenheit");
        // 10:00 + 30 minutes + 20 units * 3 minutes = 11:30.
        QTest::newRow("at the deadline") << QTime(11, 30) << true << 51 << 52;
        QTest::newRow("a minute late") << QTime(11, 31) << false << 49 << 45;
    }

    void punctuality()
    {
        QFETCH(QTime, ende);
        QFETCH(bool, puenktlich);
        QFETCH(int, ansehen);
        QFETCH(int, zufriedenheit);
        neuerAuftrag(20);
        setNow(QDate(2026, 3, 12), ende);
        WinRand::setScript({ 17 });
        // The result is written into the order passed in, so this hands over the stored one and
        // not a copy.
        av->completeAuftrag(av->auftraege[1]);
        // 17 is a draw that misses, so no second number is needed for an amount. Nothing left in
        // the script proves that the draw was really made.
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(av->auftraege[1].puenktlich, puenktlich);
        QCOMPARE(av->auftraege[1].beschaedigt, 0);
        QCOMPARE(g->ansehen, ansehen);
        QCOMPARE(g->kunden.kunden[1].zufriedenheit, zufriedenheit);
        QCOMPARE(av->bonusZaehler, 1);
    }

    void damageBonusAndSpecialGoods()
    {
        // An hour before the delivery window opens still counts as punctual, which is the + 1 in
        // the sums below.
        setNow(QDate(2026, 3, 12), QTime(9, 0));
        neuerAuftrag(20);
        // The damage draw hits; 0 damaged units still cost 5 reputation.
        WinRand::setScript({ 0, 0 });
        av->completeAuftrag(av->auftraege[1]);
        QCOMPARE(av->auftraege[1].beschaedigt, 0);
        QCOMPARE(g->ansehen, 50 + 1 - 5);

        neuerAuftrag(20);
        // 30 hits just as 0 did, while 1 and 17 miss in the other tests. After a hit a second
        // number sets the amount, limited by the size of the order: a quarter of it is the most
        // that can be damaged, here 5 of 20.
        WinRand::setScript({ 30, 14 });            // 14 % (20 / 4 + 1) = 2
        av->completeAuftrag(av->auftraege[2]);
        QCOMPARE(av->auftraege[2].beschaedigt, 2);

        // The tenth completion brings the bonus; goods of 10000 and above cost 5.
        g->ansehen = 50;
        // With 9 counted, the next completion is the tenth and sets the counter back to 0.
        // Reputation then gets 1 for punctuality and 1 for the bonus, and loses 5 for goods 10005.
        av->bonusZaehler = 9;
        neuerAuftrag(20, 10005);
        WinRand::setScript({ 1 });
        av->completeAuftrag(av->auftraege[3]);
        QCOMPARE(av->bonusZaehler, 0);
        QCOMPARE(g->ansehen, 50 + 1 + 1 - 5);
    }

    void planningState_data()
    {
        QTest::addColumn<QVector<int>>("mengen");
        QTest::addColumn<QVector<int>>("stati");
        QTest::addColumn<int>("status");
        // In stati 0 is waiting, 1 assigned, 2 delivered and 3 on a charter. The result is 0 for
        // an unplanned order, 1 for a fully planned and 2 for a partly planned one; a delivered
        // part counts as planned.
        QTest::newRow("no consignment") << QVector<int>{} << QVector<int>{} << 0;
        QTest::newRow("all waiting") << QVector<int>{ 12, 8 } << QVector<int>{ 0, 0 } << 0;
        QTest::newRow("none waiting") << QVector<int>{ 12, 8 } << QVector<int>{ 1, 3 } << 1;
        QTest::newRow("delivered only") << QVector<int>{ 20 } << QVector<int>{ 2 } << 1;
        QTest::newRow("part waiting") << QVector<int>{ 12, 8 } << QVector<int>{ 1, 0 } << 2;
    }

    void planningState()
    {
        QFETCH(QVector<int>, mengen);
        QFETCH(QVector<int>, stati);
        QFETCH(int, status);
        Auftrag a = neuerAuftrag(20);
        for (int i = 0; i < mengen.size(); ++i) {
            Sendung s;
            s.auftragNr = a.nummer;
            s.menge = mengen[i];
            s.status = stati[i];
            s.standort = 1;
            s.ziel = 2;
            av->createSendung(s);
        }
        // Starting from 2, a result of 0 or 1 can only come from a fresh calculation out of the
        // consignments.
        av->auftraege[1].status = 2;
        av->updateAuftragStatus();
        QCOMPARE(av->auftraege[1].status, status);
        QVERIFY(isAuftragGeplant(1) == (status == 1 || status == 2));

        // A finished order must keep its status, although its consignments would give another one.
        av->auftraege[1].status = Auftragsstatus::Abgeschlossen;
        av->updateAuftragStatus();
        QCOMPARE(av->auftraege[1].status, int(Auftragsstatus::Abgeschlossen));
    }

    void cleanupMergesWaitingParts()
    {
        Auftrag a = neuerAuftrag(30);
        auto teil = [&](int menge, int standort, int art, int status, int ziel) {
            Sendung s;
            s.auftragNr = a.nummer;
            s.menge = menge;
            s.standort = standort;
            s.standortArt = art;
            s.status = status;
            s.ziel = ziel;
            return av->createSendung(s);
        };
        const int s0 = teil(0, 1, 0, 1, 2);         // empty: deleted whatever its status
        const int s1 = teil(5, 3, 1, 0, 2);
        const int s2 = teil(7, 3, 1, 0, 1);
        const int s3 = teil(9, 3, 1, 0, 3);
        const int s4 = teil(4, 3, 0, 0, 2);         // same city, other kind of place
        const int s5 = teil(5, 3, 1, 1, 2);         // on a road train
        // Parts of one order merge when they wait in the same city at the same kind of place,
        // whatever their targets. s1, s2 and s3 become 5 + 7 + 9 = 21 under the lowest number; s4
        // differs in the kind of place and s5 is not waiting, so both stay as they are.
        av->cleanupSendungen();
        QVERIFY(!av->sendungen.contains(s0));
        QVERIFY(!av->sendungen.contains(s2));
        QVERIFY(!av->sendungen.contains(s3));
        QCOMPARE(sendung(s1).menge, 21);
        QCOMPARE(sendung(s1).ziel, 2);
        QCOMPARE(sendung(s4).menge, 4);
        QCOMPARE(sendung(s5).menge, 5);
    }

    void storageCosts()
    {
        Auftrag a = neuerAuftrag(30);
        auto teil = [&](int menge, int art, int zielArt, int status) {
            Sendung s;
            s.auftragNr = a.nummer;
            s.menge = menge;
            s.standort = 3;
            s.standortArt = art;
            s.zielArt = zielArt;
            s.ziel = 3;
            s.status = status;
            av->createSendung(s);
        };
        // A night costs 300 per unit at a harbour, 700 at an airport and 500 at a station. It is
        // charged only for a waiting part whose target is that same kind of place, so the 3 units
        // bound for a customer are free.
        teil(2, Standortart::Hafen, Standortart::Hafen, 0);           // 600
        teil(3, Standortart::Hafen, Standortart::Kunde, 0);           // nothing
        teil(1, Standortart::Flughafen, Standortart::Flughafen, 0);   // 700
        teil(4, Standortart::Bahnhof, Standortart::Bahnhof, 0);       // 2000
        teil(5, Standortart::Bahnhof, Standortart::Bahnhof, 1);       // on a truck
        teil(5, Standortart::Filiale, Standortart::Filiale, 0);       // nothing
        av->onDayChanged();
        // 600 + 700 + 2000 = 3300. The sum grows with each day change and is billed only when the
        // month changes.
        QCOMPARE(av->lagerkosten, 3300);
        av->onDayChanged();
        QCOMPARE(av->lagerkosten, 6600);

        setNow(QDate(2026, 4, 1), QTime(0, 0));
        const int vorher = g->rechnungswesen.verbindlichkeiten.size();
        av->onMonthChanged();
        QCOMPARE(av->lagerkosten, 0);
        QCOMPARE(g->rechnungswesen.verbindlichkeiten.size(), vorher + 1);
        const Verbindlichkeit v = g->rechnungswesen.verbindlichkeiten.last();
        QCOMPARE(v.datum, QDate(2026, 4, 1));
        QCOMPARE(v.betrag, 6600);
        QCOMPARE(v.betreff, QStringLiteral("Lagerkosten"));
        QVERIFY(!v.bezahlt);
        // With nothing owed, a month change must not add an empty liability.
        av->onMonthChanged();
        QCOMPARE(g->rechnungswesen.verbindlichkeiten.size(), vorher + 1);
    }

    // Storage beyond the int range is held at the limit: it never wraps into
    // a negative sum that the month change would not bill.
    void storageCostsHeldAtLimit()
    {
        Auftrag a = neuerAuftrag(30);
        Sendung s;
        s.auftragNr = a.nummer;
        s.menge = 2000000;                 // 14 million EUR a night at the airport
        s.standort = 3;
        s.ziel = 3;
        s.standortArt = Standortart::Flughafen;
        s.zielArt = Standortart::Flughafen;
        av->createSendung(s);
        // 2000000 units * 700 = 1400000000, which still fits an int. The rate is returned as
        // qint64 so that larger quantities do not overflow before the limit is applied.
        QCOMPARE(Auftragsverwaltung::lagerkostenProNacht(s), qint64(1400000000));
        av->onDayChanged();
        QCOMPARE(av->lagerkosten, 1400000000);
        av->onDayChanged();
        // Two nights would be 2800000000, above the int maximum of 2147483647, so the sum stops
        // there.
        QCOMPARE(av->lagerkosten, std::numeric_limits<int>::max());

        setNow(QDate(2026, 4, 1), QTime(0, 0));
        const int vorher = g->rechnungswesen.verbindlichkeiten.size();
        av->onMonthChanged();
        QCOMPARE(g->rechnungswesen.verbindlichkeiten.size(), vorher + 1);
        QCOMPARE(g->rechnungswesen.verbindlichkeiten.last().betrag, std::numeric_limits<int>::max());
    }

    void weeklySeries()
    {
        for (int i = 0; i < 21; ++i) {
            setNow(QDate(2026, 1, 5).addDays(7 * i), QTime(0, 0));
            // The counters are filled again in each round because onWeekChanged() stores them as a
            // sample and then clears them.
            av->wocheAuftraege = i;
            av->wocheBahn = 1;
            av->wocheFlug = 2;
            av->wocheSchiff = 3;
            av->onWeekChanged();
        }
        QCOMPARE(av->statistik.size(), 20);
        // Of the 21 samples the oldest, with 0 orders, has been dropped, so the series runs from 1
        // to 20.
        QCOMPARE(av->statistik.first().abgeschlossen, 1);
        QCOMPARE(av->statistik.last().abgeschlossen, 20);
        // A sample is dated to the day before the change, the last day of the week it describes:
        // the last change is on Monday 2026-05-25 and its sample carries 2026-05-24.
        QCOMPARE(av->statistik.last().datum, QDate(2026, 1, 4).addDays(7 * 20));
        QCOMPARE(av->statistik.last().schiff, 3);
        QCOMPARE(av->wocheAuftraege, 0);
        QCOMPARE(av->wocheBahn, 0);
        QCOMPARE(av->wocheFlug, 0);
        QCOMPARE(av->wocheSchiff, 0);
    }

    void purgeCountsFromTheDayTakenOn()
    {
        const QDate monat(2027, 3, 1);
        // Makes a finished order taken on tageAlt days before the first of March 2027. Status and
        // date are set on the stored order, since neuerAuftrag() only returns a copy.
        auto fertig = [&](int tageAlt) {
            Auftrag a = neuerAuftrag(10);
            av->createInitialSendung(a);
            av->auftraege[a.nummer].status = Auftragsstatus::Abgeschlossen;
            av->auftraege[a.nummer].datum = monat.addDays(-tageAlt);
            return a.nummer;
        };
        // 365 days back is 2026-03-01 and stays; 366 days back is 2026-02-28 and goes.
        const int bleibt = fertig(365);
        const int weg = fertig(366);
        // Old enough to go, but the invoice entered below still refers to it, and that keeps it.
        const int offen = fertig(400);
        Rechnung r;
        r.nr = 99;
        r.auftrag = offen;
        g->rechnungswesen.rechnungen.insert(99, r);
        Auftrag laufend = neuerAuftrag(10);
        // Age alone is not enough: this order is the oldest but not finished, so it has to
        // survive.
        av->auftraege[laufend.nummer].datum = monat.addDays(-500);

        setNow(monat, QTime(0, 0));
        DebugLog::Capture log;
        QSignalSpy daten(av, &Auftragsverwaltung::signalDataChanged);
        av->purgeAuftraege();
        QVERIFY(av->auftraege.contains(bleibt));
        QVERIFY(!av->auftraege.contains(weg));
        QVERIFY(av->auftraege.contains(offen));
        QVERIFY(av->auftraege.contains(laufend.nummer));
        // A consignment left behind would belong to no order, and a saved block with such a
        // consignment is refused on loading.
        for (const Sendung &s : qAsConst(av->sendungen))
            QVERIFY(s.auftragNr != weg);
        QVERIFY(daten.count() >= 1);
        QVERIFY(log.contains(QStringLiteral("1 abgeschlossene Auftraege geloescht.")));

        log.clear();
        // The guard is in deleteAuftrag() itself, so a direct call is refused as well and leaves a
        // warning in the log.
        av->deleteAuftrag(offen);
        QVERIFY(av->auftraege.contains(offen));
        QVERIFY(log.contains(QStringLiteral("Achtung! Versuch Auftrag %1 zu loeschen, obwohl noch "
                                            "eine Rechnung existiert!")
                                 .arg(offen)));
    }

    void loadingAtTheSender()
    {
        Auftrag a = neuerAuftrag(10);
        const int s = av->createInitialSendung(a);
        // Pick-up window 09:00 to 10:00 on 2026-03-10.
        setNow(QDate(2026, 3, 10), QTime(9, 59));
        av->onSendungEingeladen(s);
        QCOMPARE(g->kunden.kunden[0].zufriedenheit, 51);
        setNow(QDate(2026, 3, 10), QTime(10, 0));
        // The end of the window no longer counts as in time here, unlike the delivery deadline,
        // which does: 09:59 gains a point and 10:00 loses one. Loading does not move the
        // consignment, so the same one can be reported twice.
        av->onSendungEingeladen(s);
        QCOMPARE(g->kunden.kunden[0].zufriedenheit, 50);
        // Loaded at a branch: the sender is not concerned.
        sendung(s).standortArt = Standortart::Filiale;
        QSignalSpy daten(av, &Auftragsverwaltung::signalDataChanged);
        av->onSendungEingeladen(s);
        QCOMPARE(g->kunden.kunden[0].zufriedenheit, 50);
        QCOMPARE(daten.count(), 1);
    }

    void unloadingAtABranch()
    {
        Auftrag a = neuerAuftrag(10);
        const int s = av->createInitialSendung(a);
        sendung(s).status = Sendungsstatus::Zugewiesen;
        sendung(s).lkw = 4;
        sendung(s).ziel = 3;
        sendung(s).zielArt = Standortart::Filiale;
        // Set up after the consignment is created, so the spy counts only the signal from
        // unloading, which announces the part as new because it has to be planned again.
        QSignalSpy neu(av, &Auftragsverwaltung::signalNeueSendung);
        av->onSendungAusgeladen(s);
        QCOMPARE(neu.count(), 1);
        QCOMPARE(sendung(s).status, int(Sendungsstatus::Wartet));
        QCOMPARE(sendung(s).lkw, -1);
        QCOMPARE(sendung(s).standort, 3);
        QCOMPARE(sendung(s).standortArt, int(Standortart::Filiale));
        // The branch was only a stop on the way. The target goes back to the receiver of the
        // order, customer 1 in city 2, and the road train is released.
        QCOMPARE(sendung(s).ziel, 2);
        QCOMPARE(sendung(s).zielArt, int(Standortart::Kunde));
    }

    void charterHandOver_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("verpasst");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("zielArt");
        QTest::addColumn<QString>("text");
        // art is the kind of place the goods are brought to: 2 airport, 3 harbour, 4 station.
        // Status 3 means they are on the charter, 0 that they wait again at that place.
        QTest::newRow("plane in time") << 2 << false << 3 << 0
            << "LKW  hat die Ware fuer Charterauftrag 000005 pünktlich abgeliefert.";
        QTest::newRow("ship in time") << 3 << false << 3 << 3
            << "LKW  hat die Ware fuer Charterauftrag 000005 pünktlich abgeliefert.";
        QTest::newRow("train in time") << 4 << false << 3 << 4
            << "LKW  hat die Ware fuer Charterauftrag 000005 pünktlich abgeliefert.";
        QTest::newRow("plane missed") << 2 << true << 0 << 0
            << "LKW  hat den Flug für Charterauftrag 000005 verpasst.";
        QTest::newRow("ship missed") << 3 << true << 0 << 3
            << "LKW  hat das Schiff für Charterauftrag 000005 verpasst.";
        QTest::newRow("train missed") << 4 << true << 0 << 0
            << "LKW  hat den Zug für Charterauftrag 000005 verpasst.";
    }

    void charterHandOver()
    {
        QFETCH(int, art);
        QFETCH(bool, verpasst);
        QFETCH(int, status);
        QFETCH(int, zielArt);
        QFETCH(QString, text);
        CharterTicket t;
        t.id = 5;
        t.von = 1;
        t.nach = 3;
        t.abfahrt = GameTime::make(QDate(2026, 3, 11), QTime(12, 0));
        g->fuhrpark.tickets.insert(5, t);
        // Unloading in the minute of departure is still in time; 12:01 misses it.
        setNow(QDate(2026, 3, 11), verpasst ? QTime(12, 1) : QTime(12, 0));

        Auftrag a = neuerAuftrag(10);
        const int s = av->createInitialSendung(a);
        sendung(s).status = Sendungsstatus::Zugewiesen;
        // The messages therefore have two spaces after LKW, where the plate would stand.
        sendung(s).lkw = 77;                        // no such road train: no plate
        sendung(s).ziel = 1;
        sendung(s).zielArt = art;
        sendung(s).charterTicket = 5;
        av->onSendungAusgeladen(s);

        const Sendung &x = sendung(s);
        QCOMPARE(x.status, status);
        QCOMPARE(x.lkw, -1);
        QCOMPARE(x.standort, 1);
        QCOMPARE(x.standortArt, art);
        // The ticket's destination becomes the target in both cases. Only a missed charter gives
        // up the ticket, which goes back to -1.
        QCOMPARE(x.ziel, 3);
        QCOMPARE(x.zielArt, zielArt);
        QCOMPARE(x.charterTicket, verpasst ? -1 : 5);
        QCOMPARE(g->logMessages.first().text, text);
        const int gezaehlt = av->anzahlFlug + av->anzahlSchiff + av->anzahlBahn;
        QCOMPARE(gezaehlt, verpasst ? 0 : 1);
        QCOMPARE(av->wocheFlug + av->wocheSchiff + av->wocheBahn, gezaehlt);
        // The sum above shows that one transport was counted; this shows that it went to the
        // counter of the right kind.
        QCOMPARE(art == 2 ? av->anzahlFlug : art == 3 ? av->anzahlSchiff : av->anzahlBahn, gezaehlt);
        // Handing goods over to a charter is not a delivery to the receiver, so the full 10 units
        // stay open.
        QCOMPARE(av->auftraege[1].offeneMenge, 10);
    }

    void unknownTargetKind()
    {
        Auftrag a = neuerAuftrag(10);
        const int s = av->createInitialSendung(a);
        sendung(s).zielArt = 9;
        // A copy of the whole record, so that a change to any compared field would be noticed, not
        // just to the target.
        const Sendung vorher = sendung(s);
        DebugLog::Capture log;
        QSignalSpy daten(av, &Auftragsverwaltung::signalDataChanged);
        av->onSendungAusgeladen(s);
        QCOMPARE(sendung(s), vorher);
        // Listeners are told even though the consignment was left alone.
        QCOMPARE(daten.count(), 1);
        QVERIFY(log.contains(QStringLiteral("Sendung %1: ungueltiger Standort!").arg(s)));
        // An unknown number changes nothing and does not crash.
        av->onSendungAusgeladen(4711);
        av->onSendungEingeladen(4711);
    }

    void trophies()
    {
        // The trophies are worked out from the running totals, so setting these is enough and no
        // orders have to be completed.
        av->anzahlAuftraege = 150;
        av->gelieferteMenge = 999;
        av->anzahlBahn = 10;
        av->anzahlSchiff = 9;
        av->anzahlFlug = 10;
        av->anzahlSondertransporte = 5;
        av->onHourChanged();
        QVERIFY(!g->praemien.hasLkwPraemie(13));
        QVERIFY(g->praemien.hasLkwPraemie(14));
        QVERIFY(!g->praemien.hasLkwPraemie(15));
        QVERIFY(!g->praemien.hasLkwPraemie(6));
        QVERIFY(g->praemien.hasLkwPraemie(16));
        QVERIFY(!g->praemien.hasLkwPraemie(17));
        QVERIFY(g->praemien.hasLkwPraemie(18));
        QVERIFY(g->praemien.hasLkwPraemie(12));
        // Only the delivered quantity changes before the second check. 100000 is enough for trophy
        // 8 but not for 7.
        av->gelieferteMenge = 100000;
        av->onHourChanged();
        QVERIFY(g->praemien.hasLkwPraemie(8));
        QVERIFY(!g->praemien.hasLkwPraemie(7));
    }

    void saveAndLoad()
    {
        Auftrag a = neuerAuftrag(20);
        const int s = av->createInitialSendung(a);
        sendung(s).menge = 12;
        Sendung rest = sendung(s);
        rest.menge = 8;
        rest.lkw = 3;
        rest.status = Sendungsstatus::Zugewiesen;
        av->createSendung(rest);
        neuerAuftrag(7);
        av->auftraege[2].status = Auftragsstatus::Abgeschlossen;
        av->auftraege[2].puenktlich = false;
        av->auftraege[2].anrufAnliegen = -1;
        av->lagerkosten = 900;
        av->anzahlSondertransporte = 2;
        av->wocheFlug = 1;
        // Turns the week's counters into the one sample that the block below holds, and clears
        // them.
        av->onWeekChanged();
        av->bonusZaehler = 4;
        DebugLog::Capture log;
        const QByteArray data = saveBlock(*av);
        QVERIFY(log.contains(QStringLiteral("Auftragsverwaltung: 2 Auftraege gespeichert.")));
        QVERIFY(log.contains(QStringLiteral("Auftragsverwaltung: 2 Sendungen gespeichert.")));
        QVERIFY(log.contains(QStringLiteral("Auftraege: 1 Statistiken gespeichert.")));
        // Fourteen counters, then three lists that each start with their length: two orders of 81
        // bytes, two consignments of 41 and one sample of 20, 332 bytes altogether.
        QCOMPARE(data.size(), 14 * 4 + 4 + 2 * 81 + 4 + 2 * 41 + 4 + 20);

        // A second manager outside the game takes the data, so nothing from av can make the
        // comparisons pass. The customers and goods still come from the running game and the
        // database.
        Auftragsverwaltung back;
        QCOMPARE(loadBlock(back, data), QDataStream::Ok);
        QVERIFY(log.contains(QStringLiteral("Auftrag 2 geladen.")));
        QVERIFY(log.contains(QStringLiteral("Auftragsverwaltung: 2 Sendungen geladen.")));
        QCOMPARE(back.auftraege, av->auftraege);
        QCOMPARE(back.sendungen, av->sendungen);
        QCOMPARE(back.statistik, av->statistik);
        // The next numbers are saved too, so a loaded game goes on counting and does not give a
        // number twice.
        QCOMPARE(back.naechsteAuftragNr, 3);
        QCOMPARE(back.naechsteSendungNr, 2);
        QCOMPARE(back.bonusZaehler, 4);
        QCOMPARE(back.lagerkosten, 900);
        QCOMPARE(back.anzahlSondertransporte, 2);
    }

    void damagedBlocks_data()
    {
        // An offset of -1 leaves the bytes unpatched, and cut is the number of bytes taken off the
        // end.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cut");
        // The offsets hold for one order, one consignment and one sample. The order starts at byte
        // 60 after the counters and its list length, the consignment at 145, and the sample length
        // stands at 186.
        const int auftrag0 = 14 * 4 + 4;
        const int sendung0 = auftrag0 + 81 + 4;
        QTest::newRow("truncated") << -1 << 0 << 10;
        QTest::newRow("counters only") << -1 << 0 << 81 + 4 + 41 + 4 + 4;
        QTest::newRow("huge order count") << auftrag0 - 4 << 1000000 << 0;
        QTest::newRow("negative counter") << 4 << -3 << 0;
        // After one order the next number is 2, so an order numbered 5 cannot have been given out.
        QTest::newRow("order number beyond counter") << auftrag0 << 5 << 0;
        QTest::newRow("order status 4") << auftrag0 + 4 << 4 << 0;
        // The freight begins 37 bytes into an order with the goods; the sender follows three ints
        // later, and 3 is the first position past the three customers.
        QTest::newRow("unknown goods") << auftrag0 + 37 << 4444 << 0;
        QTest::newRow("unknown sender") << auftrag0 + 37 + 12 << 3 << 0;
        QTest::newRow("huge consignment count") << sendung0 - 4 << 1000000 << 0;
        QTest::newRow("consignment of no order") << sendung0 + 8 << 9 << 0;
        QTest::newRow("consignment status 7") << sendung0 + 4 << 7 << 0;
        QTest::newRow("unknown city") << sendung0 + 21 << 555 << 0;
        // The kinds of place run from 0 to 4, so 5 is the first one that does not exist.
        QTest::newRow("place kind 5") << sendung0 + 25 << 5 << 0;
        QTest::newRow("huge sample count") << sendung0 + 41 << 1000000 << 0;
    }

    void damagedBlocks()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, cut);
        Auftrag a = neuerAuftrag(20);
        av->createInitialSendung(a);
        // Adds the weekly sample that the last list needs for its offset to be right.
        av->onWeekChanged();
        QByteArray data = saveBlock(*av);
        if (offset >= 0)
            data = patchInt(data, offset, value);
        data.chop(cut);
        Auftragsverwaltung back;
        // Each row damages one thing in a block that is otherwise complete, and loading has to
        // report it through the stream status instead of taking the data over.
        QVERIFY(loadBlock(back, data) != QDataStream::Ok);
    }
};

VELKOR_TEST_MAIN(TestAuftragsverwaltung)
#include "tst_auftragsverwaltung.moc"
