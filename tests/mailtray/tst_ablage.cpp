/*
 * Checks the tray's records without a window: what each add operation stores, what it looks up in
 * the other managers, what counts as waiting mail, and what the daily clean-up takes away. Each
 * test makes its own game and changes that game's managers directly, so no state passes from one
 * to the next except the static database and the random generator. Where a result depends on
 * chance, the draws are scripted in the order in which the code takes them, and the number left
 * over shows how many were used. A change in the order or number of draws therefore fails here
 * even if the records still look sensible.
 */
#include "mailtray/ablage.h"

#include "mailtrayfixture.h"
#include "velkortest.h"

#include "platform/debuglog.h"

#include <functional>

using namespace MailtrayFixture;

class TestAblage : public QObject
{
    Q_OBJECT

private slots:
    // Filled once and shared by all tests of the class, so a test that changes a table entry has
    // to put it back itself.
    void initTestCase() { fillDatenbank(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // Runs after each test function and each data row, also after a failed one. Draws left over
    // from a script would otherwise feed the next test.
    void cleanup() { WinRand::clearScript(); }

    // Every add operation appends one record dated today to its own list;
    // only in-tray kinds count as waiting documents.
    void addOperationsPerKind()
    {
        auto g = testGame();
        Ablage &a = g->ablage;
        Lkw lkw;
        lkw.lkwTypId = 11;
        lkw.kennzeichen = QStringLiteral("KS-AB 12");
        lkw.versicherung = 0;
        lkw.deckung = 1;
        lkw.beitrag = 12345;
        g->fuhrpark.lkws.insert(7, lkw);
        // The fines take the id of a Gespann and the insurance letters that of a truck. Gespann 3
        // leads to truck 7, so a fine for 3 and a cancellation for 7 both have to show the plate
        // KS-AB 12.
        Gespann gs;
        gs.zugmaschineId = 7;
        g->fuhrpark.gespanne.insert(3, gs);
        Mitarbeiter m;
        m.id = 5;
        m.vorname = 11;
        m.nachname = 21;
        m.filiale = 0;
        m.motivation = 20;
        m.eingestellt = QDate(2026, 1, 1);
        g->personal.mitarbeiter.insert(5, m);
        LkwAngebot angebot;
        angebot.lkwTypId = 11;
        angebot.baujahr = 2019;
        angebot.preis = 5000000;
        g->lkwHaendler.angebote = { angebot };
        g->autohaendler.fahrzeuge = { Pkw{14, 2019, 1, 60000, 3, 450000, 2} };
        Auftrag auftrag;
        auftrag.preis = 100000;
        auftrag.frachtdaten = fracht();
        g->auftragsverwaltung.auftraege.insert(4, auftrag);
        CharterTicket ticket;
        ticket.id = 9;
        ticket.art = CharterTicket::Schiff;
        ticket.von = Kassel;
        ticket.nach = NewYork;
        Genehmigung gen;
        gen.id = 2;
        gen.vonStadt = Kassel;
        gen.nachStadt = Fulda;
        gen.aktiv = true;
        // Made before the loop, because the offer needs the number of an existing request. The
        // request counts as a waiting document too, but each pass compares the count only with the
        // one taken just before it.
        const int nr = anfrage(a, fracht(), g->datum);

        // One add operation with the list it should fill. The callbacks capture by reference, so
        // size reads the list as it is after add has run. eingang says whether the kind counts as
        // waiting mail.
        struct Fall
        {
            const char *name;
            std::function<void()> add;
            std::function<int()> size;
            bool eingang;
        };
        // The order of the rows matters for the debts compared at the end of the test: BAG fine,
        // police fine and back-payment are booked in the order they stand here. Each list is
        // filled by a single row, so a second row for the same list would break the size check.
        const QList<Fall> faelle = {
            { "Angebot", [&] { a.addAngebot(nr, 1000, 800, 200); }, [&] { return a.auftragsangebote.size(); }, false },
            { "Bewerbung", [&] { a.addBewerbung(0, 1); }, [&] { return a.bewerbungen.size(); }, true },
            { "BAG", [&] { a.addBussgeldBAG(3, 0, Kassel, g->datum, QTime(9, 0)); }, [&] { return a.bescheideBAG.size(); }, true },
            { "Polizei", [&] { a.addBussgeldPolizei(3, 7, Fulda, g->datum, QTime(9, 0)); }, [&] { return a.bescheidePolizei.size(); }, true },
            { "Erbschaft", [&] { a.addErbschaft(500000); }, [&] { return a.erbschaften.size(); }, true },
            { "Rueckzahlung", [&] { a.addSteuerrueckzahlung(100000); }, [&] { return a.steuerrueckzahlungen.size(); }, true },
            { "Nachzahlung", [&] { a.addSteuernachzahlung(100000); }, [&] { return a.steuernachzahlungen.size(); }, true },
            { "Lotto", [&] { a.addLottogewinn(500000); }, [&] { return a.lottogewinne.size(); }, true },
            { "Reisegewinn", [&] { a.addReisegewinn(40); }, [&] { return a.reisegewinne.size(); }, true },
            { "Pruefung", [&] { a.addSteuerpruefung(g->datum.addDays(2), QTime(10, 0)); }, [&] { return a.steuerpruefungen.size(); }, true },
            { "Strom", [&] { a.addStromabschaltung(g->datum, QTime(10, 0)); }, [&] { return a.stromabschaltungen.size(); }, true },
            { "Verhaftung", [&] { a.addVerhaftung(g->datum.addDays(14), 0); }, [&] { return a.verhaftungen.size(); }, true },
            { "Reisewerbung", [&] { a.addReisebueroWerbung(40); }, [&] { return a.reisebuerowerbungen.size(); }, true },
            { "Erhoehung", [&] { a.addBeitragserhoehung(7, 20000); }, [&] { return a.erhoehungen.size(); }, true },
            { "Kuendigung Vers.", [&] { a.addVersicherungskuendigung(7); }, [&] { return a.versicherungskuendigungen.size(); }, true },
            { "GB-Werbung", [&] { a.addGeschaeftsbankWerbung(1000000, 24, 6.5f); }, [&] { return a.geschaeftsbankWerbungen.size(); }, true },
            { "PB-Werbung", [&] { a.addPrivatbankWerbung(500000, 12, 4.25f); }, [&] { return a.privatbankWerbungen.size(); }, true },
            { "Shop", [&] { a.addOnlineshopWerbung(); }, [&] { return a.onlineshopWerbungen.size(); }, true },
            { "LKW-Haendler", [&] { a.addLkwHaendlerWerbung(0); }, [&] { return a.lkwHaendlerWerbungen.size(); }, true },
            { "Autohaendler", [&] { a.addAutohaendlerWerbung(0); }, [&] { return a.autohaendlerWerbungen.size(); }, true },
            { "Immobilie", [&] { a.addImmobilienWerbung(2); }, [&] { return a.immobilienWerbungen.size(); }, true },
            { "Krank", [&] { a.addKrankmeldung(5); }, [&] { return a.krankmeldungen.size(); }, true },
            { "Kuendigung", [&] { a.addKuendigung(5); }, [&] { return a.kuendigungen.size(); }, true },
            { "Rechnung", [&] { a.addKundenRechnung(4, 0); }, [&] { return a.kundenRechnungen.size(); }, false },
            { "Tankstelle", [&] { a.addTankstellenBrief(145); }, [&] { return a.tankstellenBriefe.size(); }, true },
            { "Mahnung", [&] { a.addMahnungForderung(3000); }, [&] { return a.mahnungForderungen.size(); }, true },
            { "Ticket", [&] { a.addBuchungsticket(ticket); }, [&] { return a.buchungtickets.size(); }, true },
            { "Genehmigung", [&] { a.addGenehmigungsbrief(gen); }, [&] { return a.genehmigungbriefe.size(); }, true },
        };
        QSignalSpy changed(&a, &Ablage::signalDataChanged);
        for (const Fall &f : faelle) {
            const int docs = a.countDocs();
            f.add();
            QVERIFY2(f.size() == 1, f.name);
            // Offer and invoice are the two rows with false: they are stored but leave the count
            // as it was. The other rows raise it by exactly one.
            QVERIFY2(a.countDocs() == docs + (f.eingang ? 1 : 0), f.name);
        }
        // An add operation doesn't announce itself through signalDataChanged, whereas the daily
        // clean-up does. Code that relies on the signal to refresh a view gets nothing from these
        // calls.
        QCOMPARE(changed.count(), 0);

        // Contents taken from the other managers' records.
        QCOMPARE(a.bescheideBAG.first().kennzeichen, QStringLiteral("KS-AB 12"));
        // The amount follows from the offence number alone here: BAG offence 0 costs 8000 cents,
        // police offence 7 costs 1000000.
        QCOMPARE(a.bescheideBAG.first().betrag, 8000);
        QCOMPARE(a.bescheidePolizei.first().betrag, 1000000);
        // betrag is the old premium from the truck's record, betrag2 the new one handed to the
        // call. Swapping them would make the letter announce a reduction.
        QCOMPARE(a.erhoehungen.first().betrag, 12345);
        QCOMPARE(a.erhoehungen.first().betrag2, 20000);
        QCOMPARE(a.erhoehungen.first().deckung, 1);
        QCOMPARE(a.versicherungskuendigungen.first().kennzeichen, QStringLiteral("KS-AB 12"));
        QCOMPARE(a.lkwHaendlerWerbungen.first().preis, 5000000);
        QCOMPARE(a.autohaendlerWerbungen.first().pkwId, 14);
        QCOMPARE(a.autohaendlerWerbungen.first().baujahr, 2019);
        QCOMPARE(a.autohaendlerWerbungen.first().km, 60000);
        QCOMPARE(a.krankmeldungen.first().vorname, 11);
        QCOMPARE(a.kuendigungen.first().eingestellt, QDate(2026, 1, 1));
        // The ticket's kind is stored as a number; Schiff has to arrive as 2.
        QCOMPARE(a.buchungtickets.first().modus, 2);
        QVERIFY(a.genehmigungbriefe.first().begleitung);
        // The length of the sentence isn't passed in: the call names offence 0, and the three days
        // are worked out from it.
        QCOMPARE(a.verhaftungen.first().urteilTage, 3);
        QCOMPARE(a.auftragsangebote.first().daten, fracht());
        QCOMPARE(a.auftragsangebote.first().sonderkosten, 200);
        // Fines and back-payments are owed at once.
        QStringList betreffe;
        for (const Verbindlichkeit &v : qAsConst(g->rechnungswesen.verbindlichkeiten)) {
            QCOMPARE(v.datum, g->datum);
            QVERIFY(!v.bezahlt);
            betreffe << v.betreff;
        }
        QCOMPARE(betreffe, (QStringList{ "Bußgeld BAG", "Bußgeld Polizei", "Steuernachzahlung" }));
    }

    // Unknown ids, indices and offence numbers add nothing anywhere.
    void unknownSourcesAddNothing()
    {
        auto g = testGame();
        Ablage &a = g->ablage;
        // The game has no requests, orders, trucks or staff yet, so number 0 is as unknown here as
        // 42 or 99.
        a.addAngebot(42, 1000, 0, 0);
        a.addBeitragserhoehung(99, 100);
        a.addVersicherungskuendigung(99);
        a.addLkwHaendlerWerbung(5);
        a.addAutohaendlerWerbung(-1);
        a.addKrankmeldung(99);
        a.addKuendigung(99);
        a.addKundenRechnung(99, 0);
        // Both the vehicle and the offence are unknown in these two calls, so they don't tell
        // which of the two is refused first.
        a.addBussgeldBAG(0, 3, Kassel, g->datum, QTime());
        a.addBussgeldPolizei(0, 8, Kassel, g->datum, QTime());
        a.addAuftragsbestaetigung(0);
        a.addAuftragsabsage(0, 0);
        QCOMPARE(a.countDocs(), 0);
        // countDocs leaves out offers and invoices, so an empty count says nothing about them and
        // their lists are checked one by one.
        QVERIFY(a.auftragsangebote.isEmpty() && a.kundenRechnungen.isEmpty() && a.anfragen.isEmpty());
        // A look-up with [] on a Qt map that isn't const inserts a default entry for a missing
        // key. Empty maps show that the failed look-ups left nothing behind in the other managers.
        QVERIFY(g->fuhrpark.lkws.isEmpty() && g->personal.mitarbeiter.isEmpty()
                && g->auftragsverwaltung.auftraege.isEmpty());
        // A refused fine must not be owed either, or the player would pay for a letter that never
        // arrives.
        QVERIFY(g->rechnungswesen.verbindlichkeiten.isEmpty());
    }

    void bewerbung_data()
    {
        QTest::addColumn<int>("beruf");
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<int>("briefpapier");
        QTest::addColumn<QVector<int>>("gehalt");
        QTest::addColumn<int>("scriptLeft");
        // quality, city, sex, first name, surname, time, stationery, salary
        QTest::newRow("good accountant 2950") << 2 << QVector<int>{ 2, 0, 1, 0, 0, 3600, 1, 950 } << 1
                                              << QVector<int>{ 300000, 260000, 210000 } << 0;
        QTest::newRow("poor driver 2049") << 0 << QVector<int>{ 0, 1, 0, 0, 0, 0, 3, 449 } << 3
                                          << QVector<int>{ 200000, 170000, 140000 } << 0;
        // Medium quality draws once for nothing and always takes stationery 0.
        QTest::newRow("medium mechanic") << 3 << QVector<int>{ 1, 0, 0, 0, 0, 0, 4, 0, 777 } << 0
                                         << QVector<int>{ 180000, 150000, 130000 } << 1;
    }
    void bewerbung()
    {
        QFETCH(int, beruf);
        QFETCH(QVector<int>, script);
        QFETCH(int, briefpapier);
        QFETCH(QVector<int>, gehalt);
        QFETCH(int, scriptLeft);
        auto g = testGame();
        WinRand::setScript(script);
        g->ablage.addBewerbung(beruf, 1);
        // The number of draws is part of what is tested: one more or one fewer would shift all
        // later random results of a game.
        QCOMPARE(WinRand::scriptRemaining(), scriptLeft);
        const Bewerbung &b = g->ablage.bewerbungen.first();
        QCOMPARE(b.beruf, beruf);
        QCOMPARE(b.qualitaet, script[0]);
        QCOMPARE(b.land, 1);
        // The scripted draws are turned back into expected values: city draw 0 is Kassel and 1 is
        // Fulda. Sex 0 picks from the names that begin with 11, sex 1 from those that begin with
        // 12.
        QCOMPARE(b.stadt, script[1] == 0 ? int(Kassel) : int(Fulda));
        QCOMPARE(b.geschlecht, script[2]);
        QCOMPARE(b.vorname, script[2] == 0 ? 11 : 12);
        QCOMPARE(b.nachname, 21);
        // The time is eight o'clock plus the drawn seconds, so 3600 gives 09:00.
        QCOMPARE(b.zeit, QTime(8, 0).addSecs(script[5]));
        QCOMPARE(b.briefpapier, briefpapier);
        QCOMPARE((QVector<int>{ b.gehalt1, b.gehalt2, b.gehalt3 }), gehalt);
        QCOMPARE(b.status, 0);
        // The qualifications stay at 0 when the letter arrives. They are added when it is read,
        // which the letter tests check.
        QCOMPARE(b.qualifikationen, 0);
        QCOMPARE(b.datum, g->datum);
    }

    void kuendigungDraws()
    {
        auto g = testGame();
        Mitarbeiter m;
        m.id = 2;
        m.motivation = 70;
        g->personal.mitarbeiter.insert(2, m);
        // One draw for each of the three stationeries, all taken although the motivation is
        // already known to be 70. The 999 for the middle one comes out as 0, much as medium
        // applications always use stationery 0.
        WinRand::setScript({ 3, 999, 7 });
        g->ablage.addKuendigung(2);
        QCOMPARE(WinRand::scriptRemaining(), 0);
        const Kuendigung &k = g->ablage.kuendigungen.first();
        QCOMPARE(k.briefpapierGut, 1);
        QCOMPARE(k.briefpapierMittel, 0);
        QCOMPARE(k.briefpapierSchlecht, 2);
        QCOMPARE(k.motivation, 70);
    }

    void kundenRechnung_data()
    {
        QTest::addColumn<bool>("puenktlich");
        QTest::addColumn<int>("schaden");
        QTest::addColumn<int>("abzug");
        // The parts are rounded down one by one before they are added. Lateness takes a tenth,
        // 12345 of 123456, and each damaged piece a hundredth, 1234. Three pieces and lateness
        // make 3 * 1234 + 12345 = 16047; rounding a single 13 percent would give 16049 instead.
        QTest::newRow("late, 3 damaged") << false << 3 << 16047;
        QTest::newRow("punctual, undamaged") << true << 0 << 0;
        QTest::newRow("punctual, 1 damaged") << true << 1 << 1234;
        QTest::newRow("late, undamaged") << false << 0 << 12345;
    }
    void kundenRechnung()
    {
        QFETCH(bool, puenktlich);
        QFETCH(int, schaden);
        QFETCH(int, abzug);
        auto g = testGame();
        Auftrag auftrag;
        auftrag.preis = 123456;
        auftrag.puenktlich = puenktlich;
        auftrag.beschaedigt = schaden;
        auftrag.frachtdaten = fracht();
        g->auftragsverwaltung.auftraege.insert(12, auftrag);
        // The second argument is the reminder level, which has to end up in mahnstufe unchanged.
        g->ablage.addKundenRechnung(12, 1);
        const KundenRechnung &r = g->ablage.kundenRechnungen.first();
        QCOMPARE(r.auftragsNr, 12);
        QCOMPARE(r.mahnstufe, 1);
        QCOMPARE(r.abzug, abzug);
        // What is owed is the price less the deduction, and verlust keeps the number of damaged
        // pieces so that the invoice can still explain it.
        QCOMPARE(r.betrag, 123456 - abzug);
        QCOMPARE(r.verlust, schaden);
        // A new invoice starts as not sent. The clean-up relies on this, since it never removes an
        // unsent one by age.
        QCOMPARE(r.gesendet, 0);
        QCOMPARE(r.daten, fracht());
    }

    // A tax audit on a weekend moves to the Monday.
    void steuerpruefungAmWochenende()
    {
        auto g = testGame();
        g->ablage.addSteuerpruefung(QDate(2027, 3, 6), QTime(9, 0));    // Saturday
        g->ablage.addSteuerpruefung(QDate(2027, 3, 7), QTime(9, 0));    // Sunday
        g->ablage.addSteuerpruefung(QDate(2027, 3, 5), QTime(9, 0));    // Friday
        // Saturday moves by two days and Sunday by one, both to 8 March, while Friday stays. The
        // letters keep the order of the calls and aren't sorted by date.
        QCOMPARE(g->ablage.steuerpruefungen[0].termin, QDate(2027, 3, 8));
        QCOMPARE(g->ablage.steuerpruefungen[1].termin, QDate(2027, 3, 8));
        QCOMPARE(g->ablage.steuerpruefungen[2].termin, QDate(2027, 3, 5));
    }

    void countDocsOnlyInTray()
    {
        auto g = testGame();
        Ablage &a = g->ablage;
        // The records are appended directly, past the add operations, so countDocs alone is under
        // test. Offer and invoice leave it at 0; the request and the permit then bring it to 2.
        a.auftragsangebote.append(Angebot{});
        a.kundenRechnungen.append(KundenRechnung{});
        QCOMPARE(a.countDocs(), 0);
        anfrage(a, fracht(), g->datum);
        a.genehmigungbriefe.append(Genehmigungsbrief{});
        // hasDocs is cleared by hand after this, so the 1 checked at the end can only come from
        // the add operation.
        QCOMPARE(a.countDocs(), 2);
        // The desk shows mail while the in tray holds something.
        g->hasDocs = 0;
        a.addOnlineshopWerbung();
        QCOMPARE(g->hasDocs, 1);
    }

    // Fourteen days back survives, fifteen goes; offers, windfalls, tax and
    // authority letters, resignations, tickets and permits stay; invoices go
    // only once sent.
    void dailyCleanUp()
    {
        auto g = testGame();
        Ablage &a = g->ablage;
        const QDate heute = g->datum;
        const QDate d14 = heute.addDays(-14);
        const QDate d15 = heute.addDays(-15);
        // Each list gets one record on either side of the limit. A size of 1 afterwards means that
        // the kind is cleaned by age, a size of 2 that it is kept.
        for (const QDate &d : { d14, d15 }) {
            Bewerbung b;
            b.datum = d;
            a.bewerbungen.append(b);
            a.onlineshopWerbungen.append(OnlineshopWerbung{ d, false });
            a.mahnungForderungen.append(Kurzbrief{ d, 100, false });
            Bussgeldbescheid f;
            f.datum = d;
            a.bescheidePolizei.append(f);
            Einzelschreiben e;
            e.datum = d;
            a.erbschaften.append(e);
            Verhaftung v;
            v.datum = d;
            a.verhaftungen.append(v);
            Genehmigungsbrief gb;
            gb.datum = d;
            a.genehmigungbriefe.append(gb);
            Angebot an;
            an.datum = d;
            a.auftragsangebote.append(an);
        }
        KundenRechnung gesendet;
        gesendet.datum = d15;
        gesendet.gesendet = 1;
        // Unsent and a hundred days old: it must outlast the sent one of fifteen days. frisch is
        // copied from gesendet and so counts as sent, but lies within the limit.
        KundenRechnung offen;
        offen.datum = heute.addDays(-100);
        KundenRechnung frisch = gesendet;
        frisch.datum = d14;
        a.kundenRechnungen = { gesendet, offen, frisch };
        // The status gives no protection: a request that already has an offer goes after fifteen
        // days like any other.
        const int alt = anfrage(a, fracht(), d15);
        a.anfragen[alt].status = Auftragsanfrage::AngebotAbgegeben;
        const int neu = anfrage(a, fracht(), d14);

        QSignalSpy changed(&a, &Ablage::signalDataChanged);
        // The capture has to exist before the clean-up runs, or its messages would be missed.
        DebugLog::Capture log;
        a.onDayChanged();

        QCOMPARE(a.bewerbungen.size(), 1);
        QCOMPARE(a.bewerbungen.first().datum, d14);
        QCOMPARE(a.onlineshopWerbungen.size(), 1);
        QCOMPARE(a.mahnungForderungen.size(), 1);
        // Notices of fines go by age, unlike the arrest letters checked two lines further down.
        QCOMPARE(a.bescheidePolizei.size(), 1);
        QCOMPARE(a.erbschaften.size(), 2);
        QCOMPARE(a.verhaftungen.size(), 2);
        QCOMPARE(a.genehmigungbriefe.size(), 2);
        QCOMPARE(a.auftragsangebote.size(), 2);
        QCOMPARE(a.kundenRechnungen.size(), 2);
        QCOMPARE(a.kundenRechnungen[0].datum, offen.datum);
        // Requests are kept under their numbers, so the survivor keeps its own and isn't moved up
        // to 0.
        QCOMPARE(a.anfragen.keys(), QList<int>{ neu });
        // One signal for the whole run, although several lists have shrunk; a view refreshes once
        // a day and not once per list.
        QCOMPARE(changed.count(), 1);
        // Invoices and requests report how many they lost. The other kinds lost records here as
        // well but write no such line, so the comparison is with exactly these two.
        QCOMPARE(log.lines().filter(QStringLiteral("geloescht.")),
                 (QStringList{ "1 alte Kundenrechnungen geloescht.", "1 alte Auftragsanfragen geloescht." }));
        QVERIFY(log.contains(QStringLiteral("Ablage wurde bereinigt.")));
    }

    // Requests: consecutive numbers, never reused; the request time is drawn
    // hours first and wraps past midnight; pickers' -1 is dropped.
    void auftragsanfragen()
    {
        auto g = testGame();
        Ablage &a = g->ablage;
        // 20:00 plus the drawn five hours and 120 seconds is 25:02, which wraps to 01:02. The date
        // stays today's all the same, so the time isn't carried over into the next day.
        g->uhrzeit = QTime(20, 0);
        WinRand::setScript({ 5, 120 });
        a.addAuftragsanfrage(0);
        QCOMPARE(a.anfragen.size(), 1);
        const Auftragsanfrage &r = a.anfragen.first();
        QCOMPARE(r.nummer, 0);
        QCOMPARE(r.zeit, QTime(1, 2));
        QCOMPARE(r.datum, g->datum);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.daten.sender, 0);
        QCOMPARE(r.daten.ware, int(Holz));
        // The two scripted draws are used up by the time of day, so the receiver depends on the
        // generator. Either of the other two customers is right, but never the sender, 0.
        QCOMPARE(r.daten.empfaenger == 1 || r.daten.empfaenger == 2, true);
        QVERIFY(r.daten.abholDatum > g->datum.addDays(5));
        QVERIFY(g->praemien.hasLkwPraemie(10));

        a.addAuftragsanfrage(1);
        QCOMPARE(a.anfragen.lastKey(), 1);
        // Number 1 is free again after this. The next request still gets 2, because the number
        // comes from the counter naechsteAnfrageNr and not from the highest key; an old number
        // can't come to mean another letter.
        a.anfragen.remove(1);
        a.addAuftragsanfrage(1);
        QCOMPARE(a.anfragen.keys(), (QList<int>{ 0, 2 }));
        QCOMPARE(a.naechsteAnfrageNr, 3);

        // No customer, or a customer who ships nothing: no request, no number.
        const uint32_t state = WinRand::state();
        a.addAuftragsanfrage(-1);
        a.addAuftragsanfrage(99);
        QCOMPARE(WinRand::state(), state);
        // Changes this game's own customer, so nothing has to be put back. The generator's state
        // isn't compared for this case, only the requests and the counter.
        g->kunden.kunden[1].verkauf.clear();
        a.addAuftragsanfrage(1);
        QCOMPARE(a.anfragen.size(), 2);
        QCOMPARE(a.naechsteAnfrageNr, 3);
    }

    // The customers' daily demand puts its requests into the tray.
    void requestsFromDemand()
    {
        auto g = testGame();
        // Full reputation, completed orders and full satisfaction raise the demand, so that the
        // day brings at least one request.
        g->ansehen = 100;
        for (Kunde &k : g->kunden.kunden) {
            k.abgeschlosseneAuftraege = 3;
            k.zufriedenheit = 100;
        }
        g->kunden.onDayChanged();
        QVERIFY(!g->ablage.anfragen.isEmpty());
        // The counter starts at 0 and each request stored takes one number, so counter and size
        // agree as long as nothing is deleted or skipped.
        QCOMPARE(g->ablage.naechsteAnfrageNr, g->ablage.anfragen.size());
        for (const Auftragsanfrage &r : qAsConst(g->ablage.anfragen)) {
            QVERIFY(g->kunden.isValid(r.daten.sender));
            QVERIFY(g->kunden.isValid(r.daten.empfaenger));
            QCOMPARE(r.datum, g->datum);
        }
    }

    void neuesSpiel_data()
    {
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("anfragen");
        QTest::addColumn<int>("bewerbungen");
        QTest::newRow("normal") << 1 << 0 << 0;
        QTest::newRow("schwer") << 2 << 0 << 0;
        // Difficulty 3 is the row that begins with five requests and three applications. The
        // levels 1 and 2 get the advertising letters alone.
        QTest::newRow("start letters") << 3 << 5 << 3;
    }
    void neuesSpiel()
    {
        QFETCH(int, schwierigkeit);
        QFETCH(int, anfragen);
        QFETCH(int, bewerbungen);
        auto g = testGame(schwierigkeit);
        g->ablage.initNeuesSpiel();
        QCOMPARE(g->ablage.anfragen.size(), anfragen);
        QCOMPARE(g->ablage.bewerbungen.size(), bewerbungen);
        QCOMPARE(g->ablage.onlineshopWerbungen.size(), 1);
        QCOMPARE(g->ablage.immobilienWerbungen.size(), 1);
        QCOMPARE(g->ablage.immobilienWerbungen.first().wert, 0);
        QCOMPARE(g->ablage.reisebuerowerbungen.size(), 1);
        QCOMPARE(g->ablage.reisebuerowerbungen.first().wert, 0);
        // The first customers have to come from country 1. On levels 1 and 2 there are no requests
        // and the loop checks nothing.
        for (const Auftragsanfrage &r : qAsConst(g->ablage.anfragen))
            QCOMPARE(g->kunden.getKunde(r.daten.sender).land, 1);
        // Holds on all three levels, since the three advertising letters are enough to count as
        // waiting mail.
        QCOMPARE(g->hasDocs, 1);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class.
VELKOR_TEST_MAIN(TestAblage)
#include "tst_ablage.moc"
