/*
 * Tests the layers below the telephone window: DialogLine turns script text into entries,
 * Dialogplatzhalter fills names and amounts into them, and Telefonergebnisse applies the negative
 * code a conversation ends with to the game. The fixture supplies a game with an employee, a
 * customer order, an invoice and an application, rebuilt before each test and each table row. Most
 * result tests set a starting value, pass a code and compare the changed fields. Codes are local
 * to a conversation, so -2 hires an applicant in one and requests drivers in another.
 */
#include "velkortest.h"

#include "organiser/dialogline.h"
#include "organiser/dialogplatzhalter.h"
#include "organiser/telefonergebnisse.h"
#include "platform/debuglog.h"
#include "telefonfixture.h"

#include <QTemporaryDir>

// The script reader, the placeholders and what every conversation result
// does to the game, without the telephone window.
class TestTelefonErgebnisse : public QObject
{
    Q_OBJECT

    TelefonFixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void parseLine_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "7, -3, \"Auf Wiederhören.\"" << 7 << -3 << "Auf Wiederhören.";
        QTest::newRow("blanks") << "  12 ,   4 ,\"x\"" << 12 << 4 << "x";
        // The text runs from the first quote to the last one, so quotes and commas inside it
        // survive.
        QTest::newRow("quotes and commas inside") << "1, 2, \"Er sagte \"Hallo\", dann ging er.\"" << 1 << 2
                                                  << "Er sagte \"Hallo\", dann ging er.";
        QTest::newRow("empty line") << "" << 0 << 0 << "";
        // Numbers that cannot be read become 0, and the text is still taken.
        QTest::newRow("not numbers") << "a, b, \"t\"" << 0 << 0 << "t";
        // Without a closing quote the text is empty, though both numbers are kept.
        QTest::newRow("one quote only") << "3, 4, \"kaputt" << 3 << 4 << "";
    }
    void parseLine()
    {
        QFETCH(QString, zeile);
        const DialogLine d = DialogLine::parse(zeile);
        QTEST(d.id, "id");
        QTEST(d.next, "next");
        QTEST(d.text, "text");
    }

    void readFileKeepsEveryLine()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("t.txt"));
        QFile file(pfad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0, 1, \"Grüß Gott!\"\n\n1, -1, \"Tschüs\"\n");
        file.close();
        // Filled beforehand to tell the two cases apart: a failed read leaves the entry alone, a
        // successful one replaces it, giving 3 entries and not 4.
        QVector<DialogLine> d{ DialogLine{ 9, 9, QStringLiteral("alt") } };
        QVERIFY(!DialogLine::readFile(dir.filePath(QStringLiteral("fehlt.txt")), d));
        QCOMPARE(d.size(), 1); // untouched
        QVector<int> kaputt;
        QVERIFY(DialogLine::readFile(pfad, d, &kaputt));
        QCOMPARE(d.size(), 3);
        QCOMPARE(d.at(0).text, QStringLiteral("Grüß Gott!"));
        // The blank line stays as an entry at index 1 and is reported there, so the line with id 1
        // sits at index 2. find returns an index, not an id, and -1 if there is no such id.
        QCOMPARE(kaputt, QVector<int>{ 1 });
        QCOMPARE(DialogLine::find(d, 1), 2);
        QCOMPARE(DialogLine::find(d, 5), -1);
    }

    void placeholdersArePlainText()
    {
        Dialogplatzhalter w;
        w.add(QStringLiteral("#VORNAME"), QStringLiteral("Jonas"));
        w.add(QStringLiteral("#AUFTRAGGEBER_VORNAME"), QStringLiteral("Helga"));
        // Player text that looks like a placeholder or markup stays as typed.
        w.add(QStringLiteral("#SPIELER_NACHNAME"), QStringLiteral("<b>#GEHALT1</b>"));
        // Amounts are passed in cents: 1250000 becomes 12500,00, and 5 becomes 0,05 with its
        // leading zeros.
        w.add(QStringLiteral("#GEHALT1"), Dialogplatzhalter::geld(1250000));
        // Inserted values are not searched again. The #GEHALT1 inside the surname stays, while the
        // one in the template is replaced; an unknown name is left as it stands.
        QCOMPARE(w.apply(QStringLiteral("#VORNAME und #VORNAME, #AUFTRAGGEBER_VORNAME, #SPIELER_NACHNAME, #GEHALT1, #UNBEKANNT")),
                 QStringLiteral("Jonas und Jonas, Helga, <b>#GEHALT1</b>, 12500,00, #UNBEKANNT"));
        QCOMPARE(Dialogplatzhalter::geld(5), QStringLiteral("0,05"));
    }

    void customerSet()
    {
        Dialogplatzhalter w;
        // The last argument asks for the first name as well, which only the callback scripts use.
        QVERIFY(w.addKunde(*f.g, TelefonFixture::AuftragNr, true));
        QCOMPARE(w.value(QStringLiteral("#AUFTRAGGEBER_FIRMA")), QStringLiteral("Holzkontor Weser GmbH"));
        QCOMPARE(w.value(QStringLiteral("#AUFTRAGGEBER_ANREDE")), QStringLiteral("Frau"));
        QCOMPARE(w.value(QStringLiteral("#AUFTRAGGEBER_VORNAME")), QStringLiteral("Helga"));
        QCOMPARE(w.value(QStringLiteral("#MENGE")), QStringLiteral("12 Paletten"));
        QCOMPARE(w.value(QStringLiteral("#NACH_DATUM")), QStringLiteral("13.05.2009"));
        QCOMPARE(w.value(QStringLiteral("#NACH_UHRZEIT")), QStringLiteral("07:00"));
        QCOMPARE(w.value(QStringLiteral("#NACH_STADT")), QStringLiteral("München"));
        // The unit of #MENGE depends on the goods: the same 12 are now pieces instead of pallets.
        f.auftrag().frachtdaten.ware = 2;
        Dialogplatzhalter stueck;
        stueck.addKunde(*f.g, TelefonFixture::AuftragNr);
        QCOMPARE(stueck.value(QStringLiteral("#MENGE")), QStringLiteral("12 Stück"));
        QVERIFY(!Dialogplatzhalter().addKunde(*f.g, 999));
    }

    void hire_data()
    {
        QTest::addColumn<int>("qualitaet");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("gehalt");
        QTest::addColumn<int>("motivation");
        // The code picks the salary: -2 is the wanted 250000, -3 the first lower limit of 212500
        // and -4 the second of 175000. Of these rows only the good applicant at the wanted salary
        // starts with a motivation of 100; the poor one gets 80 at the same pay.
        QTest::newRow("good, second lower limit") << 2 << -4 << 175000 << 80;
        QTest::newRow("poor, wanted salary") << 0 << -2 << 250000 << 80;
        QTest::newRow("medium, first lower limit") << 1 << -3 << 212500 << 80;
        QTest::newRow("good, wanted salary") << 2 << -2 << 250000 << 100;
    }
    void hire()
    {
        QFETCH(int, qualitaet);
        QFETCH(int, code);
        f.g->ablage.bewerbungen[0].qualitaet = qualitaet;
        const int vorher = f.g->personal.mitarbeiter.size();
        // The application is named by its id and not by its row in the tray, so it is still found
        // after the list has shifted.
        QVERIFY(Telefonergebnisse::bewerbung(*f.g, f.g->ablage.bewerbungId(0), code));
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher + 1);
        const Mitarbeiter m = f.g->personal.mitarbeiter.last();
        QTEST(m.gehalt, "gehalt");
        QTEST(m.motivation, "motivation");
        QCOMPARE(m.beruf, 1);
        QCOMPARE(m.status, int(Mitarbeiter::Eingestellt));
        QCOMPARE(m.geschlecht, 1);
        QCOMPARE(m.vorname, 2);
        QCOMPARE(m.nachname, 2);
        QCOMPARE(m.filiale, 1);
        QCOMPARE(m.qualifikation, 5);
        // A new employee has no road train yet, and the hire date is still null at this point.
        QCOMPARE(m.zugewiesen, -1);
        QVERIFY(m.eingestellt.isNull());
        QCOMPARE(f.g->ablage.bewerbungen.at(0).status, int(Bewerbung::Eingestellt));
        // The same applicant is never hired twice.
        QVERIFY(!Telefonergebnisse::bewerbung(*f.g, f.g->ablage.bewerbungId(0), -2));
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher + 1);
    }

    void noHireWithoutConsent_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("statusDanach");
        QTest::addColumn<bool>("unerwartet");
        // The status values are 0 for open, 1 for hired and 2 for refused. Code -5 turns 0 into 2
        // but must not touch a hired applicant, and -2 does not bring a refused one back. Only
        // codes this conversation does not know are logged, -99 among them.
        QTest::newRow("refused by the player") << 0 << -5 << 2 << false;
        QTest::newRow("nothing") << 0 << -1 << 0 << false;
        QTest::newRow("unknown code") << 0 << -7 << 0 << true;
        QTest::newRow("hang-up") << 0 << -99 << 0 << true;
        QTest::newRow("refused applicant") << 2 << -2 << 2 << false;
        QTest::newRow("hired applicant refused") << 1 << -5 << 1 << false;
    }
    void noHireWithoutConsent()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(bool, unerwartet);
        f.g->ablage.bewerbungen[0].status = status;
        const int vorher = f.g->personal.mitarbeiter.size();
        // Has to exist before the call below, or the message would not be captured.
        DebugLog::Capture log;
        Telefonergebnisse::bewerbung(*f.g, f.g->ablage.bewerbungId(0), code);
        QCOMPARE(f.g->personal.mitarbeiter.size(), vorher);
        QTEST(f.g->ablage.bewerbungen.at(0).status, "statusDanach");
        const QString zeile = QStringLiteral("Telefongespraech lieferte unerwartetes Resultat: ") + QString::number(code);
        QCOMPARE(log.lines().contains(zeile), unerwartet);
        QString grund;
        // The id 0 stands for no application. The call then fails and hands back a reason that the
        // telephone can show.
        QVERIFY(!Telefonergebnisse::bewerbung(*f.g, 0, -2, &grund)); // no such application
        QCOMPARE(grund, QStringLiteral("Die Bewerbung liegt nicht mehr in der Ablage. Es wurde niemand eingestellt."));
    }

    void jobCentre_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QVector<int>>("erwartet"); // drivers, dispatchers, mechanics, accountants
        // A code selects one profession and a number of 1, 5 or 10: -2 asks for one driver, -6 for
        // five dispatchers, -9 for five mechanics. The other three counts must stay as they were.
        QTest::newRow("-2") << -2 << QVector<int>{ 1, 10, 10, 10 };
        QTest::newRow("-4") << -4 << QVector<int>{ 10, 10, 10, 10 };
        QTest::newRow("-6") << -6 << QVector<int>{ 10, 5, 10, 10 };
        QTest::newRow("-9 replaces what is pending") << -9 << QVector<int>{ 10, 10, 5, 10 };
        QTest::newRow("-11") << -11 << QVector<int>{ 10, 10, 10, 1 };
        QTest::newRow("-13") << -13 << QVector<int>{ 10, 10, 10, 10 };
        QTest::newRow("-1") << -1 << QVector<int>{ 10, 10, 10, 10 };
        QTest::newRow("-14 unknown") << -14 << QVector<int>{ 10, 10, 10, 10 };
    }
    void jobCentre()
    {
        QFETCH(int, code);
        QFETCH(QVector<int>, erwartet);
        Arbeitsamt &a = f.g->arbeitsamt;
        // Starting from 10 shows that a request replaces the pending count: five mechanics leave
        // 5, not 15.
        a.bewerberFahrer = a.bewerberDisponenten = a.bewerberMechaniker = a.bewerberBuchhalter = 10;
        // Code -13 asks for ten accountants, so this count starts at 3; from 10 the change could
        // not be seen.
        if (code == -13)
            a.bewerberBuchhalter = 3;
        Telefonergebnisse::arbeitsamt(*f.g, code);
        QCOMPARE((QVector<int>{ a.bewerberFahrer, a.bewerberDisponenten, a.bewerberMechaniker, a.bewerberBuchhalter }),
                 erwartet);
    }

    void campaignsAreBooked()
    {
        Werbeagentur &w = f.g->werbeagentur;
        const int konto = f.g->geschaeftsbank.kontostand;
        // Code -4 books both campaigns in one call, so the balance falls by the sum of the two
        // prices.
        QVERIFY(Telefonergebnisse::tvRadio(*f.g, -4));
        QCOMPARE(w.tvWerbung.tageUebrig, Werbeagentur::TvTage);
        QCOMPARE(w.radiowerbung.tageUebrig, Werbeagentur::RadioTage);
        QCOMPARE(f.g->geschaeftsbank.kontostand, konto - w.tvWerbung.preis - w.radiowerbung.preis);
        QVERIFY(Telefonergebnisse::werbeanzeige(*f.g, -2));
        QCOMPARE(w.printwerbung.tageUebrig, Werbeagentur::PrintTage);
        // The advertisement knows -2 as its only order; any other code here reports that nothing
        // was booked.
        QVERIFY(!Telefonergebnisse::werbeanzeige(*f.g, -3));
        QVERIFY(!Telefonergebnisse::tvRadio(*f.g, -1));
    }

    void homepageFollowsTheAgencysState()
    {
        Werbeagentur &w = f.g->werbeagentur;
        const int konto = f.g->geschaeftsbank.kontostand;
        // The codes only work in the matching state: -2 buys the simple homepage, -3 adds the
        // maintenance contract and -4 ends it, going back to the simple homepage.
        QVERIFY(!Telefonergebnisse::homepage(*f.g, -3)); // no contract without a homepage
        QVERIFY(!Telefonergebnisse::homepage(*f.g, -4));
        QVERIFY(Telefonergebnisse::homepage(*f.g, -2));
        QCOMPARE(w.homepageStatus, int(EinfacheHomepage));
        QVERIFY(!Telefonergebnisse::homepage(*f.g, -2)); // not bought twice
        // Compared after the second attempt, so it also shows that the refused purchase cost
        // nothing.
        QCOMPARE(f.g->geschaeftsbank.kontostand, konto - w.homepagePreis);
        QVERIFY(Telefonergebnisse::homepage(*f.g, -3));
        // Counted with the contract already in place: a second -3 must leave the number alone, and
        // cancelling must lower it by one.
        const int auftraege = f.g->geschaeftsbank.dauerauftraege.size();
        QVERIFY(!Telefonergebnisse::homepage(*f.g, -3)); // no second contract
        QCOMPARE(f.g->geschaeftsbank.dauerauftraege.size(), auftraege);
        QCOMPARE(w.homepageStatus, int(HomepageMitPflege));
        QVERIFY(Telefonergebnisse::homepage(*f.g, -4));
        QCOMPARE(w.homepageStatus, int(EinfacheHomepage));
        QCOMPARE(f.g->geschaeftsbank.dauerauftraege.size(), auftraege - 1);
    }

    void driverHurries()
    {
        QVERIFY(!Telefonergebnisse::fahrer(*f.g, TelefonFixture::Fahrer, -1));
        QVERIFY(Telefonergebnisse::fahrer(*f.g, TelefonFixture::Fahrer, -2));
        const Gespann &gs = f.g->fuhrpark.gespanne[TelefonFixture::GespannId];
        QVERIFY(gs.gasGeben);
        QCOMPARE(gs.tempo, gs.getTempoGasGeben());
        // The newest message stands first in the log.
        QCOMPARE(f.g->logMessages.first().text, QStringLiteral("LKW HB-KS 0001 gibt Gas!"));
        // A driver without a road train has nothing to speed up, so the same code now reports
        // failure, as it does for the unknown employee 0.
        f.g->personal.mitarbeiter[TelefonFixture::Fahrer].zugewiesen = -1;
        QVERIFY(!Telefonergebnisse::fahrer(*f.g, TelefonFixture::Fahrer, -2));
        QVERIFY(!Telefonergebnisse::fahrer(*f.g, 0, -2));
    }

    void satisfaction_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("nachher");
        // Code -2 costs 5 points, -3 and -99 cost 10 each, and -4 costs 20. The result stops at 0:
        // 3 - 20 gives 0 and not -17. Other codes change nothing.
        QTest::newRow("-2") << 50 << -2 << 45;
        QTest::newRow("-3") << 50 << -3 << 40;
        QTest::newRow("-99") << 50 << -99 << 40;
        QTest::newRow("-4") << 50 << -4 << 30;
        QTest::newRow("never below 0") << 3 << -4 << 0;
        QTest::newRow("-1") << 50 << -1 << 50;
        QTest::newRow("other") << 50 << -6 << 50;
    }
    void satisfaction()
    {
        QFETCH(int, vorher);
        QFETCH(int, code);
        f.sender().zufriedenheit = vorher;
        Telefonergebnisse::zufriedenheit(*f.g, TelefonFixture::AuftragNr, code);
        QTEST(f.sender().zufriedenheit, "nachher");
        QVERIFY(!Telefonergebnisse::zufriedenheit(*f.g, 999, -4));
    }

    void paymentQuestionMarksEveryInvoice()
    {
        Rechnung zweite = f.g->rechnungswesen.rechnungen.value(1);
        // A second invoice for the same order, and below a third one for order 99. The question is
        // asked about an order, so both of its invoices are marked and the foreign one is not.
        zweite.nr = 2;
        f.g->rechnungswesen.rechnungen.insert(2, zweite);
        Rechnung fremd = zweite;
        fremd.nr = 3;
        fremd.auftrag = 99;
        f.g->rechnungswesen.rechnungen.insert(3, fremd);
        QVERIFY(Telefonergebnisse::bezahlungAngefragt(*f.g, TelefonFixture::AuftragNr));
        QVERIFY(f.g->rechnungswesen.rechnungen.value(1).angerufen);
        QVERIFY(f.g->rechnungswesen.rechnungen.value(2).angerufen);
        QVERIFY(!f.g->rechnungswesen.rechnungen.value(3).angerufen);
    }
};

VELKOR_TEST_MAIN(TestTelefonErgebnisse)
#include "tst_telefonergebnisse.moc"
