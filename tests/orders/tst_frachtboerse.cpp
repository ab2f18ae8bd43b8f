/*
 * Checks the freight exchange inside a Game: drawing, pricing and expiry of offers, membership
 * tied to the number of dispatchers, trading between offers and orders, and the saved block. Every
 * test function and data row gets a new Game and path finder from init(), torn down in cleanup().
 * WinRand supplies the randomness, either from a seed where ranges are checked or from a script of
 * draws where exact results matter. The exchange works on the Game's customers, staff and bank and
 * on the registered path finder, so a test prepares these before it calls the exchange.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "company/mitarbeiter.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "orders/frachtboerse.h"
#include "platform/debuglog.h"
#include "routing/pathfinder.h"

#include <QSignalSpy>

using namespace OrdersFixture;

// QtTest finds the private slots through the meta-object and calls them as tests; a slot named
// X_data supplies the rows for slot X. The plain private members are helpers that it does not
// call.
class TestFrachtboerse : public QObject
{
    Q_OBJECT

private:
    Game *g = nullptr;
    // Points into *g, so it is not deleted on its own and is valid only between init() and
    // cleanup().
    Frachtboerse *fb = nullptr;
    // Owned here, although PathFinder also keeps it as its global instance; both must be changed
    // together.
    PathFinder *pf = nullptr;

    // Copies the goods lists of the trade type into the customer, because drawn offers need a
    // sender that sells and a receiver that buys. thinData() overwrites these lists to leave just
    // one kind of goods.
    static Kunde kunde(int land, int stadt, int gewerbe)
    {
        Kunde k;
        k.land = land;
        k.stadt = stadt;
        k.gewerbetyp = gewerbe;
        k.firma = 1;
        k.rechtsform = 1;
        k.ankauf = Datenbank::gewerbetyp.value(gewerbe).ankauf;
        k.verkauf = Datenbank::gewerbetyp.value(gewerbe).verkauf;
        return k;
    }

    // Connections between the three network cities, both directions.
    void network(const QString &eintraege)
    {
        // init() has already installed a finder, so a test that calls network() again replaces it.
        // The new one is registered only after its connections have loaded.
        delete pf;
        pf = new PathFinder(Datenbank::stadt, Datenbank::maut, QStringLiteral("/nonexistent"),
                            QString());
        QByteArray xml = "<?xml version=\"1.0\"?><connections>" + eintraege.toUtf8()
            + "</connections>";
        // QBuffer works on the byte array it is given, so xml has to outlive buf.
        QBuffer buf(&xml);
        buf.open(QIODevice::ReadOnly);
        QVERIFY(pf->loadConnections(&buf));
        PathFinder::setInstance(pf);
    }

    static QString alleVerbindungen()
    {
        // Yields six entries, one per direction. The length is 100 * (a + b), so 1-2 is 300, 1-3
        // is 400 and 2-3 is 500; the toll is 900 when city 3 is one of the ends and 0 between 1
        // and 2.
        QString s;
        const int ids[] = { 1, 2, 3 };
        for (int a : ids)
            for (int b : ids)
                if (a != b)
                    s += QStringLiteral("<connection from=\"%1\" to=\"%2\" length=\"%3\" toll=\"%4\"/>")
                             .arg(a)
                             .arg(b)
                             .arg(100 * (a + b))
                             .arg(a == 3 || b == 3 ? 900 : 0);
        return s;
    }

    // Inserting under an existing id replaces that employee. The default beruf 1 is the one
    // counted as dispatcher; membershipChecks() passes 0 for a driver.
    void dispatcher(int id, int status, int beruf = 1)
    {
        Mitarbeiter m;
        m.id = id;
        m.beruf = beruf;
        m.status = status;
        g->personal.mitarbeiter.insert(id, m);
    }

    // Builds an offer without putting it on the market. The price carries the id (offer 4 costs
    // 50004), which lets a test recognise it later. Sender 0 and receiver 1 refer to the customers
    // the test has to add itself.
    FrachtboerseAuftrag angebot(int id, const QDate &abholung)
    {
        FrachtboerseAuftrag a;
        a.id = id;
        a.anbieter = 1;
        a.datum = g->datum;
        a.uhrzeit = QTime(9, 15);
        a.preis = 50000 + id;
        a.frachtdaten.ware = Holz;
        a.frachtdaten.menge = 10;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = abholung;
        a.frachtdaten.abholZeit = QTime(8, 0);
        a.frachtdaten.lieferDatum = abholung.addDays(2);
        a.frachtdaten.lieferZeit = QTime(9, 0);
        return a;
    }

private slots:
    void init()
    {
        // The tables come first, since network() hands Datenbank::stadt and Datenbank::maut to the
        // path finder.
        fillDatenbank();
        g = new Game;
        fb = &g->frachtboerse;
        g->datum = QDate(2026, 3, 2);
        g->uhrzeit = QTime(8, 0);
        g->gruendungsDatum = g->datum;
        g->schwierigkeit = 0;
        network(alleVerbindungen());
        // A script left by an earlier test would otherwise feed its remaining draws into this one.
        WinRand::clearScript();
    }

    void cleanup()
    {
        WinRand::clearScript();
        // The global instance is cleared before the finder is deleted, so that it does not point
        // to freed memory.
        PathFinder::setInstance(nullptr);
        delete pf;
        pf = nullptr;
        delete g;
        g = nullptr;
    }

    void newGameMarket()
    {
        WinRand::srand(11);
        // Customers must exist before the market is filled, because an offer stores sender and
        // receiver as references into that list.
        g->kunden.createKunden();
        // The capture has to be in place before init() runs, or the start message would be missed.
        DebugLog::Capture log;
        fb->init();
        QVERIFY(log.contains(QStringLiteral("Frachtboerse wird initialisiert ...")));
        QCOMPARE(fb->auftraege.size(), 150);
        // Discarded attempts use up ids as well, so the next id may lie above the number of
        // offers.
        QVERIFY(fb->naechsteId >= 150);
        for (const FrachtboerseAuftrag &a : qAsConst(fb->auftraege)) {
            // The opening offers are dated one day before the game date of 2 March.
            QCOMPARE(a.datum, QDate(2026, 3, 1));
            // Times fall on quarter hours from 8:00 to 13:45, which is hour 8 plus 0 to 5 and
            // minute 0, 15, 30 or 45.
            QVERIFY(a.uhrzeit >= QTime(8, 0) && a.uhrzeit <= QTime(13, 45));
            QCOMPARE(a.uhrzeit.minute() % 15, 0);
            QCOMPARE(a.frei, 0);
            QVERIFY(Datenbank::frachtanbieter.contains(a.anbieter));
            const Kunde &von = g->kunden.getKunde(a.frachtdaten.sender);
            const Kunde &nach = g->kunden.getKunde(a.frachtdaten.empfaenger);
            QVERIFY(von.stadt != nach.stadt);
            // Cities and goods numbered 10000 or higher must not turn up here; the overseas case
            // in thinData() uses goods 10005.
            QVERIFY(von.stadt < 10000 && nach.stadt < 10000);
            QVERIFY(a.frachtdaten.ware < 10000);
            QVERIFY(a.preis > 0);
        }
    }

    void hourlyTopUp()
    {
        WinRand::srand(12);
        g->kunden.createKunden();
        fb->init();
        // Remembered to show that an hour with a full market of 150 draws no new offer and uses no
        // id, though it still emits the signal once.
        const int id = fb->naechsteId;
        QSignalSpy spy(fb, &Frachtboerse::signalDataChanged);
        fb->onHourChanged();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(fb->auftraege.size(), 150);
        QCOMPARE(fb->naechsteId, id);

        // keys() returns a copy, so removing offers while walking through it does not disturb the
        // loop.
        const QList<int> keys = fb->auftraege.keys();
        for (int i = 0; i < 3; ++i)
            fb->removeAuftrag(keys[i]);
        QCOMPARE(spy.count(), 1);                // removing emits nothing
        fb->onHourChanged();
        QCOMPARE(fb->auftraege.size(), 150);
        // The map is sorted by id and new offers continue the count, so the last key belongs to
        // the refill and carries today's date instead of the opening date.
        QVERIFY(fb->auftraege.lastKey() >= id);
        QCOMPARE(fb->auftraege.last().datum, g->datum);

        // Nothing happens while the game fast-forwards.
        fb->removeAuftrag(fb->auftraege.lastKey());
        // With vorspulen set, neither the hourly nor the daily handler may refill the gap just
        // made, so the size stays at 149.
        g->vorspulen = true;
        fb->onHourChanged();
        fb->onDayChanged();
        QCOMPARE(fb->auftraege.size(), 149);
    }

    void expiry()
    {
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
        // The three pick-up dates lie on both sides of the limit: today and three days ago are
        // expired, tomorrow is not. An offer is thus dropped on its pick-up day itself, which
        // makes two deletions.
        fb->auftraege.insert(0, angebot(0, g->datum));
        fb->auftraege.insert(1, angebot(1, g->datum.addDays(1)));
        fb->auftraege.insert(2, angebot(2, g->datum.addDays(-3)));
        DebugLog::Capture log;
        fb->deleteOldAuftraege();
        QCOMPARE(fb->auftraege.keys(), QList<int>{ 1 });
        QVERIFY(log.contains(QStringLiteral("2 alte Elemente aus der Frachtboerse geloescht.")));
    }

    void offerDrawOrder()
    {
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
        // Only the way from city 1 to city 2 exists. Both figures have fractions to show that they
        // are cut, not rounded: 250.7 counts as 250 and 1234.9 as 1234.
        network(QStringLiteral("<connection from=\"1\" to=\"2\" length=\"250.7\" toll=\"1234.9\"/>"));
        // The 21 values are used up strictly in this order, so an added, dropped or moved draw in
        // createAuftrag() breaks the test. Most are offsets from a lower bound: 3 and 2 give
        // minute 3 * 15 and hour 8 + 2, the rate is 200 + 50 and the surcharge 10 + 5 percent.
        WinRand::setScript({
            1,                  // provider 2
            3, 2,               // 10:45
            0,                  // sender: customer 0
            0, 0, 0, 0, 0,      // pick-up, its time and window, goods
            0,                  // receiver: customer 1
            0, 0, 0, 0, 0, 0,   // delivery date, time and window, quantity 5
            1, 1,               // no forklift, no crane
            50,                 // rate 250
            5,                  // surcharge 15 %
            2,                  // discount 2 %
        });
        QVERIFY(fb->createAuftrag(1, false));
        QCOMPARE(WinRand::scriptRemaining(), 0);
        const FrachtboerseAuftrag a = fb->auftraege.value(0);
        QCOMPARE(a.id, 0);
        QCOMPARE(fb->naechsteId, 1);
        QCOMPARE(a.anbieter, 2);
        QCOMPARE(a.datum, g->datum);
        QCOMPARE(a.uhrzeit, QTime(10, 45));
        QCOMPARE(a.frachtdaten.sender, 0);
        QCOMPARE(a.frachtdaten.empfaenger, 1);
        QCOMPARE(a.frachtdaten.abholDatum, g->datum.addDays(2));
        QCOMPARE(a.frachtdaten.menge, 5);
        // 250 km * 250 + 1234 = 63734; + 15 % = 73294; - 2 % = 71829.
        QCOMPARE(a.preis, 71829);
    }

    void prices_data()
    {
        QTest::addColumn<int>("km");
        QTest::addColumn<int>("maut");
        QTest::addColumn<int>("ausstattung");
        QTest::addColumn<bool>("gross");
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<QVector<int>>("draws");
        QTest::addColumn<int>("preis");
        // The first two rows differ only in the third draw, the discount: 62700 less 3 % (1881)
        // gives 60819.
        QTest::newRow("forklift and crane") << 100 << 0 << 3 << false << 0
                                            << QVector<int>{ 0, 0, 3 } << 60819;
        QTest::newRow("no discount") << 100 << 0 << 3 << false << 0 << QVector<int>{ 0, 0, 0 }
                                     << 62700;
        QTest::newRow("km 0") << 0 << 500 << 4 << false << 1 << QVector<int>{ 0, 0, 0 } << 3850;
        // The base is 100 km * 200 = 20000, plus 10 % = 22000. The 47000 for oversize comes on top
        // and gets no surcharge.
        QTest::newRow("oversize") << 100 << 0 << 0 << true << 0 << QVector<int>{ 0, 0, 0 }
                                  << 22000 + 47000;
        // 10 km * 200 = 2000; draw 20 means 30 % surcharge, giving 2600; less 7 % (182) leaves
        // 2418.
        QTest::newRow("hard discount") << 10 << 0 << 0 << false << 2 << QVector<int>{ 0, 20, 7 }
                                       << 2418;
    }

    void prices()
    {
        QFETCH(int, km);
        QFETCH(int, maut);
        QFETCH(int, ausstattung);
        QFETCH(bool, gross);
        QFETCH(int, schwierigkeit);
        QFETCH(QVector<int>, draws);
        QFETCH(int, preis);
        WinRand::setScript(draws);
        // 200 and 300 are the bounds of the rate per kilometre, and a first draw of 0 gives 200.
        // The function is static and gets all its inputs here, so it takes nothing from the Game.
        QCOMPARE(Frachtboerse::berechnePreis(km, maut, ausstattung, gross, schwierigkeit, 200, 300),
                 preis);
        // Three draws are taken in every row, even where the result is a discount of 0; skipping
        // one would shift the draws of whatever comes next.
        QCOMPARE(WinRand::scriptRemaining(), 0);
    }

    void thinData_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("no customers") << 0;
        QTest::newRow("one city") << 1;
        QTest::newRow("no connections") << 2;
        QTest::newRow("only overseas goods") << 3;
    }

    void thinData()
    {
        QFETCH(int, fall);
        if (fall == 1) {
            // Goods would match, but sender and receiver have to be in different cities.
            g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 1, 11) << kunde(1, 1, 11);
        } else if (fall == 2) {
            g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
            // An empty list replaces the full network from init(), so offers can be drawn but have
            // no route.
            network(QString());
        } else if (fall == 3) {
            Datenbank::waren.insert(10005, WareInfo{ QStringLiteral("Exot"), false, false, false, false });
            g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
            g->kunden.kunden[0].verkauf = { 10005 };
            g->kunden.kunden[1].ankauf = { 10005 };
            // Without this, customer 1 could still send its ordinary goods and the case would not
            // rest on goods 10005 alone.
            g->kunden.kunden[1].verkauf.clear();
        }
        WinRand::srand(5);
        DebugLog::Capture log;
        QSignalSpy spy(fb, &Frachtboerse::signalDataChanged);
        // Filling has to give up by itself instead of looping until 150 offers exist. It still
        // emits its signal once and logs both messages.
        fb->createAuftraege(true);
        QCOMPARE(fb->auftraege.size(), 0);
        QCOMPARE(spy.count(), 1);
        QVERIFY(log.contains(QStringLiteral("Frachtboerse: nur 0 Auftraege")));
        QVERIFY(log.contains(QStringLiteral("Neue Auftraege fuer die Frachtboerse erzeugt.")));
        if (fall >= 2)
            QVERIFY(fb->naechsteId > 0);   // discarded offers used their ids
        if (fall == 2)
            QVERIFY(log.contains(QStringLiteral("ohne Verbindung verworfen")));
    }

    void membership()
    {
        Bank &bank = g->geschaeftsbank;
        QVERIFY(!fb->istMitglied());
        QCOMPARE(fb->stufe(), -1);
        QVERIFY(fb->anlegenMitgliedschaft(1));
        QCOMPARE(bank.dauerauftraege.size(), 1);
        // The membership is nothing more than the id of a standing order at the bank; tier and fee
        // are read back through it.
        const Dauerauftrag d = bank.dauerauftraege.value(fb->mitgliedschaftId);
        QCOMPARE(d.empfaenger, QStringLiteral("Frachtbörse"));
        QCOMPARE(d.text, QStringLiteral("Mitgliedsbeitrag"));
        QCOMPARE(d.betrag, 5000);
        QCOMPARE(d.intervall, 1);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Frachtboerse], 5000);
        QCOMPARE(fb->stufe(), 1);
        QCOMPARE(bank.kontostand, 0);              // the bank's run debits it later

        // A second membership is refused, whatever the page offers.
        QVERIFY(!fb->anlegenMitgliedschaft(2));
        QCOMPARE(bank.dauerauftraege.size(), 1);

        QVERIFY(fb->kuendigenMitgliedschaft());
        // Cancelling has to undo all three traces: the standing order, the fixed costs and the
        // stored id. A second cancellation then finds nothing and returns false.
        QVERIFY(bank.dauerauftraege.isEmpty());
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Frachtboerse], 0);
        QCOMPARE(fb->mitgliedschaftId, -1);
        QVERIFY(!fb->kuendigenMitgliedschaft());
    }

    void membershipChecks_data()
    {
        QTest::addColumn<int>("aktive");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("erlaubt");
        // Each limit is tried on both sides: tier 0 takes one dispatcher, tier 1 five, and tier 2
        // takes the six that tier 1 refuses. Tiers outside 0 to 2 fail even without staff.
        QTest::newRow("tier 0, none") << 0 << 0 << true;
        QTest::newRow("tier 0, one") << 1 << 0 << true;
        QTest::newRow("tier 0, two") << 2 << 0 << false;
        QTest::newRow("tier 1, five") << 5 << 1 << true;
        QTest::newRow("tier 1, six") << 6 << 1 << false;
        QTest::newRow("tier 2, six") << 6 << 2 << true;
        QTest::newRow("tier 3") << 0 << 3 << false;
        QTest::newRow("tier -1") << 0 << -1 << false;
    }

    void membershipChecks()
    {
        QFETCH(int, aktive);
        QFETCH(int, stufe);
        QFETCH(bool, erlaubt);
        // Ids run from 0 to at most 5, so they do not collide with 50 and 51 below, which must
        // leave the count unchanged.
        for (int i = 0; i < aktive; ++i)
            dispatcher(i, Mitarbeiter::Aktiv);
        dispatcher(50, Mitarbeiter::Eingestellt);   // not started: never counted
        dispatcher(51, Mitarbeiter::Aktiv, 0);      // a driver
        QCOMPARE(Frachtboerse::anzahlDisponenten(true), aktive);
        QCOMPARE(fb->anlegenMitgliedschaft(stufe), erlaubt);
        QCOMPARE(fb->istMitglied(), erlaubt);
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), erlaubt ? 1 : 0);
    }

    void feeFollowsDispatchers()
    {
        QCOMPARE(fb->adjustMitgliedschaft(), 0);   // not a member
        QVERIFY(fb->anlegenMitgliedschaft(0));
        dispatcher(1, Mitarbeiter::Eingestellt);
        // The return value is the new fee, or 0 if nothing changed. An employee who has not
        // started does not raise it.
        QCOMPARE(fb->adjustMitgliedschaft(), 0);
        QCOMPARE(fb->mitgliedsbeitrag(), 1000);

        // Sick and holidaying dispatchers count just like active ones here.
        for (int i = 2; i <= 5; ++i)
            dispatcher(i, i == 2 ? Mitarbeiter::Krank : Mitarbeiter::Aktiv);
        g->personal.mitarbeiter[1].status = Mitarbeiter::Urlaub;
        // Five started dispatchers: one tier per run.
        QCOMPARE(fb->adjustMitgliedschaft(), 5000);
        QCOMPARE(fb->mitgliedsbeitrag(), 5000);
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), 1);
        // The fixed costs are replaced and not added up: 5000, not 1000 + 5000.
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Frachtboerse], 5000);
        // Five dispatchers may still take out tier 1, but the adjustment moves on once that limit
        // is reached, so the second run goes to tier 2. The third returns 0 because there is no
        // higher tier.
        QCOMPARE(fb->adjustMitgliedschaft(), 10000);
        QCOMPARE(fb->stufe(), 2);
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), 1);
        QCOMPARE(fb->adjustMitgliedschaft(), 0);
    }

    void buyingAndSelling()
    {
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
        fb->auftraege.insert(4, angebot(4, g->datum.addDays(3)));
        QCOMPARE(fb->kaufeAuftrag(4), -1);          // no membership
        QVERIFY(fb->auftraege.contains(4));
        QVERIFY(fb->anlegenMitgliedschaft(0));
        QCOMPARE(fb->kaufeAuftrag(99), -1);

        Auftragsverwaltung &av = g->auftragsverwaltung;
        const int nr = fb->kaufeAuftrag(4);
        QCOMPARE(nr, 1);
        QVERIFY(!fb->auftraege.contains(4));
        const Auftrag a = av.auftraege.value(nr);
        // QCOMPARE needs both sides to have the same type, hence the cast of the enum value.
        QCOMPARE(a.status, int(Auftragsstatus::Ungeplant));
        QCOMPARE(a.datum, g->datum);
        QCOMPARE(a.preis, 50004);
        QCOMPARE(a.offeneMenge, 10);
        QCOMPARE(a.versicherung, -1);
        QCOMPARE(a.anrufVerpasst, 0);
        QCOMPARE(a.anrufAnliegen, Auftrag::AnliegenBeiAnnahme);
        QVERIFY(a.puenktlich);
        QCOMPARE(a.frachtdaten, angebot(4, g->datum.addDays(3)).frachtdaten);
        QCOMPARE(av.sendungen.size(), 1);
        QCOMPARE(av.sendungen.first().auftragNr, nr);

        // Selling: only unplanned orders not yet due for pick-up, without invoice.
        QVERIFY(fb->kannAuftragVerkaufen(nr));
        // From here one condition at a time is broken and then restored, so each refusal has a
        // single cause: status, pick-up date, invoice, membership.
        av.auftraege[nr].status = Auftragsstatus::Geplant;
        QVERIFY(!fb->verkaufeAuftrag(nr));
        av.auftraege[nr].status = Auftragsstatus::Ungeplant;
        av.auftraege[nr].frachtdaten.abholDatum = g->datum;
        QVERIFY(!fb->verkaufeAuftrag(nr));
        av.auftraege[nr].frachtdaten.abholDatum = g->datum.addDays(1);
        Rechnung r;
        r.auftrag = nr;
        g->rechnungswesen.rechnungen.insert(1, r);
        QVERIFY(!fb->verkaufeAuftrag(nr));
        g->rechnungswesen.rechnungen.clear();
        QVERIFY(fb->kuendigenMitgliedschaft());
        QVERIFY(!fb->verkaufeAuftrag(nr));
        QVERIFY(fb->anlegenMitgliedschaft(0));
        QVERIFY(fb->verkaufeAuftrag(nr));
        // Selling removes the order together with the shipment that was created when it was
        // bought.
        QVERIFY(av.auftraege.isEmpty());
        QVERIFY(av.sendungen.isEmpty());
    }

    void saveAndLoad()
    {
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
        // The next id must stay above the stored ids 2 and 7, since loading rejects an offer whose
        // id lies beyond it.
        fb->naechsteId = 9;
        fb->mitgliedschaftId = g->geschaeftsbank.addDauerauftrag(QStringLiteral("Frachtbörse"),
                                                                   QStringLiteral("Mitgliedsbeitrag"),
                                                                   1000, 1);
        fb->auftraege.insert(2, angebot(2, g->datum.addDays(2)));
        fb->auftraege.insert(7, angebot(7, g->datum.addDays(4)));
        fb->auftraege[7].frei = 3;
        DebugLog::Capture log;
        const QByteArray data = saveBlock(*fb);
        // Three ints come first (next id, membership id, number of offers), then 68 bytes per
        // offer: 12 + 136 = 148. A change in the layout shows up here.
        QCOMPARE(data.size(), 3 * 4 + 2 * 68);
        QVERIFY(log.contains(QStringLiteral("Frachtboerse: 2 Auftraege gespeichert.")));
        Frachtboerse back;
        QCOMPARE(loadBlock(back, data), QDataStream::Ok);
        QVERIFY(log.contains(QStringLiteral("Frachtboerse: 2 Auftraege geladen.")));
        QCOMPARE(back.auftraege, fb->auftraege);
        QCOMPARE(back.naechsteId, 9);
        QCOMPARE(back.mitgliedschaftId, fb->mitgliedschaftId);

        // A membership whose standing order the account no longer holds
        // loads as none (it pays nothing).
        g->geschaeftsbank.dauerauftraege.clear();
        Frachtboerse ohne;
        QCOMPARE(loadBlock(ohne, data), QDataStream::Ok);
        QCOMPARE(ohne.mitgliedschaftId, -1);
        QCOMPARE(ohne.auftraege.size(), 2);
    }

    void damagedBlocks_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cut");
        // Offset -1 means no patch. The block has 12 + 68 = 80 bytes, so cutting 5 leaves the
        // single offer incomplete.
        QTest::newRow("truncated") << -1 << 0 << 5;
        // Offsets 0, 4 and 8 are the three header ints; the offer starts at 12 with its id, and
        // its freight data 24 bytes later.
        QTest::newRow("huge count") << 8 << 1000000 << 0;
        QTest::newRow("negative next id") << 0 << -4 << 0;
        QTest::newRow("membership below -1") << 4 << -2 << 0;
        // Id 9 is out of range because the block is saved with a next id of 5.
        QTest::newRow("id beyond next id") << 12 << 9 << 0;
        QTest::newRow("unknown provider") << 20 << 42 << 0;
        QTest::newRow("unknown goods") << 12 + 24 << 4242 << 0;
        // The test has customers 0 and 1 only, so receiver 5 does not exist.
        QTest::newRow("unknown receiver") << 12 + 24 + 28 << 5 << 0;
    }

    void damagedBlocks()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, cut);
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11);
        fb->naechsteId = 5;
        fb->auftraege.insert(2, angebot(2, g->datum.addDays(2)));
        QByteArray data = saveBlock(*fb);
        if (offset >= 0)
            data = patchInt(data, offset, value);
        data.chop(cut);
        Frachtboerse back;
        QVERIFY(loadBlock(back, data) != QDataStream::Ok);
        // A failed load must not leave a half-read market behind, whichever value was damaged.
        QVERIFY(back.auftraege.isEmpty());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after it; without that the
// program does not link.
VELKOR_TEST_MAIN(TestFrachtboerse)
#include "tst_frachtboerse.moc"
