#include "financefixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "core/privatkostenart.h"
#include "finance/geld.h"
#include "finance/raten.h"
#include "platform/debuglog.h"

#include <QSignalSpy>
#include <limits>

namespace {

QString warnung()
{
    return QStringLiteral("ACHTUNG!\nSie haben den Dispositionsrahmen bereits sehr weit ausgeschöpft.\n\nSollten "
                          "Sie innerhalb dieses Monats keine Einnahmen verbuchen, ist Ihre Firma pleite und Sie haben "
                          "das Spiel verloren!");
}

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

} // namespace

// Credits, offer rates, the overdraft check with bankruptcy, the awards of
// the accounts, transfers between them, and money held at the int limits.
class TestKredite : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    RecordingHostLite host;

    void kostenNull()
    {
        g->rechnungswesen.fixkosten.fill(0);
        g->rechnungswesen.privatkosten.fill(0);
    }

private slots:
    void init()
    {
        g = financeGame(QDate(2027, 3, 1));
        host.infos.clear();
        g->setHost(&host);
        kostenNull();
    }
    void cleanup()
    {
        Game::setInstance(nullptr);
        g.reset();
    }

    // ------------------------------------------------------------ overdraft

    void dispoRahmen_data()
    {
        QTest::addColumn<qint64>("kosten");
        QTest::addColumn<qint64>("rahmen");
        QTest::newRow("no costs") << qint64(0) << qint64(500000);
        QTest::newRow("rounded up") << qint64(1234567) << qint64(1500000);
        QTest::newRow("exact multiple gains a step") << qint64(1000000) << qint64(1500000);
        QTest::newRow("1500000") << qint64(1500000) << qint64(2000000);
    }
    void dispoRahmen()
    {
        QFETCH(qint64, kosten);
        QFETCH(qint64, rahmen);
        QCOMPARE(Bank::dispoRahmen(kosten), rahmen);
    }

    // Private costs 0: limit 500000; -199999 nothing, -200000..-499999
    // warning, -500000 and below bankrupt, every day again.
    void privatDispo_data()
    {
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("warnungen");
        QTest::addColumn<int>("pleite");
        QTest::newRow("positive") << 100 << 0 << 0;
        QTest::newRow("-199999") << -199999 << 0 << 0;
        QTest::newRow("-200000") << -200000 << 1 << 0;
        QTest::newRow("-499999") << -499999 << 1 << 0;
        QTest::newRow("-500000") << -500000 << 0 << 1;
        QTest::newRow("lowest") << MinInt << 0 << 1;
    }
    void privatDispo()
    {
        QFETCH(int, konto);
        QFETCH(int, warnungen);
        QFETCH(int, pleite);
        g->privatbank.kontostand = konto;
        QSignalSpy spy(&g->privatbank, &Privatbank::signalPleite);
        g->privatbank.checkDispo();
        QCOMPARE(host.infos.size(), warnungen);
        QCOMPARE(spy.count(), pleite);
        if (warnungen)
            QCOMPARE(host.infos.first(), QStringLiteral("Ihre Bank Warnung!|") + warnung()
                                             + QStringLiteral("|"));
        g->privatbank.checkDispo();
        QCOMPARE(spy.count(), 2 * pleite);
        QCOMPARE(g->gameOver, pleite);
    }

    // Business costs of 1000000 give a limit of 1500000; at -L + 1 the
    // crisis counter rises daily, one day above two fifths resets it, the
    // 60th warning day in a row grants certificate 7.
    void geschaeftDispoUndKrise()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        g->rechnungswesen.fixkosten[Fixkostenart::Miete] = 1000000;
        QSignalSpy pleite(&b, &Geschaeftsbank::signalPleite);
        b.kontostand = -1500000 + 1;
        for (int i = 0; i < 59; ++i)
            b.checkDispo();
        QCOMPARE(b.dispoTage, 59);
        QCOMPARE(host.infos.last(), QStringLiteral("Parc Bank Warnung!|") + warnung()
                                        + QStringLiteral("|bank"));
        b.kontostand = -600000 + 1;             // above W = -600000
        b.checkDispo();
        QCOMPARE(b.dispoTage, 0);
        b.kontostand = -600000;
        for (int i = 0; i < 59; ++i)
            b.checkDispo();
        QVERIFY(!g->praemien.hasAuszeichnung(7));
        b.checkDispo();
        QCOMPARE(b.dispoTage, 60);
        QVERIFY(g->praemien.hasAuszeichnung(7));
        QCOMPARE(pleite.count(), 0);
        b.kontostand = -1500000;
        b.checkDispo();
        QCOMPARE(pleite.count(), 1);
        QCOMPARE(b.dispoTage, 60);              // unchanged on a bankrupt day
    }

    // The day slot reaches the check: a bankrupt balance ends the game at
    // the next tick.
    void pleiteBeendetSpiel()
    {
        QSignalSpy over(g.get(), &Game::signalGameOver);
        g->geschaeftsbank.kontostand = -500000;
        g->geschaeftsbank.onDayChanged();
        QCOMPARE(g->gameOver, 1);
        g->tick();
        QVERIFY(over.count() >= 1);
    }

    // ------------------------------------------------------------ offers

    // The 16th day after a draw draws again (private; business the 32nd); a
    // draw with rand() % 3 != 0 sends nothing and keeps the rates.
    void angebotsZiehung()
    {
        Privatbank &p = g->privatbank;
        for (int i = 0; i < 15; ++i)
            p.onDayChanged();
        QCOMPARE(p.angebotsTage, 15);
        WinRand::setScript({1});                // 1 % 3 != 0
        p.onDayChanged();
        QCOMPARE(p.angebotsTage, 0);
        QCOMPARE(p.zinssaetze[0], 2.16);
        QVERIFY(g->ablage.privatbankWerbungen.isEmpty());

        for (int i = 0; i < 15; ++i)
            p.onDayChanged();
        WinRand::setScript({3, 7, 32767});      // draw, offer 7 % 5 = 2, factor 1.3
        p.onDayChanged();
        QCOMPARE(p.angebotsTage, 0);
        for (int i = 0; i < Bank::AnzahlZinssaetze; ++i)
            QVERIFY(qAbs(p.zinssaetze[i] - Bank::BasisZinssaetze[i] * 1.3) < 1e-12);
        QCOMPARE(g->ablage.privatbankWerbungen.size(), 1);
        const BankWerbung w = g->ablage.privatbankWerbungen.first();
        QCOMPARE(w.summe, 3000000);
        QCOMPARE(w.laufzeit, 18);
        QCOMPARE(w.zinssatz, float(2.78 * 1.3));
        WinRand::clearScript();

        Geschaeftsbank &b = g->geschaeftsbank;
        for (int i = 0; i < 31; ++i)
            b.onDayChanged();
        QCOMPARE(b.angebotsTage, 31);
        WinRand::setScript({0, 4, 0});          // factor 0.7
        b.onDayChanged();
        QCOMPARE(b.angebotsTage, 0);
        QVERIFY(qAbs(b.zinssaetze[4] - 2.45 * 0.7) < 1e-12);
        QCOMPARE(g->ablage.geschaeftsbankWerbungen.size(), 1);
        QCOMPARE(g->ablage.geschaeftsbankWerbungen.first().summe, 5000000);
        QCOMPARE(g->ablage.geschaeftsbankWerbungen.first().laufzeit, 36);
        QCOMPARE(p.zinssaetze[4], 2.45 * 1.3);  // each bank keeps its own rates
        WinRand::clearScript();
    }

    // ------------------------------------------------------------ awards

    void millionaer()
    {
        g->privatbank.kontostand = 100000000;
        g->privatbank.onDayChanged();
        QVERIFY(!g->praemien.hausPraemien.testBit(10));
        g->privatbank.kontostand = 100000001;
        g->privatbank.onDayChanged();
        QVERIFY(g->praemien.hausPraemien.testBit(10));
    }

    // The turnover certificate of the highest band on an anniversary that is
    // the first of a month; the total is reset then and only grows otherwise.
    void jahresumsatzUrkunden_data()
    {
        QTest::addColumn<int>("umsatz");
        QTest::addColumn<int>("urkunde");
        QTest::newRow("below") << 9999999 << -1;
        QTest::newRow("exactly 100000 EUR") << 10000000 << 1;
        QTest::newRow("a million") << 100000000 << 2;
        QTest::newRow("ten millions") << 1000000000 << 3;
    }
    void jahresumsatzUrkunden()
    {
        QFETCH(int, umsatz);
        QFETCH(int, urkunde);
        Geschaeftsbank &b = g->geschaeftsbank;
        g->eigenesGehalt = 0;
        g->gruendungsDatum = QDate(2027, 3, 1).addDays(-365 * 3);    // 2024-03-01 + 3 * 365 days
        QCOMPARE(g->gruendungsDatum.daysTo(QDate(2027, 3, 1)) % 365, 0);
        b.jahresumsatz = umsatz;
        b.checkJahresumsatz();
        for (int id = 1; id <= 3; ++id)
            QCOMPARE(g->praemien.hasAuszeichnung(id), id == urkunde);
        QCOMPARE(b.jahresumsatz, 0);

        g->datum = QDate(2027, 4, 1);           // no anniversary: the total only grows
        b.jahresumsatz = umsatz;
        b.checkJahresumsatz();
        QCOMPARE(b.jahresumsatz, umsatz);
    }

    // Every transaction on the statement counts at each month change while
    // it is listed, the salary booked by the run itself included; money
    // beyond the int range is held at the limit.
    void jahresumsatzJedenMonat()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        g->eigenesGehalt = 100;
        g->gruendungsDatum = QDate(2027, 2, 14);
        g->datum = QDate(2027, 3, 10);
        b.credit("Kunde", 50000);
        b.debit("Tanken", 20000);
        g->datum = QDate(2027, 4, 1);
        b.onMonthChanged();
        QCOMPARE(b.jahresumsatz, 30000 - 100);
        g->datum = QDate(2027, 4, 20);
        b.credit("Kunde", 1000);
        g->datum = QDate(2027, 5, 1);
        b.onMonthChanged();                     // March's bookings are still listed: counted again
        QCOMPARE(b.jahresumsatz, (30000 - 100) + (30000 - 100 + 1000 - 100));

        b.jahresumsatz = MaxInt - 10;
        g->datum = QDate(2027, 5, 20);
        b.credit("Kunde", 1000);
        g->datum = QDate(2027, 6, 1);
        DebugLog::Capture cap;
        b.onMonthChanged();
        QCOMPARE(b.jahresumsatz, MaxInt);
        QVERIFY(cap.contains(QStringLiteral("am Grenzwert gehalten")));
    }

    // ------------------------------------------------------------ credits

    void kreditGrenzen_data()
    {
        QTest::addColumn<bool>("geschaeft");
        QTest::addColumn<int>("schwierigkeit");
        QTest::addColumn<int>("laufend");
        QTest::addColumn<bool>("bewilligt");
        QTest::newRow("business 1, three running") << true << 1 << 3 << true;
        QTest::newRow("business 1, four running") << true << 1 << 4 << false;
        QTest::newRow("business 0, four running") << true << 0 << 4 << true;
        QTest::newRow("business 2, three running") << true << 2 << 3 << false;
        QTest::newRow("private 2, one running") << false << 2 << 1 << true;
        QTest::newRow("private 2, two running") << false << 2 << 2 << false;
        QTest::newRow("private 0, three running") << false << 0 << 3 << true;
        QTest::newRow("business 3, none") << true << 3 << 0 << false;
        QTest::newRow("private 3, none") << false << 3 << 0 << false;
    }
    void kreditGrenzen()
    {
        QFETCH(bool, geschaeft);
        QFETCH(int, schwierigkeit);
        QFETCH(int, laufend);
        QFETCH(bool, bewilligt);
        g->schwierigkeit = schwierigkeit;
        Bank &b = geschaeft ? static_cast<Bank &>(g->geschaeftsbank) : g->privatbank;
        b.kontostand = 100;
        for (int i = 0; i < laufend; ++i)   // truck financing counts like bank credits
            b.addKredit(i % 2 ? "LKW Händler" : b.kreditgeber(), "Kreditrate", 1, 3.0, 100);
        QCOMPARE(b.kreditantragBewilligt(), bewilligt);
        const int vorher = b.kontostand;
        QString grund;
        QCOMPARE(b.kreditAufnehmen(0, &grund), bewilligt);
        QCOMPARE(b.kredite.size(), laufend + (bewilligt ? 1 : 0));
        QCOMPARE(b.kontostand, vorher + (bewilligt ? 1000000 : 0));
        if (!bewilligt)
            QCOMPARE(grund, QStringLiteral("Ihr Kreditantrag wurde abgelehnt.\nEs müssen erst vorhandene Kredite "
                                           "abbezahlt werden."));
    }

    // Taking the 10000 EUR offer over 6 months on the business account; the
    // business "Kredite" cost leaves out the truck-dealer credits.
    void kreditAufnehmenGeschaeft()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.kontostand = 1;
        Lkw lkw;
        lkw.kreditId = b.addKredit("LKW Händler", "Kredit für KS-JA 1", 10, 5.0, 7000);
        g->fuhrpark.addLkw(lkw);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwKredite], 7000);
        QVERIFY(b.kreditAufnehmen(0));
        const Kredit k = b.kredite.last();
        QCOMPARE(k.empfaenger, QStringLiteral("PARC_Bank"));
        QCOMPARE(k.text, QStringLiteral("Kreditrate"));
        QCOMPARE(k.restlaufzeit, 6);
        QCOMPARE(k.zinssatz, 2.16);
        QCOMPARE(k.monatsrate, 167716);
        QCOMPARE(b.umsaetze.last(), (Umsatz{g->datum, "Kredit aufgenommen", 0, 1000000}));
        QCOMPARE(b.kontostand, 1000001);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::Kredite], 167716);
    }

    // The bank does not test the balance: an account in the red still gets
    // the credit (the site's disabled button is the only guard).
    void kreditAufnehmenPrivat()
    {
        Privatbank &p = g->privatbank;
        p.kontostand = -5000;
        p.zinssaetze[4] = 3.0;
        QVERIFY(p.kreditAufnehmen(4));
        QCOMPARE(p.kontostand, 5000000 - 5000);
        QCOMPARE(p.kredite.last().empfaenger, QStringLiteral("Ihre Bank"));
        QCOMPARE(p.kredite.last().monatsrate, computeMonatsrate(5000000, 3.0, 36));
        QCOMPARE(g->rechnungswesen.privatkosten[Privatkostenart::Kredite], p.kredite.last().monatsrate);
    }

    // What a page script could ask for: no offer, an offer the bank never
    // made, the same offer twice.
    void kreditVerweigert()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.kontostand = 100;
        QString grund;
        QVERIFY(!b.kreditAufnehmen(5));
        QVERIFY(!b.kreditAufnehmen(-1));
        QVERIFY(b.kredite.isEmpty());
        QCOMPARE(b.kontostand, 100);
        QVERIFY(b.umsaetze.isEmpty());

        const Kreditangebot gemacht = b.kreditangebote().at(0);
        Kreditangebot billig = gemacht;
        billig.monatsrate = 1;
        QVERIFY(!b.kreditAufnehmen(billig, &grund));
        QCOMPARE(grund, QStringLiteral("Dieses Kreditangebot gilt nicht mehr.\nBitte beantragen Sie den Kredit erneut."));
        QVERIFY(b.kredite.isEmpty());
        QVERIFY(b.kreditAufnehmen(gemacht));
        QVERIFY(!b.kreditAufnehmen(gemacht));
        QCOMPARE(b.kredite.size(), 1);
        QCOMPARE(b.kontostand, 100 + gemacht.summe);
    }

    // ------------------------------------------------------------ transfers

    void betragText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("cent");
        QTest::newRow("one digit") << "1" << true << 100;
        QTest::newRow("German decimals") << "10,03" << true << 1003;
        QTest::newRow("comma only") << "12," << true << 1200;
        QTest::newRow("one decimal") << "12,3" << true << 1230;
        QTest::newRow("seven digits") << "9999999,99" << true << 999999999;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("leading zero") << "01,00" << false << 0;
        QTest::newRow("dot") << "10.03" << false << 0;
        QTest::newRow("eight digits") << "12345678" << false << 0;
        QTest::newRow("three decimals") << "1,234" << false << 0;
        QTest::newRow("sign") << "-5" << false << 0;
        QTest::newRow("letters") << "1a" << false << 0;
        QTest::newRow("blank") << " 5" << false << 0;
    }
    void betragText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, cent);
        int wert = 0;
        QCOMPARE(Geld::ausText(text, wert), ok);
        if (ok)
            QCOMPARE(wert, cent);
    }

    void ueberweisung()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        Privatbank &p = g->privatbank;
        b.kontostand = 1003;
        p.kontostand = 0;
        QVERIFY(b.ueberweisen(1003));
        QCOMPARE(b.kontostand, 0);
        QCOMPARE(p.kontostand, 1003);
        QCOMPARE(b.umsaetze.last(), (Umsatz{g->datum, QStringLiteral("Überweisung auf Privatkonto"), 1003, 0}));
        QCOMPARE(p.umsaetze.last(), (Umsatz{g->datum, QStringLiteral("Überweisung von Geschäftskonto"), 0, 1003}));
        QCOMPARE(g->rechnungswesen.variableKosten.size(), 1);
        QCOMPARE(g->rechnungswesen.variableKosten.last().betrag, 1003);

        QVERIFY(p.ueberweisen(1000));
        QCOMPARE(b.umsaetze.last().text, QStringLiteral("Überweisung von Privatkonto"));
        QCOMPARE(p.umsaetze.last().text, QStringLiteral("Überweisung auf Geschäftskonto"));
        QCOMPARE(g->rechnungswesen.variableKosten.size(), 1);   // a private transfer adds none

        // Below 1,00 EUR nothing is booked and the reason is told.
        QString grund;
        QVERIFY(!p.ueberweisen(4, &grund));
        QVERIFY(!grund.isEmpty());
        QVERIFY(!b.ueberweisen(0));
        QCOMPARE(b.kontostand, 1000);
        QCOMPARE(p.kontostand, 3);
        // The balance is the form's test at the keystroke, not the bank's:
        // beyond it, and from an overdrawn account, the transfer is booked.
        QVERIFY(b.ueberweisen(1001));
        QCOMPARE(b.kontostand, -1);
        QVERIFY(b.ueberweisen(100));
        QCOMPARE(b.kontostand, -101);
        QCOMPARE(p.kontostand, 3 + 1001 + 100);
    }

    // ------------------------------------------------------------ money limits

    void geldGehalten()
    {
        Geschaeftsbank &b = g->geschaeftsbank;
        b.kontostand = MaxInt - 5;
        b.credit("Einnahme", 100);
        QCOMPARE(b.kontostand, MaxInt);
        QCOMPARE(b.umsaetze.last().haben, 100);     // the booking itself is kept
        b.kontostand = MinInt + 5;
        b.debit("Ausgabe", 100);
        QCOMPARE(b.kontostand, MinInt);

        g->rechnungswesen.fixkosten.fill(MaxInt / 2);
        QCOMPARE(g->rechnungswesen.getFixkosten(), MaxInt);
        g->rechnungswesen.privatkosten.fill(MaxInt / 2);
        QCOMPARE(g->rechnungswesen.getPrivatkosten(), MaxInt);
        for (int i = 0; i < 3; ++i)
            b.addKredit("PARC_Bank", "Kreditrate", 2, 1.0, MaxInt / 2);
        QCOMPARE(b.getKreditraten(), MaxInt);

        // Weekly sums held as well.
        b.umsaetze.clear();
        g->datum = QDate(2027, 3, 8);           // Monday; last week is 1 to 7 March
        for (int i = 0; i < 3; ++i)
            b.umsaetze.append(Umsatz{QDate(2027, 3, 3), "x", MaxInt / 2, MaxInt / 2});
        b.onWeekChanged();
        QCOMPARE(b.statistik.last().soll, MaxInt);
        QCOMPARE(b.statistik.last().haben, MaxInt);
    }

    // ------------------------------------------------------------ bills

    // "Bezahlen" pays the chosen bill even when the list changed meanwhile.
    void bezahlenStabil()
    {
        Rechnungswesen &rw = g->rechnungswesen;
        g->geschaeftsbank.kontostand = 0;
        const Verbindlichkeit a{QDate(2027, 2, 1), 8000, QStringLiteral("Bußgeld BAG"), false};
        const Verbindlichkeit b{QDate(2027, 2, 2), 20000, QStringLiteral("Bußgeld Polizei"), false};
        const Verbindlichkeit c{QDate(2027, 2, 3), 500, QStringLiteral("Reparatur"), false};
        rw.verbindlichkeiten = {a, b, c};
        // The window listed b at row index 1; then a was paid elsewhere.
        rw.verbindlichkeiten.removeFirst();
        QVERIFY(rw.bezahleVerbindlichkeit(1, b));
        QCOMPARE(rw.verbindlichkeiten, (QVector<Verbindlichkeit>{c}));
        QCOMPARE(g->geschaeftsbank.umsaetze.last(), (Umsatz{g->datum, "Bußgeld Polizei", 20000, 0}));
        // Gone altogether: nothing is paid.
        QVERIFY(!rw.bezahleVerbindlichkeit(0, b));
        QVERIFY(!rw.bezahleVerbindlichkeit(7, a));
        QCOMPARE(rw.verbindlichkeiten.size(), 1);
        QCOMPARE(g->geschaeftsbank.kontostand, -20000);
        QVERIFY(rw.bezahleVerbindlichkeit(0, c));
        QVERIFY(rw.verbindlichkeiten.isEmpty());
    }
};

VELKOR_TEST_MAIN(TestKredite)
#include "tst_kredite.moc"
