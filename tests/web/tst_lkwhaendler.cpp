// The truck dealer's market: offers made with scripted draws, the daily
// turnover and restocking, the savegame block; every way of buying (the
// vehicle in the fleet with plate, branch, fuel, credit or leasing order,
// maintenance contract, costs and trophies) and selling or handing back,
// with the re-checks that stale pages and page scripts run into.

#include "fleet/fleetfixture.h"
#include "velkortest.h"
#include "web/lkwhaendlerfixture.h"

#include "core/fixkostenart.h"
#include "fleet/gespannstatus.h"
#include "platform/winrand.h"
#include "finance/raten.h"
#include "web/lkwhaendler.h"

#include <QSignalSpy>

namespace {

// Keys into Datenbank::lkwtyp, with prices held there in cents. weitereTypen adds 13 and 14 and
// fills in more of 11.
const int Zug = 11;          // tractor, 90 000,00 EUR
const int Auflieger = 12;    // semitrailer, 30 000,00 EUR
const int Schwerlast = 13;   // heavy-load semitrailer, 8 000,00 EUR (below the price floor)
const int Verteiler = 14;    // distribution truck

// Must run after fillGameStore: the last lines edit the tractor in place, and on a missing key the
// operator would insert an empty type instead. The three values set there reappear on the vehicles
// bought in directPurchaseOfThreeNew.
void weitereTypen()
{
    LkwTypInfo s;
    s.id = Schwerlast;
    s.kategorie = LkwKategorie::Schwerlastauflieger;
    s.name = QStringLiteral("Tieflader TL 3");
    s.preis = 800000;
    Datenbank::lkwtyp.insert(s.id, s);
    LkwTypInfo v;
    v.id = Verteiler;
    v.kategorie = LkwKategorie::Verteilerfahrzeug;
    v.name = QStringLiteral("Stadtlader 12");
    v.preis = 6000000;
    v.gabelstapler = true;
    v.kuehlung = true;
    v.palettenstellplaetze = 12;
    Datenbank::lkwtyp.insert(v.id, v);
    Datenbank::lkwtyp[Zug].leistung = 320;
    Datenbank::lkwtyp[Zug].typKennzahl = 2004;
    Datenbank::lkwtyp[Zug].verbrauchVoll = 34;
}

} // namespace

