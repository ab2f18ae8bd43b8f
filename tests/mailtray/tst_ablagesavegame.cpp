/*
 * Checks the tray's part of the savegame, both writing and reading. One half fills a tray with a
 * record of every kind, saves it, loads it into another game and compares list by list. The other
 * half builds blocks by hand, changes a single value and expects the load to refuse it. Permit
 * letters have a block of their own, written and read by separate methods, and the last test cuts
 * whole savegames down to older versions to show where that block begins to exist. Hand-made
 * records must follow the exact field order of the save code, so a change to the format has to be
 * repeated here.
 */
#include "mailtray/ablage.h"

#include "mailtrayfixture.h"
#include "velkortest.h"

#include "platform/debuglog.h"

#include <functional>

using namespace MailtrayFixture;

namespace {

// The permit letters are not counted, as they are saved apart. A list added to the main block must
// raise this number, or the hand-made blocks and the expected size of an empty tray no longer
// match.
constexpr int Listen = 30;    // lists of the main block

// One record of every kind, with values that differ from the defaults.
void fuelle(Ablage &a)
{
    a.tageSeitZufallsbrief = 17;
    a.tageSeitSteuerbrief = 200;
    const QDate d(2027, 2, 20);
    const QTime t(14, 25, 3);
    // UTC keeps the saved and loaded times equal whatever the time zone of the machine.
    const QDateTime dt(QDate(2027, 3, 4), QTime(6, 0), Qt::UTC);
    anfrage(a, fracht(), d);
    anfrage(a, fracht(1, 0), d.addDays(1));
    a.anfragen[1].status = 3;
    a.anfragen[1].gelesen = true;
    // Set well above the numbers in use, so that roundTrip can tell a saved counter from one
    // worked out again from the highest number.
    a.naechsteAnfrageNr = 5;
    a.auftragsabsagen.append(Auftragsabsage{ 1, d, 1, d.addDays(-2), true, 4321 });
    a.auftragsbestaetigungen.append(Auftragsbestaetigung{ d, 9999, d.addDays(-1), true, fracht(0, 2) });
    Angebot an;
    an.status = 1;
    an.datum = d;
    an.zeit = t;
    an.preis = 55555;
    an.transportkosten = 44444;
    // The save block does not carry this field. It is set here so that roundTrip shows it coming
    // back as 0; the same goes for the application's qualifikationen.
    an.sonderkosten = 11111;
    an.anfrageNr = 1;
    an.anfrageDatum = d.addDays(-3);
    an.anfrageZeit = QTime(8, 1);
    an.daten = fracht(1, 0);
    a.auftragsangebote.append(an);
    Bewerbung b;
    b.status = 2;
    b.beruf = 3;
    b.datum = d;
    b.zeit = t;
    b.qualitaet = 2;
    b.briefpapier = 1;
    b.land = 1;
    b.stadt = Fulda;
    b.geschlecht = 1;
    b.vorname = 12;
    b.nachname = 21;
    b.gehalt1 = 300000;
    b.gehalt2 = 260000;
    b.gehalt3 = 210000;
    b.gelesen = true;
    b.qualifikationen = 7;
    a.bewerbungen.append(b);
    // A second application close to the defaults makes the list longer than one, so that the order
    // of the records matters too.
    a.bewerbungen.append(Bewerbung{});
    a.bewerbungen.last().land = 1;
    a.bewerbungen.last().stadt = Kassel;
    a.bewerbungen.last().vorname = 11;
    a.bewerbungen.last().nachname = 21;
    a.bescheideBAG.append(Bussgeldbescheid{ d, t, Kassel, d.addDays(-1), QTime(3, 4), 37500, 1, "KS-A 1", true, true });
    // Both kinds of fine share one record type but not the range of offences: 7 is the highest for
    // the police, while the BAG list ends at 2.
    a.bescheidePolizei.append(Bussgeldbescheid{ d, t, Fulda, d, QTime(5, 6), 1000000, 7, "KS-B 2", false, true });
    // Four lists share this type, so each gets its own amount and its own pair of flags. Lists or
    // flags that were swapped while saving or loading would show up.
    a.erbschaften.append(Einzelschreiben{ d, 500001, true, true });
    a.steuerrueckzahlungen.append(Einzelschreiben{ d, 100002, false, true });
    a.steuernachzahlungen.append(Einzelschreiben{ d, 100003, true, false });
    a.lottogewinne.append(Einzelschreiben{ d, 500004, false, false });
    a.reisegewinne.append(Kurzbrief{ d, 40, true });
    a.steuerpruefungen.append(Terminbrief{ d, QTime(10, 0), d.addDays(3), true });
    a.stromabschaltungen.append(Terminbrief{ d, QTime(11, 0), d.addDays(4), false });
    a.verhaftungen.append(Verhaftung{ d, d.addDays(14), 1, 3, true });
    a.erhoehungen.append(Beitragserhoehung{ d, 11, "KS-C 3", 0, 1, 12000, 15000, true });
    a.reisebuerowerbungen.append(Kurzbrief{ d, 0, false });
    a.versicherungskuendigungen.append(Versicherungskuendigung{ d, 11, "KS-D 4", 0, 0, 8000, true });
    // 6.75 and 4.5 can be held exactly in a float, so comparing them for equality after loading is
    // sound.
    a.geschaeftsbankWerbungen.append(BankWerbung{ d, 1000000, 24, 6.75f, true });
    a.privatbankWerbungen.append(BankWerbung{ d, 500000, 12, 4.5f, false });
    a.onlineshopWerbungen.append(OnlineshopWerbung{ d, true });
    a.lkwHaendlerWerbungen.append(LkwHaendlerWerbung{ d, 11, 2019, 4500000, true });
    a.autohaendlerWerbungen.append(AutohaendlerWerbung{ d, 14, 2021, 5, 30000, 1800000, true });
    a.immobilienWerbungen.append(Kurzbrief{ d, 8, true });
    a.krankmeldungen.append(Krankmeldung{ d, 21, 11, 3, true });
    a.kuendigungen.append(Kuendigung{ d, 21, 12, 15, 2, QDate(2025, 1, 1), 1, 0, 4, true });
    KundenRechnung r;
    r.auftragsNr = 8;
    r.datum = d;
    r.mahnstufe = 2;
    r.gesendet = 1;
    r.preis = 123456;
    r.abzug = 16047;
    // The amount due is the price less the deduction: 123456 - 16047 = 107409.
    r.betrag = 107409;
    r.verlust = 3;
    r.puenktlich = false;
    r.gelesen = true;
    r.daten = fracht();
    a.kundenRechnungen.append(r);
    a.tankstellenBriefe.append(TankstellenBrief{ d, true, 139 });
    a.mahnungForderungen.append(Kurzbrief{ d, 250000, false });
    a.buchungtickets.append(Buchungsticket{ d, 4, Kassel, NewYork, dt, dt.addDays(2), Holz, 12, 700000, 2, true });
    // This list is written by saveGenehmigungsbriefe and not by save, so a round trip needs both
    // calls.
    a.genehmigungbriefe.append(Genehmigungsbrief{ d, 6, Kassel, Fulda, dt, dt.addDays(30), Turbine, 45000, true, true });
}

// The main block written by hand: the three counters (the next request
// number 10), then every list empty except list `liste`, which gets `count`
// and whatever `records` writes.
QByteArray block(int liste, int count, const std::function<void(QDataStream &)> &records)
{
    return bytes([&](QDataStream &s) {
        // With 10 as the next number, requests in a block may be numbered 0 to 9.
        s << qint32(0) << qint32(0) << qint32(10);
        for (int i = 0; i < Listen; ++i) {
            if (i == liste) {
                // The count is written as given and not checked against the records, which lets a
                // test claim too many or a negative number.
                s << qint32(count);
                records(s);
            } else {
                s << qint32(0);
            }
        }
    });
}

} // namespace

