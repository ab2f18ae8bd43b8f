/*
 * Tests the books of a game: invoices and their deductions, payment, collection, seizure and
 * arrest, warning letters, costs, standing orders and the saved block. Each test starts with a new
 * game in g; most build their data directly or through the helpers, then move the date and call
 * the day or month handler by hand. Random draws are scripted with WinRand, and the number left
 * over shows whether a draw took place at all. Invoices and costs take the game's date, so it has
 * to be set before they are created.
 */
#include "financefixture.h"
#include "velkortest.h"

#include "company/filialen.h"
#include "core/fixkostenart.h"
#include "core/gamehost.h"
#include "core/privatkostenart.h"
#include "orders/auftrag.h"

class TestRechnungswesen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // Goes through g on each call, because init() puts a new game there before every test.
    Rechnungswesen &rw() { return g->rechnungswesen; }

    // An order of customer 0 in the order manager.
    Auftrag &auftrag(int nummer, int preis, bool puenktlich = true, int beschaedigt = 0, int versicherung = -1)
    {
        Auftrag a;
        a.nummer = nummer;
        a.preis = preis;
        a.puenktlich = puenktlich;
        a.beschaedigt = beschaedigt;
        // A position in the game's list of cargo insurances, not an insurer's number.
        a.versicherung = versicherung;
        a.frachtdaten.sender = 0;
        g->auftragsverwaltung.auftraege.insert(nummer, a);
        // The reference points into the manager's container; callers pass it on at once and do not
        // keep it.
        return g->auftragsverwaltung.auftraege[nummer];
    }

    // An invoice created `alter` days ago.
    int rechnung(int alter, int preis = 100000, int nummer = 1)
    {
        // createRechnung() stamps the invoice with the game's date, so the date is set back for
        // the call and then restored. The order is on time and undamaged, so the net sum equals
        // preis.
        const QDate heute = g->datum;
        g->datum = heute.addDays(-alter);
        const int nr = rw().createRechnung(auftrag(nummer, preis));
        g->datum = heute;
        return nr;
    }

    void tag(int n = 1)
    {
        // The date moves before the call, so onDayChanged() sees the new day: an invoice from
        // rechnung(1) is two days old at the first call.
        for (int i = 0; i < n; ++i) {
            g->datum = g->datum.addDays(1);
            rw().onDayChanged();
        }
    }

