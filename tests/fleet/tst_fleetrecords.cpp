// Fleet records in the savegame: the stream form of each record, both fleet
// blocks read back whole, and damaged blocks refused.

#include "fleetfixture.h"
#include "velkortest.h"

#include "fleet/gespannstatus.h"
#include "platform/debuglog.h"
#include "routing/pathfinder.h"

#include <limits>

namespace {

// A truck with nearly every field filled; the empty auDatum and the leasingId of -1 cover the
// unset forms. Its id and gespannId match vollesGespann, and type 11 fits category 0, so both
// records can stand in one fleet block and a damage case changes one thing at a time.
Lkw vollerLkw()
{
    Lkw l;
    l.id = 4;
    l.kategorie = 0;
    l.lkwTypId = 11;
    l.gespannId = 2;
    l.kennzeichen = QStringLiteral("KS-JA 0004");
    l.modell = QStringLiteral("Zugmaschine");
    l.ausstattung = 5;
    l.verbrauchLeer = 25;
    l.verbrauch = 31;
    l.stellplaetze = 2;
    l.ladevolumen = 9;
    l.gesamtgewicht = 18;
    l.leistung = 320;
    l.typKennzahl = 17;
    l.erstzulassung = QDate(2024, 2, 29);
    l.kilometerstand = 123456;
    l.schadstoffklasse = 1;
    l.vorbesitzer = 2;
    l.preis = 9000000;
    l.kreditId = 3;
    l.leasingId = -1;
    l.wartungsvertrag = true;
    l.wartungsKosten = 33000;
    l.wartungRestmonate = 3;
    l.versicherung = 1;
    l.deckung = 1;
    l.versicherungRestmonate = -1;
    l.beitrag = 12000;
    l.huDatum = QDate(2026, 5, 1);
    l.auDatum = QDate();
    l.inspektionKm = 100000;
    l.filialeId = 0;
    l.kuendigungsZaehler = 999;
    l.verschleiss = 12.25f;
    l.reifenKm = 90000;
    l.tankinhalt = 640;
    return l;
}

// Stops built here differ just in id, kind and quantity.
TourStation station(int id, int art, int menge)
{
    TourStation s;
    s.id = id;
    s.art = art;
    s.erledigt = 1;
    s.stadtId = 101;
    s.ort = 1;
    s.geplant = QDateTime(QDate(2027, 3, 2), QTime(9, 30), Qt::UTC);
    s.menge = menge;
    s.sendungId = 77;
    return s;
}

// The counterpart of vollerLkw: train 2 is pulled by vehicle 4. stationId names the first of its
// two stops, and kante 0 is the index of the single link in the route, so both point at something
// that exists.
Gespann vollesGespann()
{
    Gespann g;
    g.id = 2;
    g.status = GespannStatus::Tour;
    g.fahrerId = 5;
    g.zugmaschineId = 4;
    g.ausstattung = 5;
    g.stellplaetze = 2;
    g.disponentId = 6;
    g.vonStadt = 100;
    g.vonOrt = 0;
    g.nachStadt = 101;
    g.nachOrt = 1;
    g.stationId = 8;
    g.kante = 0;
    g.kmInKante = 3.5f;
    g.reserviert = true;
    g.tempo = 100;
    g.gasGeben = true;
    g.fahrzeit = 3600;
    g.kmStau = 1.5f;
    g.kmPanne = 2.5f;
    g.kmKontrolle = 4.0f;
    g.pausen = 1;
    g.auslieferungen = 2;
    g.letzteAuslieferung = QDateTime(QDate(2027, 3, 1), QTime(14, 0), Qt::UTC);
    g.tourStationen = {station(8, TourStation::Einladen, 3), station(9, TourStation::Ausladen, 3)};
    g.route = {RoutenKante{3, 0.6f, -0.8f}};
    return g;
}

// Reads with the settings of SaveStream, so the byte order matches that of the writer. An offset
// past the end gives 0, so a comparison with 0 alone does not prove that the bytes are there.
qint32 intAt(const QByteArray &b, int offset)
{
    QDataStream in(b.mid(offset, 4));
    SaveStream::prepare(in);
    qint32 v = 0;
    in >> v;
    return v;
}

} // namespace

