/*
 * Checks how customers are generated, picked, made to order freight, and saved, by feeding WinRand
 * fixed draws and comparing the results. A script holds raw draws in the order the code asks for
 * them, so adding, dropping or swapping one draw in Kunden shifts every later value and breaks the
 * test. Where the exact order does not matter, a fixed seed is used and ranges are checked
 * instead. The tests share the static Datenbank tables and the global WinRand script, which init()
 * sets up again before each test.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "orders/kunden.h"
#include "platform/debuglog.h"

using namespace OrdersFixture;

// Customers are addressed by their index in Kunden::kunden throughout, with -1 as the answer when
// no customer or goods fit.
class TestKunden : public QObject
{
    Q_OBJECT

private:
    // Builds a customer without any draw. The goods lists are copied from the trade table, so
    // fillDatenbank() must have run first; later edits to one customer's lists leave the trade and
    // the other customers alone.
    static Kunde kunde(int land, int stadt, int gewerbe)
    {
        Kunde k;
        k.land = land;
        k.stadt = stadt;
        k.gewerbetyp = gewerbe;
        k.firma = 1;
        k.rechtsform = 1;
        k.vorname = 2;
        k.nachname = 1;
        k.ankauf = Datenbank::gewerbetyp.value(gewerbe).ankauf;
        k.verkauf = Datenbank::gewerbetyp.value(gewerbe).verkauf;
        return k;
    }

    // 0 Sägewerk Bremen, 1 Baumarkt München, 2 Baumarkt New York, 3 Sägewerk Paris.
    static void smallList(Kunden &kunden)
    {
        // The order matters: the tests below use these positions as sender and receiver numbers,
        // and the scripted draws count candidates in this order.
        kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11) << kunde(10001, 10001, 11)
                      << kunde(2, 3, 0);
    }

private slots:
    // Tests clear and extend the static tables, so they are filled before each one. kunde() reads
    // them too and would otherwise copy the lists of a previous test's trades.
    void init()
    {
        fillDatenbank();
        WinRand::clearScript();
    }

    // Runs even when a failed check leaves a test early, so unused draws do not reach the code
    // that runs next.
    void cleanup() { WinRand::clearScript(); }

    // Cuts the tables down until the number of customers and of draws is known exactly: one draw
    // for the count and nine per customer, 1 + 2 * 9 = 19 in all.
    void createKundenDrawOrder()
    {
        // One home city of symbol 1, one trade, two firms in land 1.
        const StadtInfo bremen = Datenbank::stadt.value(1);
        Datenbank::stadt.clear();
        Datenbank::stadt.insert(1, bremen);
        const GewerbeInfo saege = Datenbank::gewerbetyp.value(0);
        Datenbank::gewerbetyp.clear();
        Datenbank::gewerbetyp.insert(0, saege);
        // Gives the firm draw a real choice: with firms 1 and 7 in land 1, one customer gets 7 and
        // the other 1.
        Datenbank::firma.insert(7, { 1, QStringLiteral("Zweite Firma") });

        WinRand::setScript({
            1,                                  // count: 1 % 2 + 1 = 2 customers
            1, 0, 1, 0, 0, 3, 57, 1234, 56,     // first customer
            0, 0, 0, 0, 0, 0, 99, 8999, 899,    // second customer
        });
        Kunden kunden;
        kunden.createKunden();
        // Zero left over shows that all 19 values were used; a dropped draw would leave one behind
        // even if the fields happened to match.
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(kunden.kunden.size(), 2);

        const Kunde &a = kunden.kunden[0];
        QCOMPARE(a.land, 1);
        QCOMPARE(a.stadt, 1);
        QCOMPARE(a.firma, 7);
        QCOMPARE(a.rechtsform, 1);
        QCOMPARE(a.gewerbetyp, 0);
        QCOMPARE(a.weiblich, 1);
        QCOMPARE(a.nachname, 1);
        QCOMPARE(a.vorname, 3);             // the woman's name of land 1
        // The class is the draw plus one: 3 gives 4 here, and 0 gives 1 for the second customer.
        QCOMPARE(a.gewerbeKlasse, 4);
        QCOMPARE(a.zahlungsmoral, 57);
        // Two draws with offsets form the number: 1000 + 1234 = 2234 and 100 + 56 = 156. The
        // offsets keep the parts at four and three digits; the second customer's 8999 and 899
        // reach the top, 9999 and 999.
        QCOMPARE(a.telefon, QStringLiteral("2234156"));
        QCOMPARE(a.zufriedenheit, 50);
        QCOMPARE(a.abgeschlosseneAuftraege, 0);
        QCOMPARE(a.ankauf, saege.ankauf);
        QCOMPARE(a.verkauf, saege.verkauf);
        QVERIFY(a.letzterAuftrag.isNull());

        const Kunde &b = kunden.kunden[1];
        QCOMPARE(b.firma, 1);
        QCOMPARE(b.weiblich, 0);
        QCOMPARE(b.vorname, 2);
        QCOMPARE(b.gewerbeKlasse, 1);
        QCOMPARE(b.zahlungsmoral, 99);
        QCOMPARE(b.telefon, QStringLiteral("9999999"));
    }

    // Uses a seed rather than a script, since the number of draws depends on the counts drawn.
    // Only the bounds per city are fixed, apart from the overseas city and the junction.
    void createKundenCountsPerCity()
    {
        StadtInfo kreuz;
        kreuz.land = 1;
        kreuz.symbol = 9;   // a junction has no customers
        Datenbank::stadt.insert(4, kreuz);
        DebugLog::Capture log;
        WinRand::srand(7);
        Kunden kunden;
        kunden.createKunden();

        QMap<int, int> proStadt;
        for (const Kunde &k : qAsConst(kunden.kunden))
            proStadt[k.stadt] += 1;
        // Two trades per city: symbol 1 gives 1-2 each, symbol 4 gives 3-6,
        // capital symbol 5 gives 1-2, overseas exactly 3.
        QVERIFY(proStadt.value(1) >= 2 && proStadt.value(1) <= 4);
        QVERIFY(proStadt.value(2) >= 6 && proStadt.value(2) <= 12);
        QVERIFY(proStadt.value(3) >= 2 && proStadt.value(3) <= 4);
        QCOMPARE(proStadt.value(10001), 6);
        QCOMPARE(proStadt.value(4), 0);
        // The message comes once per trade, not once per city, hence two for the one junction.
        QCOMPARE(log.lines().count(QStringLiteral("Stadt 4 hat ungueltiges Symbol!")), 2);
        QVERIFY(log.contains(QStringLiteral("%1 Kunden erzeugt.").arg(kunden.kunden.size())));
    }

    // Each picker takes its draw modulo the number of candidates, so the script values select a
    // position in the filtered list, not a customer number.
    void pickers()
    {
        Kunden kunden;
        QCOMPARE(kunden.randomKunde(-1), -1);
        QCOMPARE(kunden.randomWare(0), -1);
        QCOMPARE(kunden.randomEmpfaenger(-1, Holz, -1), -1);

        smallList(kunden);
        WinRand::setScript({ 5 });
        QCOMPARE(kunden.randomKunde(-1), 1);        // 5 % 4
        WinRand::setScript({ 2 });
        // -2 leaves out the overseas customer 2, so position 2 % 3 = 2 is customer 3. With -1
        // above, the whole list is open.
        QCOMPARE(kunden.randomKunde(-2), 3);        // candidates 0, 1, 3
        WinRand::setScript({ 1 });
        // Land 1 has customers 0 and 1, and 1 % 2 = 1.
        QCOMPARE(kunden.randomKunde(1), 1);
        // Nobody ships from a land without customers, and no draw is made.
        WinRand::setScript({ 0 });
        QCOMPARE(kunden.randomKunde(55), -1);
        QCOMPARE(WinRand::scriptRemaining(), 1);
        WinRand::clearScript();

        // Receivers of Holz: 1 and 2; never the sender itself.
        WinRand::setScript({ 1 });
        QCOMPARE(kunden.randomEmpfaenger(0, Holz, -1), 2);
        WinRand::setScript({ 1 });
        // With the sender removed one candidate remains, so draw 1 becomes 1 % 1 = 0 and still
        // finds customer 2.
        QCOMPARE(kunden.randomEmpfaenger(1, Holz, -1), 2);
        QCOMPARE(kunden.randomEmpfaenger(0, Milch, -1), -1);
        WinRand::setScript({ 1 });
        QCOMPARE(kunden.randomWare(1), int(Turbine));
    }

    // Both ends are held: 98 + 5 = 103 becomes 100, and 3 - 5 = -2 becomes 0.
    void zufriedenheitIsClamped()
    {
        Kunden kunden;
        smallList(kunden);
        kunden.kunden[0].zufriedenheit = 98;
        kunden.changeZufriedenheit(0, 5);
        QCOMPARE(kunden.kunden[0].zufriedenheit, 100);
        kunden.kunden[0].zufriedenheit = 3;
        kunden.changeZufriedenheit(0, -5);
        QCOMPARE(kunden.kunden[0].zufriedenheit, 0);
        kunden.changeZufriedenheit(99, 5);   // no such customer: nothing happens
    }

    // Fixes the full order of draws for one freight, in the case where the goods are not oversize
    // and a forklift is drawn.
    void frachtdatenDrawOrder()
    {
        Kunden kunden;
        smallList(kunden);
        WinRand::setScript({
            3,          // pick-up +5 days
            2, 5,       // quarter, hour: 13:30
            4,          // window 90
            0,          // goods: Holz
            74,         // below the inland share of 75: land 1
            0,          // receiver: customer 1
            70,         // not below 70: the longer delivery span
            1,          // +4 days
            0, 0,       // 08:00
            0,          // window 30
            40,         // quantity 45
            4,          // forklift (4 % 4 == 0); no crane draw follows
        });
        Frachtdaten f;
        kunden.createFrachtdaten(0, QDate(2026, 3, 2), f, false, 0);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(f.sender, 0);
        // The pick-up lies two days plus the draw after the base date: 2 March + 2 + 3 = 7 March.
        QCOMPARE(f.abholDatum, QDate(2026, 3, 7));
        // Hours start at 8 and minutes go in quarters: 8 + 5 = 13 and 2 * 15 = 30. The window in
        // the next line is 30 + 4 * 15 = 90.
        QCOMPARE(f.abholZeit, QTime(13, 30));
        QCOMPARE(f.abholFenster, 90);
        QCOMPARE(f.ware, int(Holz));
        QCOMPARE(f.empfaenger, 1);
        // Counted from the pick-up, not from the base date: 7 March + 4 days = 11 March.
        QCOMPARE(f.lieferDatum, QDate(2026, 3, 11));
        QCOMPARE(f.lieferZeit, QTime(8, 0));
        QCOMPARE(f.lieferFenster, 30);
        // The smallest load is 5, so draw 40 gives 45.
        QCOMPARE(f.menge, 45);
        QCOMPARE(f.ausstattung, int(Sonderausstattung::Gabelstapler));
    }

    // The tail holds the equipment draws, whose number depends on whether the goods are still
    // oversize once the receiver is known.
    void oversizeGoods_data()
    {
        QTest::addColumn<int>("landDraw");
        QTest::addColumn<int>("receiverDraw");
        QTest::addColumn<int>("empfaenger");
        QTest::addColumn<int>("ware");
        QTest::addColumn<QVector<int>>("tail");
        QTest::addColumn<int>("ausstattung");
        // Inland: the goods stay oversize, so no forklift draw; crane drawn.
        QTest::newRow("inland") << 10 << 0 << 0 << int(Turbine) << QVector<int>{ 0 }
                                << int(Sonderausstattung::Kran);
        // Overseas receiver: the goods become 39, then both draws follow.
        QTest::newRow("overseas") << 90 << 1 << 2 << int(Sondergut) << QVector<int>{ 1, 3 }
                                  << 0;
    }

    void oversizeGoods()
    {
        QFETCH(int, landDraw);
        QFETCH(int, receiverDraw);
        QFETCH(int, empfaenger);
        QFETCH(int, ware);
        QFETCH(QVector<int>, tail);
        QFETCH(int, ausstattung);
        Kunden kunden;
        smallList(kunden);
        kunden.kunden[0].ankauf << Turbine;    // an inland receiver of turbines
        // Thirteen draws come before the equipment. The fifth, 1, picks the turbine from customer
        // 1's goods; the sixth and seventh decide between inland and overseas and choose the
        // receiver.
        QVector<int> script{ 0, 0, 0, 0, 1, landDraw, receiverDraw, 0, 0, 0, 0, 0, 0 };
        script += tail;
        WinRand::setScript(script);
        Frachtdaten f;
        kunden.createFrachtdaten(1, QDate(2026, 3, 2), f, false, 0);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(f.empfaenger, empfaenger);
        QCOMPARE(f.ware, ware);
        QCOMPARE(f.ausstattung, ausstattung);
    }

    void frachtdatenSpans()
    {
        Kunden kunden;
        smallList(kunden);
        WinRand::srand(99);
        // The base date is moved five days on, but the lead time below is measured from 10 June. A
        // pick-up 2 to 7 days after the base therefore shows as 7 to 12.
        const QDate basis = QDate(2026, 6, 10).addDays(5);
        for (int i = 0; i < 300; ++i) {
            Frachtdaten f;
            kunden.createFrachtdaten(i % 2, basis, f, true, 2);
            const int vorlauf = int(QDate(2026, 6, 10).daysTo(f.abholDatum));
            QVERIFY(vorlauf >= 7 && vorlauf <= 12);
            const int dauer = int(f.abholDatum.daysTo(f.lieferDatum));
            QVERIFY(dauer >= 1 && dauer <= 6);
            QVERIFY(f.menge >= 5 && f.menge <= 45);
            QVERIFY(f.abholZeit >= QTime(8, 0) && f.abholZeit <= QTime(13, 45));
            QCOMPARE(f.abholZeit.minute() % 15, 0);
            // Ten steps of a quarter hour: 30 + 9 * 15 = 165 at most.
            QVERIFY(f.abholFenster >= 30 && f.abholFenster <= 165);
            // Without overseas, never the New York customer.
            QVERIFY(f.empfaenger != 2);
        }
    }

    // A sender with nothing to sell leaves goods and receiver at -1, so callers must check for
    // that before using them as indexes.
    void frachtdatenWithoutGoods()
    {
        Kunden kunden;
        smallList(kunden);
        kunden.kunden[0].verkauf.clear();
        WinRand::srand(1);
        Frachtdaten f;
        kunden.createFrachtdaten(0, QDate(2026, 3, 2), f, false, 1);
        QCOMPARE(f.ware, -1);
        QCOMPARE(f.empfaenger, -1);
    }

    // The pairs 9/10 and 19/20 sit on either side of the reputation at which requests begin for
    // difficulties 0 and 1. Difficulty 7 gives the same quota as 2.
    void quota_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("ansehen");
        QTest::addColumn<int>("quote");
        QTest::newRow("0/9") << 0 << 9 << 0;
        QTest::newRow("0/10") << 0 << 10 << 1;
        QTest::newRow("0/100") << 0 << 100 << 12;
        QTest::newRow("1/19") << 1 << 19 << 0;
        QTest::newRow("1/20") << 1 << 20 << 2;
        QTest::newRow("2/29") << 2 << 29 << 0;
        QTest::newRow("2/50") << 2 << 50 << 3;
        QTest::newRow("7/50") << 7 << 50 << 3;
    }

    void quota()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, ansehen);
        QFETCH(int, quote);
        QCOMPARE(Kunden::tagesQuote(schwierigkeit, ansehen), quote);
    }

    // Covers both passes of a day: new customers first, then those with completed orders, each
    // after its own shuffle.
    void dailyDemandDrawOrder()
    {
        Kunden kunden;
        kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11) << kunde(1, 2, 11);
        kunden.kunden[1].abgeschlosseneAuftraege = 2;
        kunden.kunden[1].zufriedenheit = 0;
        kunden.kunden[2].abgeschlosseneAuftraege = 1;
        kunden.kunden[2].zufriedenheit = 100;

        QVector<int> anfragen;
        auto senden = [&](int k) { anfragen << k; };

        // Too little reputation: nothing is drawn.
        WinRand::setScript({ 0 });
        // Reputation 9 at difficulty 0 gives quota 0, which ends the day before the shuffle,
        // however strong the advertising is.
        kunden.taeglicheNachfrage(0, 9, 2, 5, 5, senden);
        QCOMPARE(WinRand::scriptRemaining(), 1);
        QVERIFY(anfragen.isEmpty());

        WinRand::setScript({
            0, 0,   // shuffle to 1, 2, 0
            0,      // customer 0 (new): the television chance hits
            1, 1,   // shuffle to 1, 0, 2
            0,      // customer 1: satisfaction 0 and draw 0 still sends
        });
        // The shuffle swaps from the end: 0,1,2 with draws 0, 0 becomes 2,1,0 and then 1,2,0. The
        // second shuffle goes on from that order, not from a fresh list, and draws 1, 1 give
        // 1,0,2.
        kunden.taeglicheNachfrage(0, 10, 0, 0, 3, senden);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        // The quota here is 1, yet two requests go out: each pass counts its own. Customer 2 is
        // not drawn for, because customer 1 has already filled the second pass.
        QCOMPARE(anfragen, (QVector<int>{ 0, 1 }));
    }

    // A list of one needs no shuffle draw, so the script starts directly with the advertising
    // chances.
    void newCustomerChances()
    {
        Kunden kunden;
        kunden.kunden << kunde(1, 1, 0);
        QVector<int> anfragen;
        auto senden = [&](int k) { anfragen << k; };
        // Homepage 2, print and television: three chances drawn in order;
        // the first and third hit, so one customer sends two requests even
        // though the quota is 1 (the pass checks the quota per customer).
        WinRand::setScript({ 0, 1, 0 });
        kunden.taeglicheNachfrage(0, 10, 2, 4, 4, senden);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        QCOMPARE(anfragen, (QVector<int>{ 0, 0 }));

        // Overseas customers and customers without goods never send as new.
        anfragen.clear();
        // The land stays 1; the overseas city alone rules the customer out, and it does so before
        // any chance is drawn.
        kunden.kunden[0].stadt = 10001;
        WinRand::setScript({ 0, 0, 0 });
        kunden.taeglicheNachfrage(0, 50, 0, 0, 1, senden);
        QVERIFY(anfragen.isEmpty());
        QCOMPARE(WinRand::scriptRemaining(), 3);
        WinRand::clearScript();
        kunden.kunden[0].stadt = 1;
        kunden.kunden[0].verkauf.clear();
        WinRand::setScript({ 0 });
        kunden.taeglicheNachfrage(0, 50, 0, 0, 1, senden);
        QVERIFY(anfragen.isEmpty());
        QCOMPARE(WinRand::scriptRemaining(), 0);   // drawn, but nothing to ship
    }

    void saveAndLoad()
    {
        WinRand::srand(3);
        Kunden kunden;
        kunden.createKunden();
        // Guards the fixed indexes 2 to 4 used below.
        QVERIFY(kunden.kunden.size() > 10);
        kunden.kunden[2].letzterAuftrag = QDate(2026, 4, 1);
        kunden.kunden[2].abgeschlosseneAuftraege = 4;
        // Lists that differ from the trade's own come back as stored, not
        // as the trade's.
        kunden.kunden[3].ankauf = { kunden.kunden[3].verkauf.value(0, int(Holz)) };
        kunden.kunden[4].verkauf.clear();
        DebugLog::Capture log;
        const QByteArray data = saveBlock(kunden);
        QVERIFY(log.contains(QStringLiteral("%1 Kunden gespeichert.").arg(kunden.kunden.size())));

        Kunden back;
        QCOMPARE(loadBlock(back, data), QDataStream::Ok);
        QVERIFY(log.contains(QStringLiteral("%1 Kunden geladen.").arg(kunden.kunden.size())));
        QCOMPARE(back.kunden.size(), kunden.kunden.size());
        for (int i = 0; i < back.kunden.size(); ++i) {
            QVERIFY(back.kunden[i].gleicheDaten(kunden.kunden[i]));
            QCOMPARE(back.kunden[i].weiblich, 0);   // not saved
        }
    }

    // Offsets count bytes in a block of four-byte ints: the customer count at 0, then the first
    // customer from 4, with land, city at 8, trade at 20 and satisfaction as the eleventh int at 4
    // + 10 * 4 = 44. An offset of -1 patches nothing. A change to the save format moves these
    // positions.
    void damagedBlocks_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cut");
        QTest::newRow("truncated") << -1 << 0 << 7;
        QTest::newRow("huge count") << 0 << 100000000 << 0;
        QTest::newRow("negative count") << 0 << -1 << 0;
        QTest::newRow("unknown city") << 8 << 999 << 0;
        QTest::newRow("unknown land") << 4 << 77 << 0;
        QTest::newRow("unknown trade") << 20 << 12 << 0;
        QTest::newRow("satisfaction 101") << 4 + 10 * 4 << 101 << 0;
    }

    void damagedBlocks()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, cut);
        Kunden kunden;
        smallList(kunden);
        QByteArray data = saveBlock(kunden);
        if (offset >= 0)
            data = patchInt(data, offset, value);
        data.chop(cut);
        Kunden back;
        QVERIFY(loadBlock(back, data) != QDataStream::Ok);
        // Customers read before the damage may stay in the list, so the check is for fewer than
        // four rather than for none.
        QVERIFY(back.kunden.size() < kunden.kunden.size());
    }

    // Trade 0 sells one kind of goods, so the block ends with the count of that list and its
    // single id.
    void damagedGoodsList()
    {
        Kunden kunden;
        kunden.kunden << kunde(1, 1, 0);
        QByteArray data = saveBlock(kunden);
        // The last int is the only goods id of the verkauf list.
        data = patchInt(data, data.size() - 4, 12345);
        Kunden back;
        QVERIFY(loadBlock(back, data) != QDataStream::Ok);
        QVERIFY(back.kunden.isEmpty());
        // A goods count larger than the bytes left fails before reading.
        data = patchInt(saveBlock(kunden), saveBlock(kunden).size() - 8, 5000);
        // The count sits eight bytes before the end. 5000 ids would need 20000 bytes, while four
        // are left.
        QVERIFY(loadBlock(back, data) != QDataStream::Ok);
    }
};

VELKOR_TEST_MAIN(TestKunden)
#include "tst_kunden.moc"