private slots:
    // Qt Test calls init() before and cleanup() after every test function and every data row, so
    // no game is carried over.
    void init() { g = financeGame(); }
    void cleanup()
    {
        // Script and instance are global and would reach into the next test. The instance is
        // cleared before the game is freed.
        WinRand::clearScript();
        Game::setInstance(nullptr);
        g.reset();
    }

    void deductions_data()
    {
        QTest::addColumn<int>("preis");
        QTest::addColumn<bool>("puenktlich");
        QTest::addColumn<int>("beschaedigt");
        QTest::addColumn<int>("abzug");
        // One percent of the price for each unit of beschaedigt: 3 * 10000 = 30000. Being late
        // costs ten percent, as the next row shows.
        QTest::newRow("damaged") << 1000000 << true << 3 << 30000;
        QTest::newRow("late") << 1000000 << false << 0 << 100000;
        // Each share is truncated by itself: 12345 / 10 = 1234 and 12345 / 100 = 123, so the
        // deduction is 1234 + 369 = 1603 and the net sum 10742.
        QTest::newRow("late and damaged, truncated") << 12345 << false << 3 << 1234 + 3 * 123;
        QTest::newRow("clean") << 5000 << true << 0 << 0;
    }
    void deductions()
    {
        QFETCH(int, preis);
        QFETCH(bool, puenktlich);
        QFETCH(int, beschaedigt);
        QFETCH(int, abzug);
        QSignalSpy spy(&rw(), &Rechnungswesen::signalDataChanged);
        const int nr = rw().createRechnung(auftrag(42, preis, puenktlich, beschaedigt));
        QCOMPARE(nr, 1);
        QCOMPARE(rw().nextRechnungNr, 2);
        const Rechnung r = rw().rechnungen.value(nr);
        QCOMPARE(r.betrag, preis);
        QCOMPARE(r.abzug, abzug);
        QCOMPARE(r.netto, preis - abzug);
        QCOMPARE(r.auftrag, 42);
        QCOMPARE(r.kunde, 0);
        QCOMPARE(r.datum, g->datum);
        QVERIFY(!r.letzteMahnung.isValid());
        QCOMPARE(spy.count(), 1);
        // The invoice letter waits in the out-tray.
        QCOMPARE(g->ablage.kundenRechnungen.size(), 1);
        QCOMPARE(g->ablage.kundenRechnungen.first().auftragsNr, 42);
        QCOMPARE(g->ablage.kundenRechnungen.first().mahnstufe, 0);
    }

    // Only invoices more than two days old are considered; each draws once.
    // The 100th delivered and invoiced order brings "Spediteur des Jahres",
    // once; a loaded game's invoice counter carries on towards it.
    void hundredthOrderCertificate()
    {
        QSignalSpy spy(&g->praemien, &Praemien::signalAuszeichnungShowInfo);
        // The counter stands for the orders invoiced so far. The first order here gets number 99,
        // the second 100 and with it the award, the third 101 and nothing more.
        rw().nextRechnungNr = 99;
        rw().createRechnung(auftrag(1, 1000));
        QVERIFY(!g->praemien.hasAuszeichnung(4));
        rw().createRechnung(auftrag(2, 1000));
        QVERIFY(g->praemien.hasAuszeichnung(4));
        QCOMPARE(g->praemien.urkundenTitel.count(QStringLiteral("Spediteur des Jahres: Für 100 erfolgreiche Aufträge")), 1);
        rw().createRechnung(auftrag(3, 1000));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(g->praemien.urkundenTitel.size(), 1);
    }

    void eligibleAfterTwoDays()
    {
        rechnung(1);
        // Two draws are on offer. At two days old none is taken; at three days one is, and a 0
        // pays even at morale 0.
        WinRand::setScript({0, 0});
        tag();                                   // two days old
        QCOMPARE(WinRand::scriptRemaining(), 2);
        QCOMPARE(rw().rechnungen.size(), 1);
        tag();                                   // three days old
        QCOMPARE(WinRand::scriptRemaining(), 1);
        QVERIFY(rw().rechnungen.isEmpty());
    }

    void paymentByMorale_data()
    {
        QTest::addColumn<int>("moral");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("angerufen");
        QTest::addColumn<int>("wurf");
        QTest::addColumn<bool>("zahlt");
        // The customer pays when the draw is not above the limit, hence 99 on 99 and 0 on 0.
        QTest::newRow("99 always") << 99 << 0 << false << 99 << true;
        QTest::newRow("0 on a draw of 0") << 0 << 0 << false << 0 << true;
        QTest::newRow("0 not on 1") << 0 << 0 << false << 1 << false;
        // The rows fit ten points for each reminder level and ten for the call: 20 + 2 * 10 + 10 =
        // 50, so 50 still pays and 51 does not. One reminder lifts 30 to 40, below the draw of 41.
        QTest::newRow("reminders and call, at limit") << 20 << 2 << true << 50 << true;
        QTest::newRow("reminders and call, above") << 20 << 2 << true << 51 << false;
        QTest::newRow("one reminder") << 30 << 1 << false << 41 << false;
    }
    void paymentByMorale()
    {
        QFETCH(int, moral);
        QFETCH(int, stufe);
        QFETCH(bool, angerufen);
        QFETCH(int, wurf);
        QFETCH(bool, zahlt);
        g->kunden.kunden[0].zahlungsmoral = moral;
        const int nr = rechnung(3, 100000);
        // Level and call are written straight into the stored invoice, which tests the limit apart
        // from the steps that raise them.
        rw().rechnungen[nr].mahnstufe = stufe;
        rw().rechnungen[nr].angerufen = angerufen;
        g->geschaeftsbank.kontostand = 0;
        // Made after the invoice, so the signal from createRechnung() is not counted.
        QSignalSpy spy(&rw(), &Rechnungswesen::signalDataChanged);
        WinRand::setScript({wurf});
        g->datum = g->datum.addDays(1);
        rw().onDayChanged();
        QCOMPARE(rw().rechnungen.contains(nr), !zahlt);
        QCOMPARE(spy.count(), zahlt ? 1 : 0);
        QCOMPARE(g->geschaeftsbank.kontostand, zahlt ? 100000 : 0);
        if (zahlt) {
            QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Brenner Sägewerk GmbH"));
            QCOMPARE(g->logMessages.first().text, QStringLiteral("Brenner Sägewerk GmbH hat Rechnung 000001 bezahlt."));
        }
    }

    void invalidCustomerStays()
    {
        // The invoice is old enough and a draw of 0 would pay it, so only the customer number
        // holds it back. The draw must be left over: the invoice is passed over before chance
        // comes in.
        const int nr = rechnung(10);
        rw().rechnungen[nr].kunde = 5;
        WinRand::setScript({0});
        tag();
        QVERIFY(rw().rechnungen.contains(nr));
        QCOMPARE(WinRand::scriptRemaining(), 1);
    }

    void cargoInsurancePays_data()
    {
        QTest::addColumn<int>("selbstbeteiligung");
        QTest::addColumn<int>("erstattung");
        // The refund is the part of the deduction above the deductible: 50000 - 20000 = 30000.
        // From a deductible of 50000 on, nothing is left to refund.
        QTest::newRow("above deductible") << 20000 << 30000;
        QTest::newRow("deductible equal") << 50000 << 0;
        QTest::newRow("deductible above") << 60000 << 0;
    }
    void cargoInsurancePays()
    {
        QFETCH(int, selbstbeteiligung);
        QFETCH(int, erstattung);
        // Each entry holds insurer, deductible and amount. The order below names position 1, so
        // insurer 7's deductible applies and not the 1 of insurer 11.
        g->versicherungen.transportversicherungen = {{11, 1, 100}, {7, selbstbeteiligung, 10000}};
        g->kunden.kunden[0].zahlungsmoral = 99;
        g->datum = g->datum.addDays(-5);
        // 500000 late: abzug 50000.
        rw().createRechnung(auftrag(5, 500000, false, 0, 1));
        g->datum = g->datum.addDays(5);
        g->geschaeftsbank.kontostand = 0;
        // Payment draw, then insurer 7's raise: chance draw 3 (< 10), raise 5 + 2 % 3.
        WinRand::setScript({0, 3, 2});
        tag();
        // The customer pays the net sum, 500000 - 50000 = 450000; the refund is a booking of its
        // own after that.
        QCOMPARE(g->geschaeftsbank.kontostand, 450000 + erstattung);
        if (erstattung) {
            QCOMPARE(g->geschaeftsbank.umsaetze.last(),
                     (Umsatz{g->datum, "Treuhafen(AuftragNr: 000005)", 0, erstattung}));
            // The raise is 5 + 2 % 3 = 7 percent, which turns 10000 into 10700.
            QCOMPARE(g->versicherungen.transportversicherungen.at(1).betrag, 10700);
            QCOMPARE(WinRand::scriptRemaining(), 0);
        } else {
            // Without a refund there is no raise, and its two draws stay in the script.
            QCOMPARE(g->versicherungen.transportversicherungen.at(1).betrag, 10000);
            QCOMPARE(WinRand::scriptRemaining(), 2);
        }
    }

    void collectionPaysThreeDaysLater()
    {
        Rechnung r;
        r.kunde = 1;
        r.betrag = 123456;
        rw().createInkasso(r);
        // Cut to whole euros first, then 90 percent: 123456 / 100 = 1234, times 90 is 111060.
        // Multiplying first would give 111110.
        QCOMPARE(rw().inkasso.value(1).betrag, 111060);
        QCOMPARE(rw().nextInkassoId, 2);
        g->geschaeftsbank.kontostand = 0;
        tag(2);
        QCOMPARE(g->geschaeftsbank.kontostand, 0);
        tag();
        QCOMPARE(g->geschaeftsbank.umsaetze.last(), (Umsatz{g->datum, "Inkasso: Brenner Sägewerk GmbH", 0, 111060}));
        QVERIFY(rw().inkasso.isEmpty());
    }

    // Two seizures, then arrest 14 days ahead and the counter starts again.
    void seizuresAndArrest()
    {
        g->ansehen = 50;
        // Every round gets the same bills. After tag() the second is 96 days old and due for
        // seizure, which also takes the unpaid one of 4 days: 10000 + 20000 = 30000. The paid
        // 99999 is not charged, but leaves the list too.
        for (int runde = 1; runde <= 4; ++runde) {
            rw().verbindlichkeiten = {{g->datum.addDays(-3), 10000, "Bußgeld BAG", false},
                                      {g->datum.addDays(-95), 20000, "Steuernachzahlung", false},
                                      {g->datum.addDays(-200), 99999, "schon bezahlt", true}};
            const int konto = g->geschaeftsbank.kontostand;
            const int ansehen = g->ansehen;
            tag();
            QVERIFY(rw().verbindlichkeiten.isEmpty());
            // The third time the account is not touched, yet the bills are gone. Reputation falls
            // by 10 instead of 5, so over the rounds it runs 50, 45, 40, 30, 25.
            if (runde == 3) {
                QCOMPARE(g->geschaeftsbank.kontostand, konto);
                QCOMPARE(g->ansehen, ansehen - 10);
                QCOMPARE(rw().haftDatum, g->datum.addDays(14));
                QCOMPARE(rw().pfaendungen, 0);
                QCOMPARE(g->ablage.verhaftungen.size(), 1);
                QCOMPARE(g->ablage.verhaftungen.first().haftDatum, g->datum.addDays(14));
            } else {
                QCOMPARE(g->geschaeftsbank.kontostand, konto - 30000);
                QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Zwangspfändung"));
                QCOMPARE(g->ansehen, ansehen - 5);
                QCOMPARE(rw().pfaendungen, runde == 4 ? 1 : runde);
            }
        }
    }

    // A bill 15 to 29 days old: a letter at once, then one a week (aged
    // 22 and 29 days), never on two days in a row.
    void paymentWarnings()
    {
        rw().verbindlichkeiten = {{g->datum.addDays(-14), 10000, "Bußgeld Polizei", false},
                                  {g->datum.addDays(-2), 5000, "Lagerkosten", false}};
        tag();                                   // 15 days
        QCOMPARE(g->ablage.mahnungForderungen.size(), 1);
        // Only the first bill has reached the window, but the letter asks for all that is unpaid:
        // 10000 + 5000.
        QCOMPARE(g->ablage.mahnungForderungen.first().wert, 15000);
        tag(6);
        QCOMPARE(g->ablage.mahnungForderungen.size(), 1);
        // The counter stands at 1 on the day of a letter and gains one a day, so six days later it
        // is 7 and the next day brings a letter.
        QCOMPARE(rw().mahnTage, 7);
        tag();                                   // 22 days
        QCOMPARE(g->ablage.mahnungForderungen.size(), 2);
        tag();                                   // 23 days
        QCOMPARE(g->ablage.mahnungForderungen.size(), 2);
        tag(5);
        QCOMPARE(g->ablage.mahnungForderungen.size(), 2);
        tag();                                   // 29 days
        QCOMPARE(g->ablage.mahnungForderungen.size(), 3);
        // Past the window and not yet seized: no letter, the week runs on; a
        // new bill in the window waits for it.
        rw().verbindlichkeiten = {{g->datum.addDays(-40), 10000, "Bußgeld Polizei", false}};
        tag(3);
        QCOMPARE(g->ablage.mahnungForderungen.size(), 3);
        // The counter runs on even with no bill in the window: 1 from the last letter plus three
        // days.
        QCOMPARE(rw().mahnTage, 4);
        rw().verbindlichkeiten.append({g->datum.addDays(-14), 2000, "Lagerkosten", false});
        // The new bill is 15 days old after the first of these days, but waits until the counter
        // has used up its seven.
        tag(3);
        QCOMPARE(g->ablage.mahnungForderungen.size(), 3);
        tag();
        QCOMPARE(g->ablage.mahnungForderungen.size(), 4);
    }

    void prisonFastForward()
    {
        RecordingHostLite host;
        g->setHost(&host);
        g->speedOverride = 60;
        g->uhrzeit = QTime(0, 0);
        rw().haftDatum = g->datum.addDays(1);
        // tag() moves the date by one day, to the arrest; the other four days up to the release
        // pass inside that one onDayChanged() call.
        tag();
        QCOMPARE(g->datum, rw().haftDatum.addDays(4));
        QCOMPARE(g->uhrzeit, QTime(8, 0));
        QCOMPARE(host.infos, QStringList{QStringLiteral("Haftende|Sie sind aus dem Gefängnis entlassen worden.|haft")});
        // host ends with this function while g lives until cleanup(), so the game has to let go of
        // it first.
        g->setHost(nullptr);
    }

    void variableCostsKept180Days()
    {
        const QDate monat(2027, 9, 1);
        // Each cost takes the game's date at the time of the call. The limit is inclusive: 180
        // days before the new month stays, 181 goes.
        g->datum = monat.addDays(-181);
        rw().addVariableKosten("alt", 1);
        g->datum = monat.addDays(-180);
        rw().addVariableKosten("bleibt", 2);
        g->datum = monat;
        rw().onMonthChanged();
        QCOMPARE(rw().variableKosten, (QVector<VariableKosten>{{monat.addDays(-180), "bleibt", 2}}));
    }

    void newGameDefaults()
    {
        g->schwierigkeit = 1;
        rw().initRechnungswesen();
        QCOMPARE(rw().fahrtkosten, 170);
        QCOMPARE(rw().kostenKran, 25000);
        QCOMPARE(rw().kostenStapler, 10000);
        QCOMPARE(rw().privatkosten, (QVector<int>{30000, 5500, 10000, 38000, 9000, 0}));
        QCOMPARE(rw().fixkosten[Fixkostenart::Rechtsschutz], 2199);
        QCOMPARE(rw().fixkosten[Fixkostenart::Berufsgenossenschaft], 4166);
        QCOMPARE(rw().fixkosten[Fixkostenart::Miete], computeFilialeMiete(0, 0));
        QCOMPARE(rw().getPrivatkosten(), 92500);
        const auto &privat = g->privatbank.dauerauftraege;
        // Finds the standing order by the id kept for the category. privat is a reference, so
        // later changes show up here; an unknown id gives a default order.
        const auto order = [&](int kategorie) { return privat.value(rw().privatDauerauftraege[kategorie]); };
        QCOMPARE(order(Privatkostenart::Krankenversicherung).empfaenger, QStringLiteral("PK Nordrhein"));
        QCOMPARE(order(Privatkostenart::Telefon).text, QStringLiteral("Telefonrechnung"));
        // 38000 and 9000 from the private costs above go out as one order of 47000, which fits
        // Nebenkosten having no order of its own.
        QCOMPARE(order(Privatkostenart::Miete).betrag, 47000);
        QCOMPARE(order(Privatkostenart::UnterhaltPkw).intervall, 6);
        QCOMPARE(rw().privatDauerauftraege[Privatkostenart::Nebenkosten], -1);
        QCOMPARE(rw().privatDauerauftraege[Privatkostenart::Kredite], -1);
        QCOMPARE(privat.size(), 4);
        int gefunden = 0;
        for (const Dauerauftrag &d : g->geschaeftsbank.dauerauftraege) {
            if (d.empfaenger == "Eris AG" && d.betrag == 2199 && d.intervall == 1)
                ++gefunden;
            // Paid once a year, so the order holds twelve monthly amounts: 12 * 4166 = 49992.
            if (d.empfaenger == "Berufsgenossenschaft" && d.betrag == 49992 && d.intervall == 12)
                ++gefunden;
        }
        QCOMPARE(gefunden, 2);

        rw().updatePrivatDauerauftrag(Privatkostenart::Telefon, 6000);
        QCOMPARE(order(Privatkostenart::Telefon).betrag, 6000);
        const auto vorher = g->privatbank.dauerauftraege;
        // None of these three calls may create an order: the id is -1, the category is out of
        // range, or the id leads to no order any more. The list is one shorter only through the
        // remove().
        rw().updatePrivatDauerauftrag(Privatkostenart::Kredite, 1);      // no order
        rw().updatePrivatDauerauftrag(9, 1);                               // no category
        g->privatbank.dauerauftraege.remove(rw().privatDauerauftraege[Privatkostenart::Miete]);
        rw().updatePrivatDauerauftrag(Privatkostenart::Miete, 1);        // order gone
        QCOMPARE(g->privatbank.dauerauftraege.size(), vorher.size() - 1);
        QVERIFY(!g->privatbank.dauerauftraege.contains(rw().privatDauerauftraege[Privatkostenart::Miete]));
    }

    void blockRoundTrip()
    {
        rw().pfaendungen = 2;
        rw().haftDatum = g->datum.addDays(9);
        rw().fahrtkosten = 210;
        rw().mahnTage = 7;
        rw().fixkosten[Fixkostenart::Frachtboerse] = 5000;
        rw().privatkosten[Privatkostenart::Miete] = 38000;
        rw().privatDauerauftraege[2] = 4;
        rw().addVariableKosten("Reparatur", 4200);
        const int nr = rechnung(0, 5000);
        rw().rechnungen[nr].mahnstufe = 2;
        rw().rechnungen[nr].letzteMahnung = g->datum;
        rw().rechnungen[nr].angerufen = true;
        rw().createInkasso(rw().rechnungen.value(nr));
        rw().verbindlichkeiten.append({g->datum, 300, "Lagerkosten", true});
        const QByteArray bytes = blockBytes(rw());

        Rechnungswesen back;
        QVERIFY(loadBlock(back, bytes));
        QCOMPARE(blockBytes(back), bytes);
        QCOMPARE(back.rechnungen, rw().rechnungen);
        // The call flag is not saved and comes back false. The comparison of the invoices passes
        // all the same, so their equality leaves this flag out.
        QVERIFY(!back.rechnungen.value(nr).angerufen);
        QCOMPARE(back.inkasso, rw().inkasso);
        QCOMPARE(back.verbindlichkeiten, rw().verbindlichkeiten);
        QCOMPARE(back.variableKosten, rw().variableKosten);
        QCOMPARE(back.privatDauerauftraege, rw().privatDauerauftraege);
        QCOMPARE(back.haftDatum, rw().haftDatum);
        QCOMPARE(back.nextInkassoId, 2);

        // Every prefix, from empty to one byte short, must be refused. A new object each time
        // keeps half-read data out of the next try.
        for (int n = 0; n < bytes.size(); ++n) {
            Rechnungswesen cut;
            QVERIFY2(!loadBlock(cut, bytes.left(n)), qPrintable(QString::number(n)));
        }
    }

    void damagedBlocksRefused_data()
    {
        QTest::addColumn<int>("pfaendungen");
        QTest::addColumn<int>("mahnTage");
        QTest::addColumn<int>("nextNr");
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("auftragId");
        QTest::addColumn<bool>("ok");
        // Uses the limits that still pass: 2 seizures, counter 7, level 2, and a next number just
        // above the highest one given. Each row below breaks one rule and keeps the other values
        // valid.
        QTest::newRow("sound") << 2 << 7 << 3 << 2 << 2 << -1 << true;
        QTest::newRow("three seizures") << 3 << 0 << 3 << 2 << 0 << -1 << false;
        QTest::newRow("warning counter 8") << 0 << 8 << 3 << 2 << 0 << -1 << false;
        QTest::newRow("invoice number not given") << 0 << 0 << 2 << 2 << 0 << -1 << false;
        QTest::newRow("invoice number twice") << 0 << 0 << 3 << 1 << 0 << -1 << false;
        QTest::newRow("reminder level 3") << 0 << 0 << 3 << 2 << 3 << -1 << false;
        QTest::newRow("standing order id below -1") << 0 << 0 << 3 << 2 << 0 << -2 << false;
    }
    void damagedBlocksRefused()
    {
        QFETCH(int, pfaendungen);
        QFETCH(int, mahnTage);
        QFETCH(int, nextNr);
        QFETCH(int, nr);
        QFETCH(int, stufe);
        QFETCH(int, auftragId);
        QFETCH(bool, ok);
        BlockWriter w;
        // Writes the block by hand in the order it is loaded, so a change to the saved layout has
        // to be repeated here.
        w << qint32(pfaendungen) << QDate() << qint32(200) << qint32(25000) << qint32(10000) << qint32(mahnTage);
        // The first six numbers load as private costs and the other fourteen as fixed costs, so
        // index 5 of the former holds 5 and index 13 of the latter 6 + 13 = 19.
        for (int i = 0; i < 20; ++i)
            w << qint32(i);
        w << qint32(0);
        w << qint32(nextNr) << qint32(2);
        // Only an invoice with a number other than 1 gets stufe. With nr 1 both have level 0, so
        // that row fails for the repeated number alone.
        for (int n : {1, nr})
            w << qint32(n) << qint32(0) << qint32(7) << QDate(2027, 1, 1) << qint32(100) << qint32(n == 1 ? 0 : stufe)
              << QDate() << qint32(0) << qint32(100);
        w << qint32(1) << qint32(0);
        w << qint32(0);
        for (int i = 0; i < 6; ++i)
            w << qint32(i == 0 ? auftragId : -1);
        Rechnungswesen back;
        QCOMPARE(loadBlock(back, w.bytes), ok);
        if (ok) {
            QCOMPARE(back.fixkosten.value(13), 19);
            QCOMPARE(back.privatkosten.value(5), 5);
        }
    }
};

VELKOR_TEST_MAIN(TestRechnungswesen)
#include "tst_rechnungswesen.moc"