// The tests get a game of their own from fleetGame and work on its lkwHaendler. Where chance
// matters, WinRand::setScript lays down the numbers that the next draws return, in the order in
// which the code asks for them. A scriptRemaining of 0 afterwards shows that none was left over.
// One draw more or fewer in the dealer's code shifts all that follow, so such a change means
// rewriting the scripts here.
class TestLkwHaendler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fillGameStore();
        weitereTypen();
    }
    void cleanupTestCase() { Datenbank::clear(); }
    void cleanup()
    {
        // A script left over from a failed test would feed its numbers to the next one. The game
        // was a local of the test, so the instance is cleared as well.
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    void addAngebot_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("alter");
        QTest::addColumn<QVector<int>>("draws");
        QTest::addColumn<int>("km");
        QTest::addColumn<int>("preis");
        QTest::addColumn<int>("vorbesitzer");
        QTest::addColumn<int>("euro");
        // A new offer draws the km (discarded) and the floor, not the owners.
        QTest::newRow("neu") << Zug << 0 << QVector<int>{777, 10} << 0 << 9000000 << 0 << 1;
        // The mileage is 50 000 km a year plus the first draw: 2 * 50 000 + 1 234. The price is 90
        // 000 EUR less 2 * 5 000 EUR, well above the floor of 10 000,10 EUR made by the second
        // draw. The owners are the third draw plus one.
        QTest::newRow("2 Jahre Euro 5") << Zug << 2 << QVector<int>{1234, 10, 2} << 101234 << 8000000 << 3 << 1;
        // The mileage draw wraps at 50 000, so 50 001 adds a single kilometre to 3 * 50 000. From
        // three years on the emission class drops to 0.
        QTest::newRow("3 Jahre Euro 4") << Zug << 3 << QVector<int>{50001, 10, 0} << 150001 << 7500000 << 1 << 0;
        // List price less 5 000 EUR a year below the floor: the floor.
        QTest::newRow("Boden gebraucht") << Auflieger << 4 << QVector<int>{0, 499999, 1} << 200000 << 1499999 << 2 << 0;
        // The list price of 8 000 EUR is below the floor even when new. The floor is 1 000 000
        // cents plus the second draw, here 3.
        QTest::newRow("Boden neu") << Schwerlast << 0 << QVector<int>{5, 3} << 0 << 1000003 << 0 << 1;
    }
    void addAngebot()
    {
        QFETCH(int, typ);
        QFETCH(int, alter);
        QFETCH(QVector<int>, draws);
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        h.angebote.clear();
        // Set after the game is built, because a new game makes offers itself and would use up the
        // numbers.
        WinRand::setScript(draws);
        h.addAngebot(typ, alter);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        const LkwAngebot &a = h.angebote.last();
        QTEST(a.km, "km");
        QTEST(a.preis, "preis");
        QTEST(a.vorbesitzer, "vorbesitzer");
        QTEST(a.schadstoffklasse, "euro");
        QCOMPARE(a.baujahr, 2027 - alter);
        QCOMPARE(a.angebotsDatum, g->datum);
        QCOMPARE(a.istNeu(), alter == 0);
    }

    void initAngeboteNewThenUsed()
    {
        auto g = fleetGame();
        const LkwHaendler &h = g->lkwHaendler;
        QCOMPARE(h.zinssatz, 2.38);
        QCOMPARE(h.tageZaehler, 0);
        // Two offers for each type in the order of the table, the new one first, which is why the
        // index moves by two per type.
        QCOMPARE(h.angebote.size(), 2 * Datenbank::lkwtyp.size());
        int i = 0;
        for (auto it = Datenbank::lkwtyp.constBegin(); it != Datenbank::lkwtyp.constEnd(); ++it, i += 2) {
            QCOMPARE(h.angebote[i].lkwTypId, it.key());
            QVERIFY(h.angebote[i].istNeu());
            QCOMPARE(h.angebote[i + 1].lkwTypId, it.key());
            QVERIFY(!h.angebote[i + 1].istNeu());
            // Used offers start at one to four years old, counted from 2027.
            QVERIFY(h.angebote[i + 1].baujahr >= 2023 && h.angebote[i + 1].baujahr <= 2026);
        }
    }

    void turnoverReplacesOldOffers()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot vierzehn = testAngebot(Zug, 0, 9000000, g->datum.addDays(-14));
        const LkwAngebot fuenfzehnA = testAngebot(Auflieger, 0, 3000000, g->datum.addDays(-15));
        const LkwAngebot fuenfzehnB = testAngebot(Zug, 5000, 8000000, g->datum.addDays(-30));
        h.angebote = {vierzehn, fuenfzehnA, fuenfzehnB};
        // A counter of 3 keeps this day clear of restocking, so the changes seen come from the
        // turnover alone.
        h.tageZaehler = 3;
        QSignalSpy spy(&h, &LkwHaendler::dataChanged);
        // From the back: B stays (draw 0), A goes (1): heavy type (1), age 0,
        // the picker's draw, then km and floor of the new offer. The 14-day
        // offer draws nothing.
        WinRand::setScript({0, 1, 1, 0, 0, 9, 1});
        h.onDayChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(h.angebote.size(), 3);
        // Going from the back, a removal shifts only entries that were already looked at. The
        // offers that stay keep their order and the new one is added at the end.
        QCOMPARE(h.angebote[0], vierzehn);
        QCOMPARE(h.angebote[1], fuenfzehnB);
        QCOMPARE(h.angebote[2].lkwTypId, Schwerlast);
        // The heavy type's list price is below the floor, so the last draw of 1 shows up as the
        // final cent.
        QCOMPARE(h.angebote[2].preis, 1000001);
        QCOMPARE(h.tageZaehler, 4);
    }

    void restocking_data()
    {
        // The limit of 120 is tested twice. At 118 the used offer makes 119, so two new ones still
        // follow and the list ends at 121. At 119 it makes 120 and nothing more is added. At 120
        // there is no new offer at all, but the advert still comes.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("zuwachs");
        QTest::addColumn<int>("werbung");
        QTest::newRow("leer") << 0 << 3 << 0;
        QTest::newRow("118") << 118 << 3 << 1;
        QTest::newRow("119") << 119 << 1 << 1;
        QTest::newRow("120") << 120 << 0 << 1;
    }
    void restocking()
    {
        QFETCH(int, n);
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        h.angebote.fill(testAngebot(Zug, 0, 9000000, g->datum), n);
        // All offers bear today's date, so the turnover draws nothing for them and the script
        // belongs to the restocking alone. A counter of 8 makes this the restocking day, which
        // sets it back to 0.
        h.tageZaehler = 8;
        const int vorher = g->ablage.lkwHaendlerWerbungen.size();
        QVector<int> draws;
        if (n < 120)
            draws << 0 << 1 << 0 << 10 << 20 << 1;      // used offer: rand%2, age, type, km, floor, owners
        draws << 3;                                     // advert
        // A list that was empty at the start still uses the first advert draw, but no position is
        // drawn and no advert is filed.
        if (n > 0)
            draws << 5;                                 // its position
        // The used offer has been added by now, so fewer than 119 at the start means fewer than
        // 120 at this point.
        if (n < 119)
            draws << 0 << 1 << 2 << 0 << 3 << 4;        // new of any type, new heavy one
        WinRand::setScript(draws);
        h.onDayChanged();
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QTEST(h.angebote.size() - n, "zuwachs");
        QTEST(g->ablage.lkwHaendlerWerbungen.size() - vorher, "werbung");
        QCOMPARE(h.tageZaehler, 0);
        // The heavy vehicle is added last, after the one of any type.
        if (n == 0)
            QCOMPARE(h.angebote.last().lkwTypId, Schwerlast);
    }

    void eighthDayOnlyTurnsOver()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        // One offer from today and a counter going from 7 to 8: neither turnover nor restocking
        // applies, so the script can be empty.
        h.angebote = {testAngebot(Zug, 0, 9000000, g->datum)};
        h.tageZaehler = 7;
        WinRand::setScript({});
        h.onDayChanged();
        QCOMPARE(h.tageZaehler, 8);
        QCOMPARE(h.angebote.size(), 1);
        QCOMPARE(g->ablage.lkwHaendlerWerbungen.size(), 0);
        const int anzahl = h.angebote.size();
        h.onWeekChanged();
        QCOMPARE(h.angebote.size(), anzahl);
        QCOMPARE(h.tageZaehler, 8);
        // A picker that found no type (-1) adds nothing and draws nothing.
        const uint32_t zustand = WinRand::state();
        h.addAngebot(-1, 2);
        QCOMPARE(h.angebote.size(), anzahl);
        QCOMPARE(WinRand::state(), zustand);
    }

    void savegameBlock()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        h.tageZaehler = 5;
        const QByteArray bytes = writeBlock([&](QDataStream &s) { h.save(s); });
        // The rate takes 8 bytes, the day counter and the number of offers 4 each, and an offer
        // 28. Adding a field to the offer breaks this sum and with it the reading of saved games.
        QCOMPARE(bytes.size(), 8 + 4 + 4 + h.angebote.size() * 28);
        LkwHaendler geladen;
        // Set by readBlock when the block was read to its end, so a load that leaves bytes behind
        // is noticed too.
        bool alles = false;
        QVERIFY(readBlock(bytes, [&](QDataStream &s) { geladen.load(s); }, &alles));
        QVERIFY(alles);
        QCOMPARE(geladen.zinssatz, 2.38);
        QCOMPARE(geladen.tageZaehler, 5);
        QCOMPARE(geladen.angebote, h.angebote);

        // The earlier layout: a count and six ints per offer, no rate or dates.
        const QByteArray alt = writeBlock([&](QDataStream &s) {
            s << qint32(2);
            for (int i = 0; i < 2; ++i)
                s << qint32(Zug) << qint32(0) << qint32(2027) << qint32(0) << qint32(1) << qint32(9000000);
        });
        LkwHaendler b;
        // Read by the present layout, these bytes make no valid block. The load has to fail and
        // leave the dealer without offers instead of filling him with nonsense.
        QVERIFY(!readBlock(alt, [&](QDataStream &s) { b.load(s); }));
        QVERIFY(b.angebote.isEmpty());
        // Truncated, and a record with an unknown type.
        QVERIFY(!readBlock(bytes.left(bytes.size() - 3), [&](QDataStream &s) { b.load(s); }));
        QByteArray kaputt = bytes;
        // The first offer starts at byte 16, after 8 + 4 + 4, and begins with its type as a
        // big-endian 32-bit number. Byte 19 is the lowest of these, so the type becomes 99, which
        // the table does not hold.
        kaputt[19] = char(99);
        QVERIFY(!readBlock(kaputt, [&](QDataStream &s) { b.load(s); }));
        QVERIFY(b.angebote.isEmpty());
    }

    void directPurchaseOfThreeNew()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot a = testAngebot(Zug, 0, 9000000, g->datum);
        h.angebote = {a};
        // 300 000 EUR less three tractors at 90 000 EUR leaves the 30 000 EUR checked below.
        g->geschaeftsbank.kontostand = 30000000;
        QSignalSpy kosten(&g->fuhrpark, &Fuhrpark::signalKostenChanged);
        QVector<int> ids;
        QCOMPARE(h.kaufen(0, a, 3, true, &ids), QString());
        QCOMPARE(ids.size(), 3);
        QCOMPARE(g->geschaeftsbank.kontostand, 3000000);
        // A new offer can be bought again and stays in the list, unlike a used one.
        QCOMPARE(h.angebote.size(), 1);
        QCOMPARE(g->fuhrpark.gespanne.size(), 3);
        QStringList plates;
        for (int id : ids) {
            const Lkw &l = g->fuhrpark.lkws[id];
            plates << l.kennzeichen;
            QCOMPARE(l.filialeId, g->filialen.hauptfilialeId);
            QCOMPARE(l.tankinhalt, 800);
            QCOMPARE(l.kreditId, -1);
            QCOMPARE(l.leasingId, -1);
            QVERIFY(l.wartungsvertrag);
            QCOMPARE(l.wartungsKosten, 33000);
            QCOMPARE(l.erstzulassung, g->datum);
            QCOMPARE(l.huDatum, g->datum);
            QCOMPARE(l.leistung, 320);
            QCOMPARE(l.typKennzahl, 2004);
            QCOMPARE(l.verbrauch, 34);
            // A tractor gets a road train of its own when it is bought, and the two refer to each
            // other.
            QVERIFY(l.gespannId != -1);
            QCOMPARE(g->fuhrpark.gespanne[l.gespannId].zugmaschineId, id);
        }
        QCOMPARE(plates, (QStringList{"KS-JA 0001", "KS-JA 0002", "KS-JA 0003"}));
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Kauf Zugmaschine"));
        QCOMPARE(g->rechnungswesen.variableKosten.size(), 3);
        QCOMPARE(g->rechnungswesen.variableKosten.last().text, QStringLiteral("Kauf Zugmaschine"));
        // At least one signal per vehicle; how many more may follow is left open.
        QVERIFY(kosten.count() >= 3);
    }

    void purchaseRefusals()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot a = testAngebot(Zug, 0, 9000000, g->datum);
        h.angebote = {a};
        // One cent less than two tractors cost. The amount is used again at the end, where the
        // purchase of two goes through.
        g->geschaeftsbank.kontostand = 17999999;
        QCOMPARE(h.kaufen(0, a, 6, false), QStringLiteral("Ungültige Anzahl."));
        // The page still shows an offer the turnover replaced.
        LkwAngebot anders = a;
        anders.angebotsDatum = a.angebotsDatum.addDays(-1);
        QCOMPARE(h.kaufen(0, anders, 1, false), LkwHaendler::AngebotWeg);
        QCOMPARE(h.kaufen(1, a, 1, false), LkwHaendler::AngebotWeg);
        QCOMPARE(h.leasen(-1, a, 1, false, 10), LkwHaendler::AngebotWeg);
        QCOMPARE(h.kaufenAufRaten(0, anders, 1, false, 1000, 12), LkwHaendler::AngebotWeg);
        // Rows the tables do not offer.
        QCOMPARE(h.kaufenAufRaten(0, a, 1, false, 1000, 13), QStringLiteral("Diese Laufzeit bieten wir nicht an."));
        // Down payments are given in whole euros while prices are in cents. For 90 000 EUR they
        // may run from 1 000 to half the price, 45 000, so 45 001 and 999 miss by one euro on
        // either side.
        QCOMPARE(h.kaufenAufRaten(0, a, 1, false, 45001, 12),
                 QStringLiteral("Die Anzahlung liegt außerhalb des Angebots."));
        QCOMPARE(h.kaufenAufRaten(0, a, 1, false, 999, 12),
                 QStringLiteral("Die Anzahlung liegt außerhalb des Angebots."));
        QCOMPARE(h.leasen(0, a, 1, false, 30), QStringLiteral("Diese Leasingrate bieten wir nicht an."));
        // All refusals so far must have left no trace: the balance is unchanged, no vehicle has
        // arrived and no purchase has been booked.
        QCOMPARE(g->geschaeftsbank.kontostand, 17999999);
        QVERIFY(g->fuhrpark.lkws.isEmpty());
        QVERIFY(g->geschaeftsbank.umsaetze.isEmpty() || g->geschaeftsbank.umsaetze.last().soll == 0
                || !g->geschaeftsbank.umsaetze.last().text.startsWith(QStringLiteral("Kauf")));

        // The balance is the buy button's test, not the purchase's: two
        // units one cent beyond it are bought and overdraw the account.
        QCOMPARE(h.kaufen(0, a, 2, false), QString());
        QCOMPARE(g->fuhrpark.lkws.size(), 2);
        QCOMPARE(g->geschaeftsbank.kontostand, -1);
    }

    void usedOfferLeavesTheList()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot neu = testAngebot(Zug, 0, 9000000, g->datum);
        const LkwAngebot gebraucht = testAngebot(Zug, 123456, 4000000, g->datum, 2024);
        h.angebote = {neu, gebraucht};
        g->geschaeftsbank.kontostand = 50000000;
        QSignalSpy spy(&h, &LkwHaendler::dataChanged);
        // Day 5, month 3 of 2024; inspections 2 months and 10 days back.
        WinRand::setScript({4, 2, 10, 2});
        QVector<int> ids;
        // Three are asked for, but a used offer is a single vehicle. One is delivered, 40 000 EUR
        // are paid, and the offer is gone.
        QCOMPARE(h.kaufen(1, gebraucht, 3, false, &ids), QString());
        QCOMPARE(ids.size(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(h.angebote, QVector<LkwAngebot>{neu});
        const Lkw &l = g->fuhrpark.lkws[ids[0]];
        QCOMPARE(l.erstzulassung, QDate(2024, 3, 5));
        QCOMPARE(l.huDatum, g->datum.addMonths(-2).addDays(-10));
        QCOMPARE(l.auDatum, l.huDatum);
        // The inspection and tyre counters start at the mileage of the offer, not at zero, so the
        // wear is counted from the purchase on.
        QCOMPARE(l.kilometerstand, 123456);
        QCOMPARE(l.inspektionKm, 123456);
        QCOMPARE(l.reifenKm, 123456);
        QCOMPARE(l.vorbesitzer, 2);
        QCOMPARE(g->geschaeftsbank.kontostand, 46000000);
    }

    void instalmentPurchase()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot a = testAngebot(Zug, 0, 10000000, g->datum);
        h.angebote = {a};
        g->geschaeftsbank.kontostand = 0;
        // This down payment is in cents, so 100 000 here is the same 1 000 EUR that is passed as
        // 1000 to kaufenAufRaten below.
        const QVector<LkwRatenAngebot> t = h.ratenTabelle(a.preis, 100000);
        QCOMPARE(t.size(), 5);
        QCOMPARE(t[0].monate, 12);
        QCOMPARE(t[0].rate, 835635);
        QCOMPARE(t[4].monate, 48);
        // The longest term costs 1.4 times the base rate of 2.38. The small tolerance allows for
        // floating-point rounding.
        QVERIFY(qAbs(t[4].zinssatz - 3.332) < 1e-9);
        QVector<int> ids;
        // The down payment overdraws the account: it is booked all the same.
        QCOMPARE(h.kaufenAufRaten(0, a, 2, false, 1000, 12, &ids), QString());
        QCOMPARE(ids.size(), 2);
        QCOMPARE(g->geschaeftsbank.kontostand, -200000);
        QCOMPARE(g->geschaeftsbank.kredite.size(), 2);
        // Every vehicle has a credit of its own, which names its plate, so the two can be told
        // apart and run independently.
        for (int id : ids) {
            const Lkw &l = g->fuhrpark.lkws[id];
            const Kredit &k = g->geschaeftsbank.kredite[l.kreditId];
            QCOMPARE(k.empfaenger, QStringLiteral("LKW Händler"));
            QCOMPARE(k.text, QStringLiteral("Kredit für ") + l.kennzeichen);
            QCOMPARE(k.restlaufzeit, 12);
            QCOMPARE(k.monatsrate, 835635);
        }
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Anzahlung für Zugmaschine"));
        QCOMPARE(g->rechnungswesen.variableKosten.last().text, QStringLiteral("Anzahlung Zugmaschine"));
        QCOMPARE(g->rechnungswesen.variableKosten.last().betrag, 100000);
        // At its maximum the down payment is half the price.
        QCOMPARE(LkwHaendler::maxAnzahlungEuro(a.preis), 50000);
        // Half of 100 000 EUR paid down leaves 50 000 EUR to finance, so the first row must match
        // the monthly rate for exactly that sum.
        QCOMPARE(h.ratenTabelle(a.preis, 5000000)[0].rate, computeMonatsrateFuer(5000000));
        // A cheap offer pulls the smallest down payment below 1000 EUR.
        QCOMPARE(LkwHaendler::minAnzahlungEuro(1000000), 1000);
        // Half of 1 500 EUR is 750 EUR, which is then the minimum; otherwise it would lie above
        // the maximum and no down payment would be allowed.
        QCOMPARE(LkwHaendler::minAnzahlungEuro(150000), 750);
    }

    void leasingWithTrophy()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot a = testAngebot(Schwerlast, 0, 1000000, g->datum);
        h.angebote = {a};
        // The rate is the price less three times the down payment, spread over the term. For 100
        // 000 EUR at 10 % that leaves 7 000 000 cents, and over 72 months the rate is 97 222.
        const QVector<LkwLeasingAngebot> zug = LkwHaendler::leasingTabelle(10000000, LkwKategorie::Sattelzugmaschine);
        QCOMPARE(zug[1].prozent, 10);
        QCOMPARE(zug[1].anzahlung, 1000000);
        QCOMPARE(zug[1].rate, 97222);
        QCOMPARE(LkwHaendler::leasingLaufzeit(LkwKategorie::Auflieger), 120);
        QSignalSpy trophy(&g->praemien, &Praemien::signalLkwPraemieShowInfo);
        QVector<int> ids;
        QCOMPARE(h.leasen(0, a, 2, true, 20, &ids), QString());
        QCOMPARE(ids.size(), 2);
        // Heavy-load trailers: trophy 9 for each vehicle leased.
        QCOMPARE(trophy.count(), 2);
        QCOMPARE(trophy.first().first().toInt(), 9);
        // A trailer does not form a road train by itself, and it has no tank, which is stored as
        // -1.
        QVERIFY(g->fuhrpark.gespanne.isEmpty());
        for (int id : ids) {
            const Lkw &l = g->fuhrpark.lkws[id];
            QCOMPARE(l.tankinhalt, -1);
            QCOMPARE(l.gespannId, -1);
            QCOMPARE(l.wartungsKosten, 33000);
            const Dauerauftrag &d = g->geschaeftsbank.dauerauftraege[l.leasingId];
            QCOMPARE(d.empfaenger, QStringLiteral("LKW Händler"));
            QCOMPARE(d.text, QStringLiteral("Leasingrate für Fahrzeug ") + l.kennzeichen);
            // By the same rule, with 1 % of the price being 10 000 cents: 1 000 000 - 600 000
            // leaves 400 000, and over 120 months the whole cents are 3 333.
            QCOMPARE(d.betrag, (1000000 - 3 * 20 * 10000) / 120);
            QCOMPARE(d.intervall, 1);
        }
        QCOMPARE(g->rechnungswesen.variableKosten.last().text, QStringLiteral("Anzahlung Leasing Tieflader TL 3"));
        QCOMPARE(g->rechnungswesen.variableKosten.last().betrag, 200000);
    }

    void saleValue_data()
    {
        // Age counts in full years of 360 days. The first takes a quarter of the price, after six
        // years 15 % is left, and from the seventh nothing. The rows lie on both sides of the
        // first and the last step.
        QTest::addColumn<int>("tage");
        QTest::addColumn<int>("restwert");
        QTest::newRow("359 Tage") << 359 << 9000000;
        QTest::newRow("360 Tage") << 360 << 6750000;
        QTest::newRow("2519 Tage") << 2519 << 1350000;
        QTest::newRow("2520 Tage") << 2520 << 0;
    }
    void saleValue()
    {
        QFETCH(int, tage);
        QFETCH(int, restwert);
        auto g = fleetGame();
        Lkw l = testLkw(0, Zug);
        l.id = 7;
        l.preis = 9000000;
        l.erstzulassung = g->datum.addDays(-tage);
        // The discount of 5 to 20 % is drawn from a generator seeded with the vehicle's id, here
        // 7. The same vehicle therefore keeps its discount however often the page asks.
        WinRand::srand(7);
        const int abzug = WinRand::rand() % 16 + 5;
        // Puts the generator on another seed, so that a price drawn from the running sequence
        // would not match, and notes the state that pricing has to leave behind.
        WinRand::srand(4711);
        const uint32_t zustand = WinRand::state();
        const int wert = g->lkwHaendler.lkwVerkaufswert(l);
        // The division by 100 comes before the multiplication, as whole cents. At 10 % the 6 750
        // 000 become 6 750 000 - 67 500 * 10 = 6 075 000.
        QCOMPARE(wert, restwert - restwert / 100 * abzug);
        QCOMPARE(g->lkwHaendler.lkwVerkaufswert(l), wert);
        // Pricing does not reseed the game's generator.
        QCOMPARE(WinRand::state(), zustand);
    }

    void sellingAndHandingBack()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot zug = testAngebot(Zug, 0, 9000000, g->datum);
        const LkwAngebot auf = testAngebot(Auflieger, 0, 3000000, g->datum);
        h.angebote = {zug, auf};
        g->geschaeftsbank.kontostand = 100000000;
        QVector<int> z, a, r;
        // Three ways of acquiring in one game: bought, leased and on instalments. Both offers are
        // new and stay in the list, so the indexes 0 and 1 remain valid throughout.
        QCOMPARE(h.kaufen(0, zug, 1, false, &z), QString());
        QCOMPARE(h.leasen(1, auf, 1, false, 5, &a), QString());
        QCOMPARE(h.kaufenAufRaten(0, zug, 1, false, 1000, 24, &r), QString());
        Fuhrpark &f = g->fuhrpark;
        const int gespann = f.lkws[z[0]].gespannId;
        f.setAnhaenger(gespann, a[0]);
        // Coupled: neither the tractor nor its trailer can go.
        QCOMPARE(h.verkaufsHinweis(z[0]), LkwHaendler::ImGespann);
        QCOMPARE(h.verkaufen(a[0]), LkwHaendler::ImGespann);
        f.removeAnhaenger(gespann);
        QCOMPARE(f.gespanne[gespann].anhaengerId, -1);

        // The leased trailer is handed back: nothing paid, the order ends,
        // and the fleet's leasing cost falls with it.
        const int leasing = f.lkws[a[0]].leasingId;
        // This is the one leased vehicle, so the fleet's leasing cost equals its rate and must
        // drop to 0 once it is handed back.
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwLeasingkosten],
                 g->geschaeftsbank.dauerauftraege[leasing].betrag);
        const int konto = g->geschaeftsbank.kontostand;
        QCOMPARE(h.verkaufen(a[0]), QString());
        QCOMPARE(g->geschaeftsbank.kontostand, konto);
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(leasing));
        QVERIFY(!f.lkws.contains(a[0]));
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwLeasingkosten], 0);

        // The tractor alone is sold; its driver is released, its road train goes.
        mitarbeiterAufBock(*g, gespann);
        // The value is taken before the sale, because the vehicle's record is gone afterwards.
        const int preis = h.lkwVerkaufswert(f.lkws[z[0]]);
        QCOMPARE(h.verkaufen(z[0]), QString());
        QCOMPARE(g->geschaeftsbank.kontostand, konto + preis);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Verkauf KS-JA 0001"));
        QVERIFY(!f.gespanne.contains(gespann));
        QCOMPARE(g->personal.mitarbeiter[900].zugewiesen, -1);

        // Bought on instalments: paid for, and the credit runs on.
        const int kredit = f.lkws[r[0]].kreditId;
        // The sale does not settle the credit. Its id is noted beforehand, since it could no
        // longer be read from the vehicle.
        QCOMPARE(h.verkaufen(r[0]), QString());
        QVERIFY(g->geschaeftsbank.kredite.contains(kredit));
        // Selling the same id twice, as a page that is out of date might, is answered with a
        // message and changes nothing more.
        QCOMPARE(h.verkaufen(r[0]), LkwHaendler::FahrzeugWeg);
    }

    void sellingRechecksTheRoadTrain()
    {
        auto g = fleetGame();
        LkwHaendler &h = g->lkwHaendler;
        const LkwAngebot v = testAngebot(Verteiler, 0, 6000000, g->datum);
        h.angebote = {v};
        g->geschaeftsbank.kontostand = 100000000;
        QVector<int> ids;
        QCOMPARE(h.kaufen(0, v, 1, false, &ids), QString());
        Fuhrpark &f = g->fuhrpark;
        const int gespann = f.lkws[ids[0]].gespannId;
        QCOMPARE(h.verkaufsHinweis(ids[0]), QString());
        // The road train left after the page checked it.
        f.gespanne[gespann].status = GespannStatus::Filiale + 1;
        // verkaufen has to ask for the state again, since the empty hint from before is no longer
        // true. A refusal leaves both the vehicle and its road train in place.
        QCOMPARE(h.verkaufen(ids[0]), LkwHaendler::Unterwegs);
        QVERIFY(f.lkws.contains(ids[0]));
        QVERIFY(f.gespanne.contains(gespann));
        // Back home but with a tour planned: still not, and the hint says why.
        f.gespanne[gespann].status = GespannStatus::Filiale;
        f.gespanne[gespann].tourStationen.append(TourStation());
        QCOMPARE(h.verkaufen(ids[0]), LkwHaendler::TourGeplant);
        QVERIFY(f.gespanne.contains(gespann));
        f.gespanne[gespann].tourStationen.clear();
        // With the tour cleared nothing stands in the way, which shows that the earlier refusals
        // did not block the vehicle for good.
        QCOMPARE(h.verkaufen(ids[0]), QString());
        QVERIFY(f.lkws.isEmpty());
    }

private:
    // Uses the dealer's base rate and the shortest term, which are those of the first row of
    // ratenTabelle.
    static int computeMonatsrateFuer(int summe)
    {
        return computeMonatsrate(summe, 2.38, 12);
    }
    // Puts a driver into the road train. The link is kept on both sides, in the employee and in
    // the road train, so both must be set for the sale to have something to release.
    static void mitarbeiterAufBock(Game &g, int gespann)
    {
        Mitarbeiter m;
        m.id = 900;
        m.beruf = 0;
        m.status = Mitarbeiter::Aktiv;
        m.zugewiesen = gespann;
        g.personal.mitarbeiter.insert(m.id, m);
        g.fuhrpark.gespanne[gespann].fahrerId = m.id;
    }
};

VELKOR_TEST_MAIN(TestLkwHaendler)
#include "tst_lkwhaendler.moc"