// The tests write a record or block into bytes, read it into another object and compare the two.
// Damage is planted either in the records before saving or in the bytes afterwards, and loading
// must then fail the stream.
class TestFleetRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        fillGameStore();
        // No path finder exists here, so link numbers in the records, such as 3 in vollesGespann,
        // belong to no net, and a negative one has to be refused without its help.
        PathFinder::setInstance(nullptr);
    }
    void cleanupTestCase() { Datenbank::clear(); }
    // The game of a test is a local of that test, so the global pointer is dropped before the next
    // one.
    void cleanup() { Game::setInstance(nullptr); }

    // Field order and sizes of every record, and the tour plan ahead of the route.
    void recordStreams()
    {
        const Lkw l = vollerLkw();
        const QByteArray lb = writeBlock([&](QDataStream &s) { l.save(s); });
        // 141 bytes of fixed fields plus the two strings' UTF-16 text.
        QCOMPARE(lb.size(), 141 + 2 * (l.kennzeichen.size() + l.modell.size()));
        // With id at 0 and kategorie at 4, gespannId at 12 leaves room for one four-byte field
        // between them.
        QCOMPARE(intAt(lb, 4), 0);                   // kategorie right after id
        QCOMPARE(intAt(lb, 12), 2);                  // gespannId before the plate
        Lkw l2;
        bool all = false;
        QVERIFY(readBlock(lb, [&](QDataStream &s) { l2.load(s); }, &all));
        // A sound stream alone would not show a reader that stops too early, so the end of the
        // data is checked as well.
        QVERIFY(all);
        QVERIFY(l2 == l);

        const Gespann g = vollesGespann();
        const QByteArray gb = writeBlock([&](QDataStream &s) { g.save(s); });
        // 107 fixed bytes, the stop count, two stops of 46 bytes, the link count and one link of
        // 12 bytes make 219.
        QCOMPARE(gb.size(), 107 + 4 + 2 * 46 + 4 + 12);
        QCOMPARE(intAt(gb, 107), 2);                 // stops first ...
        QCOMPARE(intAt(gb, 107 + 4 + 2 * 46), 1);    // ... then the links
        Gespann g2;
        // The target already holds two links and one stop. A load that merely appended would end
        // with three of each.
        g2.route = {RoutenKante{9, 1, 0}, RoutenKante{9, 1, 0}};
        g2.tourStationen = {station(1, 1, 1)};
        QVERIFY(readBlock(gb, [&](QDataStream &s) { g2.load(s); }, &all));
        QVERIFY(all);
        QVERIFY(g2 == g);                            // lists emptied before reading

        CharterTicket t;
        t.id = 3;
        t.art = CharterTicket::Schiff;
        t.status = CharterTicket::Unterwegs;
        t.von = 100;
        t.nach = 200;
        t.abfahrt = QDateTime(QDate(2027, 3, 4), QTime(6, 0), Qt::UTC);
        t.ware = 2;
        t.menge = 12;
        t.preis = 150000;
        const QByteArray tb = writeBlock([&](QDataStream &s) { t.save(s); });
        QCOMPARE(tb.size(), 50);
        CharterTicket t2;
        QVERIFY(readBlock(tb, [&](QDataStream &s) { t2.load(s); }));
        QVERIFY(t2 == t);

        Genehmigung p;
        p.art = 7;
        p.id = 1;
        p.vonStadt = 100;
        p.nachStadt = 101;
        p.gueltigVon = QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC);
        p.gueltigBis = QDateTime(QDate(2027, 3, 1), QTime(18, 0), Qt::UTC);
        p.ware = 39;
        p.kosten = 45000;
        p.aktiv = true;
        const QByteArray pb = writeBlock([&](QDataStream &s) { p.save(s); });
        QCOMPARE(pb.size(), 39);                     // art is not written
        Genehmigung p2;
        // A value other than 0 is put in first, so the check below shows that load resets art
        // rather than leaving it alone.
        p2.art = 3;
        QVERIFY(readBlock(pb, [&](QDataStream &s) { p2.load(s); }));
        QCOMPARE(p2.art, 0);
        // The comparison includes art, so the original is brought to the value that a loaded
        // permit has.
        p.art = 0;
        QVERIFY(p2 == p);
    }

    void emptyFleetBlocks()
    {
        Fuhrpark f;
        // The capture starts before saving, since the lines of both save and load are counted from
        // it.
        DebugLog::Capture cap;
        const QByteArray a = writeBlock([&](QDataStream &s) { f.save(s); });
        // An empty block is 18 four-byte values, 72 bytes: eleven single values, then the counts
        // of vehicles, road trains and tickets, and the counts of four statistics.
        QCOMPARE(a.size(), (11 + 3 + 4) * 4);
        QCOMPARE(cap.lines().count(QStringLiteral("Fuhrpark: 0 Statistiken gespeichert.")), 4);
        Fuhrpark g;
        QVERIFY(readBlock(a, [&](QDataStream &s) { g.load(s); }));
        QVERIFY(g.lkws.isEmpty() && g.gespanne.isEmpty() && g.tickets.isEmpty());
        QCOMPARE(cap.lines().count(QStringLiteral("Fuhrpark: 0 Statistiken geladen.")), 4);
    }

    // Both blocks of a used fleet come back whole; a game of a version
    // without the permit block keeps none.
    void blocksRoundTrip()
    {
        auto game = fleetGame();
        Fuhrpark &f = game->fuhrpark;
        Lkw zug = testLkw(0, 11);
        const int z = f.addLkw(zug, game->filialen.hauptfilialeId);
        Lkw auf = testLkw(1, 12);
        const int a = f.addLkw(auf);
        const int gid = f.lkws[z].gespannId;
        f.setAnhaenger(gid, a);
        f.gespanne[gid].tourStationen = {station(0, 1, 2), station(1, 2, 2)};
        // The stops were given ids 0 and 1 by hand, so the counter must be moved past them as
        // well.
        f.naechsteStationId = 2;
        CharterTicket t;
        t.von = 100;
        t.nach = 200;
        f.addTicket(t);
        Genehmigung p;
        p.ware = 39;
        f.addGenehmigung(p);
        // The same permit is added twice and gets two ids, which is why the counter stands at 2 at
        // the end.
        f.addGenehmigung(p);
        f.samstagGenehmigungen = 2;
        f.sonntagGenehmigungen = 1;
        f.dieselpreis = 127;
        f.firmenKm = 5000;
        f.kmWoche = 300;
        f.reparaturkostenWoche = 4500;
        f.dieselpreisStatistik = {Statistikwert{QDate(2027, 2, 28), 125}};
        f.kmStatistik = {Statistikwert{QDate(2027, 2, 21), 10}, Statistikwert{QDate(2027, 2, 28), 20}};
        // Called for its effect on the plate counter, which is compared after loading; the plate
        // itself is not used.
        f.makeKennzeichen();

        const QByteArray b1 = writeBlock([&](QDataStream &s) { f.save(s); });
        const QByteArray b2 = writeBlock([&](QDataStream &s) { f.saveGenehmigungen(s); });

        Fuhrpark r;
        DebugLog::Capture cap;
        bool all = false;
        QVERIFY(readBlock(b1, [&](QDataStream &s) { r.load(s); }, &all));
        QVERIFY(all);
        QCOMPARE(r.lkws, f.lkws);
        QCOMPARE(r.gespanne, f.gespanne);
        QCOMPARE(r.tickets, f.tickets);
        QCOMPARE(r.dieselpreisStatistik, f.dieselpreisStatistik);
        QCOMPARE(r.kmStatistik, f.kmStatistik);
        QVERIFY(r.gespannStatistik.isEmpty() && r.reparaturStatistik.isEmpty());
        QCOMPARE(r.samstagGenehmigungen, 2);
        QCOMPARE(r.sonntagGenehmigungen, 1);
        QCOMPARE(r.naechsteLkwId, 2);
        // Two vehicles but one road train: the tractor unit brought its own, the semitrailer was
        // coupled to it.
        QCOMPARE(r.naechsteGespannId, 1);
        QCOMPARE(r.naechsteKennzeichenNr, 2);
        QCOMPARE(r.naechsteTicketId, 1);
        QCOMPARE(r.naechsteStationId, 2);
        QCOMPARE(r.dieselpreis, 127);
        QCOMPARE(r.kmWoche, 300);
        QCOMPARE(r.firmenKm, 5000);
        QCOMPARE(r.reparaturkostenWoche, 4500);
        QVERIFY(cap.lines().contains(QStringLiteral("Fuhrpark: 2 LKWs geladen.")));
        QVERIFY(cap.lines().contains(QStringLiteral("Ticket: 0, Von: Kassel, Nach: Posen.")));

        // Versions 1.1 and 1.2: only the first block is read.
        QVERIFY(r.genehmigungen.isEmpty());
        // The permit counter belongs to the second block, so it keeps its initial value until that
        // block is read.
        QCOMPARE(r.naechsteGenehmigungId, 0);
        // From 1.3 on the permits follow near the end of the file.
        QVERIFY(readBlock(b2, [&](QDataStream &s) { r.loadGenehmigungen(s); }, &all));
        QVERIFY(all);
        QCOMPARE(r.genehmigungen, f.genehmigungen);
        QCOMPARE(r.naechsteGenehmigungId, 2);
        QVERIFY(cap.lines().contains(QStringLiteral("Fuhrpark: 2 Genehmigungen geladen.")));
    }

    // Damaged data fails the stream instead of planting bad records.
    void damagedBlocksRefused_data()
    {
        QTest::addColumn<int>("fall");
        QTest::newRow("vehicle category") << 0;
        QTest::newRow("vehicle type of another category") << 1;
        QTest::newRow("unknown vehicle type") << 2;
        QTest::newRow("wear above 100") << 3;
        QTest::newRow("road-train status") << 4;
        QTest::newRow("current link past the route") << 5;
        QTest::newRow("negative link index") << 6;
        QTest::newRow("stop kind") << 7;
        QTest::newRow("ticket status") << 8;
        QTest::newRow("id beyond the counter") << 9;
        QTest::newRow("road train names a missing vehicle") << 10;
        QTest::newRow("21 statistics samples") << 11;
        QTest::newRow("place kind of the leg") << 12;
        QTest::newRow("km not a number") << 13;
    }
    void damagedBlocksRefused()
    {
        QFETCH(int, fall);
        Fuhrpark f;
        // The counters lie just above the ids 4 and 2 of the two records, so the ids are valid
        // unless a case changes them.
        f.naechsteLkwId = 5;
        f.naechsteGespannId = 3;
        Lkw l = vollerLkw();
        Gespann g = vollesGespann();
        CharterTicket t;
        t.id = 0;
        switch (fall) {
        // The categories run from 0 to 5, so 6 is the first value outside.
        case 0: l.kategorie = 6; break;
        // Type 12 exists but belongs to category 1, and the truck has category 0.
        case 1: l.lkwTypId = 12; break;
        case 2: l.lkwTypId = 99; break;
        case 3: l.verschleiss = 100.5f; break;
        case 4: g.status = GespannStatus::Anzahl; break;
        // The route has one link, at index 0.
        case 5: g.kante = 2; break;
        case 6: g.route[0].verbindung = -4; break;
        case 7: g.tourStationen[0].art = 3; break;
        case 8: t.status = 4; break;
        // The id equals the counter, the smallest value that is too high. The road train is
        // changed along with it, so its reference still finds the vehicle.
        case 9: l.id = 5; g.zugmaschineId = 5; break;
        case 10: g.anhaengerId = 9; break;
        case 11:
            // The dates rise week by week, so nothing but the number of samples is wrong.
            for (int i = 0; i < 21; ++i)
                f.kmStatistik.append(Statistikwert{QDate(2027, 1, 1).addDays(7 * i), i});
            break;
        case 12: g.nachOrt = 5; break;
        // Comparisons with NaN are false, so a check such as kmPanne < 0 would let it through.
        case 13: g.kmPanne = std::numeric_limits<float>::quiet_NaN(); break;
        }
        // Inserted directly, because addLkw would assign ids itself. save writes the bad values as
        // they are, and the refusal is left to load.
        f.lkws.insert(l.id, l);
        f.gespanne.insert(g.id, g);
        f.tickets.insert(t.id, t);
        const QByteArray b = writeBlock([&](QDataStream &s) { f.save(s); });
        Fuhrpark r;
        QVERIFY(!readBlock(b, [&](QDataStream &s) { r.load(s); }));
    }

    // Counts larger than the bytes left, and cut-off blocks, fail.
    void truncatedAndOversized()
    {
        Fuhrpark f;
        Lkw l = vollerLkw();
        f.naechsteLkwId = 5;
        f.lkws.insert(l.id, l);
        const QByteArray b = writeBlock([&](QDataStream &s) { f.save(s); });
        Fuhrpark r;
        // The whole block has to load first, otherwise the failures below would prove nothing.
        QVERIFY(readBlock(b, [&](QDataStream &s) { r.load(s); }));
        // 10 ends inside the eleven leading values, 44 right before the vehicle count, 60 twelve
        // bytes into the first vehicle, and the last cut takes a single byte off the end.
        for (int cut : {10, 44, 60, b.size() - 1}) {
            Fuhrpark x;
            QVERIFY2(!readBlock(b.left(cut), [&](QDataStream &s) { x.load(s); }), qPrintable(QString::number(cut)));
        }
        QByteArray huge = b;
        huge[44] = char(0x7f);                       // vehicle count far beyond the data
        Fuhrpark y;
        QVERIFY(!readBlock(huge, [&](QDataStream &s) { y.load(s); }));

        Fuhrpark p;
        // The counter lies above the permit's id 0, so the block is sound apart from the damage
        // done below.
        p.naechsteGenehmigungId = 1;
        Genehmigung gen;
        gen.id = 0;
        p.genehmigungen.insert(0, gen);
        const QByteArray pb = writeBlock([&](QDataStream &s) { p.saveGenehmigungen(s); });
        Fuhrpark z;
        QVERIFY(!readBlock(pb.left(pb.size() - 1), [&](QDataStream &s) { z.loadGenehmigungen(s); }));
        QByteArray bad = pb;
        // Four bytes of counter come first, so index 4 falls into the permit count.
        bad[4] = char(0x40);
        QVERIFY(!readBlock(bad, [&](QDataStream &s) { z.loadGenehmigungen(s); }));
    }
};

VELKOR_TEST_MAIN(TestFleetRecords)
#include "tst_fleetrecords.moc"
