/*
 * Pins the stored byte layout, the round trip and the display text of the order records.
 * Frachtdaten is embedded in both Auftrag and FrachtboerseAuftrag, so its 44 bytes are part of
 * their sizes and a change to it moves both. The byte tests fix widths and offsets by number,
 * while the round trips compare whole records and hold for any layout that reads back what it
 * wrote. Each test builds its own records, and description() fills the database first because its
 * text is made from names looked up there.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "orders/auftrag.h"
#include "orders/frachtboerseauftrag.h"
#include "orders/kunden.h"
#include "orders/sendung.h"

using namespace OrdersFixture;

class TestAuftragRecords : public QObject
{
    Q_OBJECT

private:
    // The numbers all differ and none is zero, so a field that is skipped or swapped in streaming
    // shows up in a comparison. It stands outside the slots section, so Qt Test does not run it as
    // a test.
    static Frachtdaten sampleFracht()
    {
        Frachtdaten f;
        f.ware = 7;
        f.menge = 12;
        f.ausstattung = Sonderausstattung::Kran | Sonderausstattung::Kuehlung;
        f.sender = 3;
        f.abholDatum = QDate(2026, 3, 2);
        f.abholZeit = QTime(9, 45);
        f.abholFenster = 90;
        f.empfaenger = 8;
        f.lieferDatum = QDate(2026, 3, 5);
        f.lieferZeit = QTime(13, 15);
        f.lieferFenster = 30;
        return f;
    }

private slots:
    void streamSizes()
    {
        Auftrag a;
        a.frachtdaten = sampleFracht();
        Sendung s;
        FrachtboerseAuftrag fb;
        // Seven ints, two dates and two times at four bytes each: 11 * 4 = 44.
        QCOMPARE(bytesOf(sampleFracht()).size(), 44);
        // Eight four-byte fields, one bool byte, beschaedigt and the freight: 32 + 1 + 4 + 44 =
        // 81.
        QCOMPARE(bytesOf(a).size(), 81);
        QCOMPARE(bytesOf(s).size(), 41);
        QCOMPARE(bytesOf(fb).size(), 6 * 4 + 44);
        // Null dates and times keep their fixed width.
        QCOMPARE(bytesOf(Frachtdaten()).size(), 44);
    }

    // A bool takes one byte without padding, so the fields after it sit at odd offsets. The ints
    // on both sides carry four different bytes each, which exposes a shift by one and also fixes
    // the order as high byte first.
    void boolBytesSitBetweenTheirNeighbours()
    {
        Auftrag a;
        a.anrufAnliegen = 0x01020304;
        a.beschaedigt = 0x05060708;
        a.puenktlich = false;
        QByteArray b = bytesOf(a);
        // nummer, status, datum, preis, offeneMenge, versicherung, anrufVerpasst, anrufAnliegen
        QCOMPARE(b.mid(28, 4), QByteArray::fromHex("01020304"));
        QCOMPARE(b.at(32), char(0));
        QCOMPARE(b.mid(33, 4), QByteArray::fromHex("05060708"));
        a.puenktlich = true;
        QCOMPARE(bytesOf(a).at(32), char(1));

        Sendung s;
        s.menge = 0x11121314;
        s.lkw = 0x21222324;
        s.kuehlung = true;
        b = bytesOf(s);
        // nummer, status and auftragNr fill bytes 0 to 11, so menge starts at 12.
        QCOMPARE(b.mid(12, 4), QByteArray::fromHex("11121314"));
        QCOMPARE(b.at(16), char(1));
        QCOMPARE(b.mid(17, 4), QByteArray::fromHex("21222324"));
    }

    void roundTrips()
    {
        Auftrag a;
        a.nummer = 42;
        a.status = Auftragsstatus::TeilweiseGeplant;
        a.datum = QDate(2026, 2, 28);
        a.preis = 123456;
        a.offeneMenge = 8;
        a.versicherung = -1;
        a.anrufVerpasst = 1;
        a.anrufAnliegen = -1;
        a.puenktlich = false;
        a.beschaedigt = 3;
        a.frachtdaten = sampleFracht();
        QCOMPARE(fromBytes<Auftrag>(bytesOf(a)), a);

        Auftrag leer;   // null dates everywhere
        const Auftrag back = fromBytes<Auftrag>(bytesOf(leer));
        QCOMPARE(back, leer);
        QVERIFY(back.datum.isNull());
        QVERIFY(back.frachtdaten.abholZeit.isNull());

        Sendung s;
        s.nummer = 9;
        s.status = Sendungsstatus::Charter;
        s.auftragNr = 42;
        s.menge = 5;
        s.kuehlung = true;
        s.lkw = -1;
        s.standort = 3;
        s.standortArt = Standortart::Hafen;
        s.ziel = 10001;
        s.zielArt = Standortart::Hafen;
        s.charterTicket = -1;
        QCOMPARE(fromBytes<Sendung>(bytesOf(s)), s);

        FrachtboerseAuftrag fb;
        fb.id = 77;
        fb.frei = 5;
        fb.anbieter = 2;
        fb.datum = QDate(2026, 1, 1);
        fb.uhrzeit = QTime(13, 45);
        fb.preis = 60819;
        fb.frachtdaten = sampleFracht();
        QCOMPARE(fromBytes<FrachtboerseAuftrag>(bytesOf(fb)), fb);
    }

    void truncatedRecordFailsTheStream()
    {
        QDataStream::Status status = QDataStream::Ok;
        // 60 of the 81 bytes end inside the freight data, which begins at byte 37: the first
        // fields still read well and the failure comes partway through.
        fromBytes<Auftrag>(bytesOf(Auftrag()).left(60), &status);
        QVERIFY(status != QDataStream::Ok);
    }

    void derivedTimes()
    {
        Auftrag a;
        a.frachtdaten.abholDatum = QDate(2026, 5, 4);
        a.frachtdaten.abholZeit = QTime(23, 0);
        a.frachtdaten.abholFenster = 165;
        a.frachtdaten.lieferDatum = QDate(2026, 5, 6);
        a.frachtdaten.lieferZeit = QTime(10, 0);
        a.frachtdaten.lieferFenster = 30;
        QCOMPARE(a.getAbholungStart(), QDateTime(QDate(2026, 5, 4), QTime(23, 0), Qt::UTC));
        // 165 minutes from 23:00 are 60 up to midnight and 105 after it, so the window ends at
        // 01:45 on the next day.
        QCOMPARE(a.getAbholungEnde(), QDateTime(QDate(2026, 5, 5), QTime(1, 45), Qt::UTC));
        QCOMPARE(a.getLieferungEnde(), QDateTime(QDate(2026, 5, 6), QTime(10, 30), Qt::UTC));
        // QDateTime compares points in time, so equality alone would not prove that the result is
        // kept in UTC.
        QCOMPARE(a.getAbholungStart().timeSpec(), Qt::UTC);
    }

    void description_data()
    {
        QTest::addColumn<int>("ware");
        QTest::addColumn<QString>("mengenZeile");
        QTest::newRow("pallets") << int(Holz) << QStringLiteral("Menge: 12 EPAL");
        QTest::newRow("pieces") << int(Schrauben) << QStringLiteral("Menge: 12 Stk");
    }

    void description()
    {
        QFETCH(int, ware);
        QFETCH(QString, mengenZeile);
        fillDatenbank();
        Kunden kunden;
        Kunde k;
        k.land = 1;
        k.stadt = 1;
        k.firma = 1;
        k.rechtsform = 1;
        k.gewerbetyp = 0;
        kunden.kunden << k;
        k.stadt = 2;
        k.gewerbetyp = 11;
        kunden.kunden << k;

        Auftrag a;
        a.nummer = 7;
        a.preis = 123405;
        a.frachtdaten.ware = ware;
        a.frachtdaten.menge = 12;
        // Sender and receiver are positions in the list filled above, not ids: 0 is the customer
        // in Bremen, 1 the one in München.
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = QDate(2026, 5, 4);
        a.frachtdaten.abholZeit = QTime(23, 0);
        a.frachtdaten.abholFenster = 165;
        a.frachtdaten.lieferDatum = QDate(2026, 5, 6);
        a.frachtdaten.lieferZeit = QTime(8, 15);
        a.frachtdaten.lieferFenster = 30;

        const QStringList z = a.toString(kunden).split(QLatin1Char('\n'));
        QCOMPARE(z.size(), 10);
        QCOMPARE(z[0], QStringLiteral("Auftrag Nr. 000007"));
        // Prices are held in cents, so 123405 prints as 1234,05.
        QCOMPARE(z[1], QStringLiteral("Preis: 1234,05 EUR"));
        QCOMPARE(z[3], mengenZeile);
        QCOMPARE(z[4], QStringLiteral("Von: Bremen"));
        QCOMPARE(z[5], QStringLiteral("Nach: München"));
        QCOMPARE(z[6], QStringLiteral("Sender: Firma1 Sägewerk GmbH1"));
        QCOMPARE(z[7], QStringLiteral("Empfänger: Firma1 Baumarkt GmbH1"));
        QCOMPARE(z[8], QStringLiteral("Abholung: 04.05.2026 23:00 Uhr - 05.05.2026 01:45 Uhr"));
        QCOMPARE(z[9], QStringLiteral("Lieferung: 06.05.2026 08:15 Uhr - 06.05.2026 08:45 Uhr"));
    }

    void equipmentText()
    {
        QCOMPARE(Sonderausstattung::text(0), QString());
        // The equipment is a bit set: 1 is the forklift, 2 the crane, 4 the cooling. 7 names all
        // three and 6 leaves out the forklift.
        QCOMPARE(Sonderausstattung::text(7), QStringLiteral("Gabelstapler, Kran, Kühlung"));
        QCOMPARE(Sonderausstattung::text(6), QStringLiteral("Kran, Kühlung"));
        QCOMPARE(Standortart::prefix(Standortart::Kunde), QStringLiteral("Kunde in "));
        QCOMPARE(Standortart::prefix(Standortart::Bahnhof), QStringLiteral("Bahnhof "));
    }
};

VELKOR_TEST_MAIN(TestAuftragRecords)
#include "tst_auftragrecords.moc"