class TestAblageSavegame : public QObject
{
    Q_OBJECT

private slots:
    // Loading checks the ids of cities and goods against the database, so it must be filled before
    // any block is read.
    void initTestCase() { fillDatenbank(); }
    void cleanupTestCase() { Datenbank::clear(); }

    void emptyTray()
    {
        auto g = testGame();
        const QByteArray main = bytes([&](QDataStream &s) { g->ablage.save(s); });
        // Three counters and thirty counts of four bytes each make 132 zero bytes; a new tray also
        // starts its request numbers at 0.
        QCOMPARE(main, QByteArray(4 * (3 + Listen), '\0'));
        const QByteArray second = bytes([&](QDataStream &s) { g->ablage.saveGenehmigungsbriefe(s); });
        QCOMPARE(second, QByteArray(4, '\0'));
    }

    // Everything survives, in order, with the read and booked flags; the two
    // fields the block does not carry come back as 0.
    void roundTrip()
    {
        auto g = testGame();
        fuelle(g->ablage);
        // The capture starts before saving because messages from both saving and loading are
        // checked.
        DebugLog::Capture log;
        const QByteArray main = bytes([&](QDataStream &s) { g->ablage.save(s); });
        const QByteArray second = bytes([&](QDataStream &s) { g->ablage.saveGenehmigungsbriefe(s); });
        QVERIFY(log.contains(QStringLiteral("Ablage: 2 Bewerbungen gespeichert.")));
        QVERIFY(log.contains(QStringLiteral("Ablage: 1 Genehmigungbriefe gespeichert.")));

        auto l = testGame();
        bool atEnd = false;
        QVERIFY(readBack(main, [&](QDataStream &s) { l->ablage.load(s); }, &atEnd));
        // Reading must end exactly at the last byte. In a real savegame more data follows, and it
        // would be misread if the tray took too few or too many bytes.
        QVERIFY(atEnd);
        QVERIFY(readBack(second, [&](QDataStream &s) { l->ablage.loadGenehmigungsbriefe(s); }, &atEnd));
        QVERIFY(atEnd);
        QVERIFY(log.contains(QStringLiteral("Ablage: 1 Steuerprüfungen geladen.")));
        QVERIFY(log.contains(QStringLiteral("Ablage: 1 LKW-Haendler Werbungen geladen.")));

        Ablage &a = g->ablage;
        Ablage &b = l->ablage;
        QCOMPARE(b.tageSeitZufallsbrief, 17);
        QCOMPARE(b.tageSeitSteuerbrief, 200);
        QCOMPARE(b.naechsteAnfrageNr, 5);
        QCOMPARE(b.anfragen, a.anfragen);
        QCOMPARE(b.auftragsabsagen, a.auftragsabsagen);
        QCOMPARE(b.auftragsbestaetigungen, a.auftragsbestaetigungen);
        // The original is brought to the value expected after loading, so that all the other
        // fields of the record can still be compared in one go.
        a.auftragsangebote[0].sonderkosten = 0;
        QCOMPARE(b.auftragsangebote, a.auftragsangebote);
        a.bewerbungen[0].qualifikationen = 0;
        QCOMPARE(b.bewerbungen, a.bewerbungen);
        QCOMPARE(b.bescheideBAG, a.bescheideBAG);
        QCOMPARE(b.bescheidePolizei, a.bescheidePolizei);
        QCOMPARE(b.erbschaften, a.erbschaften);
        QCOMPARE(b.steuerrueckzahlungen, a.steuerrueckzahlungen);
        QCOMPARE(b.steuernachzahlungen, a.steuernachzahlungen);
        QCOMPARE(b.lottogewinne, a.lottogewinne);
        QCOMPARE(b.reisegewinne, a.reisegewinne);
        QCOMPARE(b.steuerpruefungen, a.steuerpruefungen);
        QCOMPARE(b.stromabschaltungen, a.stromabschaltungen);
        QCOMPARE(b.verhaftungen, a.verhaftungen);
        QCOMPARE(b.erhoehungen, a.erhoehungen);
        QCOMPARE(b.reisebuerowerbungen, a.reisebuerowerbungen);
        QCOMPARE(b.versicherungskuendigungen, a.versicherungskuendigungen);
        QCOMPARE(b.geschaeftsbankWerbungen, a.geschaeftsbankWerbungen);
        QCOMPARE(b.privatbankWerbungen, a.privatbankWerbungen);
        QCOMPARE(b.onlineshopWerbungen, a.onlineshopWerbungen);
        QCOMPARE(b.lkwHaendlerWerbungen, a.lkwHaendlerWerbungen);
        QCOMPARE(b.autohaendlerWerbungen, a.autohaendlerWerbungen);
        QCOMPARE(b.immobilienWerbungen, a.immobilienWerbungen);
        QCOMPARE(b.krankmeldungen, a.krankmeldungen);
        QCOMPARE(b.kuendigungen, a.kuendigungen);
        QCOMPARE(b.kundenRechnungen, a.kundenRechnungen);
        QCOMPARE(b.tankstellenBriefe, a.tankstellenBriefe);
        QCOMPARE(b.mahnungForderungen, a.mahnungForderungen);
        QCOMPARE(b.buchungtickets, a.buchungtickets);
        QCOMPARE(b.genehmigungbriefe, a.genehmigungbriefe);

        // The next request continues from the saved number.
        b.addAuftragsanfrage(0);
        // The new request gets the saved 5, not the highest number in the list plus one.
        QCOMPARE(b.anfragen.lastKey(), 5);

        // Reading replaces what was there.
        QVERIFY(readBack(bytes([&](QDataStream &s) { Ablage leer; leer.save(s); }),
                         [&](QDataStream &s) { b.load(s); }));
        // Loading an empty tray must clear the old lists; adding to them would leave the earlier
        // records in place.
        QVERIFY(b.anfragen.isEmpty() && b.bewerbungen.isEmpty() && b.buchungtickets.isEmpty());
    }

    // The block's own field orders: an arrest writes days before charge, a
    // car advert its price right after the car.
    void fieldOrder()
    {
        auto g = testGame();
        // Days and charge have different values, 3 and 1, so an exchange of the two shows. A round
        // trip alone would not notice it if save and load were wrong in the same way.
        g->ablage.verhaftungen.append(Verhaftung{ QDate(2027, 1, 1), QDate(2027, 1, 15), 1, 3, false });
        g->ablage.autohaendlerWerbungen.append(AutohaendlerWerbung{ QDate(2027, 1, 1), 14, 2021, 5, 30000, 1800000, false });
        const QByteArray main = bytes([&](QDataStream &s) { g->ablage.save(s); });
        QBuffer buf;
        buf.setData(main);
        buf.open(QIODevice::ReadOnly);
        QDataStream in(&buf);
        // The stream needs the same settings as the one that wrote the data, or dates would be
        // decoded differently.
        SaveStream::prepare(in);
        qint32 v = 0;
        // Counters, then lists 4 to 17 (the arrests are the 15th list).
        for (int i = 0; i < 3 + 14; ++i)
            in >> v;
        in >> v;
        // This is the count of the arrests, position 14 when counting from 0, which is the number
        // that block takes.
        QCOMPARE(v, 1);
        QDate d;
        in >> d >> d;
        qint32 tage = 0, vorwurf = 0;
        in >> tage >> vorwurf;
        QCOMPARE(tage, 3);
        QCOMPARE(vorwurf, 1);
        bool gelesen = true;
        in >> gelesen;
        // Then premium increases, travel adverts, cancellations, two bank
        // lists, shop, truck dealer: all empty, then the car adverts.
        for (int i = 0; i < 7; ++i) {
            in >> v;
            QCOMPARE(v, 0);
        }
        in >> v;
        // The seven empty lists were positions 15 to 21, so this is the count of list 22.
        QCOMPARE(v, 1);
        qint32 pkw = 0, preis = 0, baujahr = 0;
        in >> d >> pkw >> preis >> baujahr;
        // The record type holds year, colour and mileage before the price, but the file has the
        // price directly after the car.
        QCOMPARE(pkw, 14);
        QCOMPARE(preis, 1800000);
        QCOMPARE(baujahr, 2021);
    }

    // Damaged blocks are refused: counts beyond the data, ids and codes
    // outside what they index. Each code row has a twin with the last good
    // value, which loads, so the hand-made record itself is sound.
    void damagedRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("gut");
        auto fd = [](QDataStream &s, Frachtdaten f) { s << f; };
        const QDate d(2027, 1, 1);
        const QTime t(8, 0);
        const QDateTime dt(d, t, Qt::UTC);
        // Builds two rows from one recipe: the block with the bad value, which must fail, and the
        // block with the good one, which must load. Without the second row a mistake in the
        // hand-written record would look like a successful refusal.
        auto paar = [](const char *name, int schlecht, int gutWert, const std::function<QByteArray(int)> &mach) {
            QTest::newRow(name) << mach(schlecht) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 (good twin)").arg(QLatin1String(name)))) << mach(gutWert) << true;
        };
        QTest::newRow("negative count") << block(5, -1, [](QDataStream &) {}) << false;
        // After the claimed million records come only the counts of the nineteen lists left, 76
        // bytes in all.
        QTest::newRow("count beyond data") << block(10, 1000000, [](QDataStream &) {}) << false;
        // The record ends after its date. Its other fields are then taken from the zero counts
        // that follow, and the data runs out before the last list.
        QTest::newRow("truncated") << block(7, 1, [&](QDataStream &s) { s << d; }) << false;
        // Requests are kept in a map by number, so a second one with number 3 would silently
        // replace the first if it were not refused.
        QTest::newRow("request number twice") << block(0, 2, [&](QDataStream &s) {
            for (int k = 0; k < 2; ++k) {
                s << qint32(3) << qint32(0) << d << t << false;
                fd(s, fracht());
            }
        }) << false;
        // The block says that 10 is the next number to give out, so 9 is the last one that can
        // exist.
        paar("request number not yet given", 10, 9, [&](int v) {
            return block(0, 1, [&](QDataStream &s) {
                s << qint32(v) << qint32(0) << d << t << false;
                fd(s, fracht());
            });
        });
        paar("request state 5", 5, 4, [&](int v) {
            return block(0, 1, [&](QDataStream &s) {
                s << qint32(1) << qint32(v) << d << t << false;
                fd(s, fracht());
            });
        });
        // The test game has three customers, 0 to 2.
        paar("request of unknown customer", 3, 2, [&](int v) {
            return block(0, 1, [&](QDataStream &s) {
                s << qint32(1) << qint32(0) << d << t << false;
                fd(s, fracht(v, 1));
            });
        });
        paar("request of unknown goods", 4711, Turbine, [&](int v) {
            return block(0, 1, [&](QDataStream &s) {
                s << qint32(1) << qint32(0) << d << t << false;
                Frachtdaten f = fracht();
                f.ware = v;
                fd(s, f);
            });
        });
        paar("rejection by unknown customer", 3, 2, [&](int v) {
            return block(1, 1, [&](QDataStream &s) { s << qint32(v) << d << qint32(0) << d << false << qint32(100); });
        });
        // The good value 9 loads although the block contains no requests at all: an offer may
        // outlive its request, and only a number that could never have been given is refused.
        paar("offer for unknown request number", -1, 9, [&](int v) {
            return block(3, 1, [&](QDataStream &s) {
                s << qint32(1) << d << t << qint32(1) << qint32(1) << qint32(v) << d << t;
                fd(s, fracht());
            });
        });
        paar("application profession 4", 4, 3, [&](int v) {
            return block(4, 1, [&](QDataStream &s) {
                s << qint32(0) << qint32(v) << d << t;
                // In order: quality, stationery, country, city, sex, first name, last name and
                // three salaries. The qualifications are not part of the record.
                for (int x : { 0, 0, 1, int(Kassel), 0, 11, 21, 1, 1, 1 })
                    s << qint32(x);
                s << false;
            });
        });
        paar("application stationery 5", 5, 4, [&](int v) {
            return block(4, 1, [&](QDataStream &s) {
                s << qint32(0) << qint32(0) << d << t;
                // Here the second value, the stationery, is the one that varies; 0 to 4 are valid.
                for (int x : { 0, v, 1, int(Kassel), 0, 11, 21, 1, 1, 1 })
                    s << qint32(x);
                s << false;
            });
        });
        // The record is laid out like that of a police fine, but the list decides the range:
        // offence 3 is refused here and accepted there.
        paar("BAG offence 3", 3, 2, [&](int v) {
            return block(5, 1, [&](QDataStream &s) {
                s << d << t << qint32(Kassel) << d << t << qint32(1) << qint32(v) << QString() << false << false;
            });
        });
        paar("police offence 8", 8, 7, [&](int v) {
            return block(6, 1, [&](QDataStream &s) {
                s << d << t << qint32(Fulda) << d << t << qint32(1) << qint32(v) << QString() << false << false;
            });
        });
        paar("police fine in unknown city", 5, Fulda, [&](int v) {
            return block(6, 1, [&](QDataStream &s) {
                s << d << t << qint32(v) << d << t << qint32(1) << qint32(0) << QString() << false << false;
            });
        });
        // The fixed 3 before the varying value is the number of days. The same number is refused
        // only where the charge is expected.
        paar("charge 3", 3, 2, [&](int v) {
            return block(14, 1, [&](QDataStream &s) { s << d << d << qint32(3) << qint32(v) << false; });
        });
        // Only index 0 is valid, so a single insurance offer exists for this entry.
        paar("insurance offer beyond the list", 1, 0, [&](int v) {
            return block(15, 1, [&](QDataStream &s) {
                s << d << qint32(11) << QString() << qint32(v) << qint32(0) << qint32(0) << qint32(0) << false;
            });
        });
        // The order is car, price, year, colour, mileage, so the varying value is the fourth
        // number.
        paar("car colour 9", 9, 8, [&](int v) {
            return block(22, 1, [&](QDataStream &s) {
                s << d << qint32(14) << qint32(1) << qint32(2020) << qint32(v) << qint32(0) << false;
            });
        });
        paar("home 9", 9, 8, [&](int v) { return block(23, 1, [&](QDataStream &s) { s << d << qint32(v) << false; }); });
        paar("resignation stationery 5", 5, 4, [&](int v) {
            return block(25, 1, [&](QDataStream &s) {
                s << d << qint32(21) << qint32(11) << qint32(1) << qint32(50) << d << qint32(1) << qint32(0)
                  << qint32(v) << false;
            });
        });
        // The sent mark is stored as a number but may only be 0 or 1. The price of 100 without a
        // deduction leaves 100 due, so the rest of the invoice agrees with itself.
        paar("invoice sent 2", 2, 1, [&](int v) {
            return block(26, 1, [&](QDataStream &s) {
                s << qint32(1) << d;
                for (int x : { 0, v, 100, 0, 100, 0 })
                    s << qint32(x);
                s << true << false;
                fd(s, fracht());
            });
        });
        paar("ticket mode 3", 3, 2, [&](int v) {
            return block(29, 1, [&](QDataStream &s) {
                s << d << qint32(1) << qint32(Kassel) << qint32(Fulda) << dt << dt << qint32(Holz) << qint32(1)
                  << qint32(1) << qint32(v) << false;
            });
        });
    }
    void damagedRefused()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, gut);
        auto g = testGame();
        bool atEnd = false;
        // The result of the load has to match the row in both directions: bad blocks fail and
        // their twins succeed.
        QCOMPARE(readBack(data, [&](QDataStream &s) { g->ablage.load(s); }, &atEnd), gut);
        // A refused load may stop anywhere, so the end of the data is checked only for good
        // blocks.
        if (gut)
            QVERIFY(atEnd);
    }

    // The hand-made block itself is sound when nothing is wrong with it.
    void handMadeBlockLoads()
    {
        auto g = testGame();
        const QByteArray data = block(0, 1, [](QDataStream &s) {
            // Number 9 and state 4 are both the highest values allowed.
            s << qint32(9) << qint32(4) << QDate(2027, 1, 1) << QTime(8, 0) << true << fracht();
        });
        bool atEnd = false;
        QVERIFY(readBack(data, [&](QDataStream &s) { g->ablage.load(s); }, &atEnd));
        QVERIFY(atEnd);
        QCOMPARE(g->ablage.anfragen.keys(), QList<int>{ 9 });
        // The counter comes from the block and is not recomputed.
        QCOMPARE(g->ablage.naechsteAnfrageNr, 10);
    }

    void permitBlockDamaged_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QDateTime dt(QDate(2027, 1, 1), QTime(8, 0), Qt::UTC);
        // Writes a complete permit block with its own leading count of 1; only the departure city
        // and the goods vary.
        auto brief = [dt](int von, int ware) {
            return bytes([&](QDataStream &s) {
                s << qint32(1) << dt.date() << qint32(1) << qint32(von) << qint32(Fulda) << dt << dt << qint32(ware)
                  << qint32(100) << true << false;
            });
        };
        QTest::newRow("unknown city") << brief(5, Holz);
        QTest::newRow("unknown goods") << brief(Kassel, 4711);
        // A count of 3 with no bytes after it.
        QTest::newRow("count beyond data") << bytes([](QDataStream &s) { s << qint32(3); });
        QTest::newRow("negative count") << bytes([](QDataStream &s) { s << qint32(-2); });
    }
    void permitBlockDamaged()
    {
        QFETCH(QByteArray, data);
        auto g = testGame();
        QVERIFY(!readBack(data, [&](QDataStream &s) { g->ablage.loadGenehmigungsbriefe(s); }));
    }

    // In the whole savegame the permit letters exist from version "1.3" on;
    // older files end before them and leave the list empty.
    void versions_data()
    {
        QTest::addColumn<int>("minor");
        QTest::newRow("1.1") << 1;
        QTest::newRow("1.2") << 2;
        QTest::newRow("1.3") << 3;
        QTest::newRow("1.4") << 4;
    }
    void versions()
    {
        QFETCH(int, minor);
        auto g = testGame();
        g->standortId = Kassel;
        g->gruendungsDatum = g->datum;
        fuelle(g->ablage);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(g->saveTo(out));
        QByteArray file = out.data();
        // Both blocks are written once more just to measure them, so the cuts below stay right
        // when the test records change.
        const int permits = bytes([&](QDataStream &s) { g->fuhrpark.saveGenehmigungen(s); }).size();
        const int letters = bytes([&](QDataStream &s) { g->ablage.saveGenehmigungsbriefe(s); }).size();
        // The version text is the file's first string: "1.4" in UTF-16.
        QCOMPARE(file.mid(4, 6), QByteArray("\0" "1\0" ".\0" "4", 6));
        file[9] = char('0' + minor);
        // The newest data stands last in the file, so the cuts must run from the newest version to
        // the oldest. For 1.1 all three apply: four bytes, then permits and letters, then four
        // more bytes.
        if (minor < 4)
            file.chop(4);
        if (minor < 3)
            file.chop(permits + letters);
        if (minor < 2)
            file.chop(4);

        Game::setInstance(nullptr);
        // A bare Game is used and not one from testGame, so that what is compared comes from the
        // file.
        auto l = std::make_unique<Game>();
        QBuffer in(&file);
        in.open(QIODevice::ReadOnly);
        QString version;
        QVERIFY(l->loadFrom(in, version));
        QCOMPARE(version, QStringLiteral("1.%1").arg(minor));
        // The letter filled in by fuelle is there from 1.3 on; for 1.1 and 1.2 the list stays
        // empty and the load still succeeds.
        QCOMPARE(l->ablage.genehmigungbriefe.size(), minor >= 3 ? 1 : 0);
        QCOMPARE(l->ablage.bewerbungen.size(), 2);
        QCOMPARE(l->ablage.anfragen, g->ablage.anfragen);
        // The tickets are the last list of the main block, so their equality shows that everything
        // before them was read in step for each version.
        QCOMPARE(l->ablage.buchungtickets, g->ablage.buchungtickets);
    }
};

VELKOR_TEST_MAIN(TestAblageSavegame)
#include "tst_ablagesavegame.moc"
