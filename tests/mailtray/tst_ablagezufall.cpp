/*
 * Tests what the tray does by itself as days and weeks pass: the random and tax letters, the
 * bookings of the week change, and the answer to an offer that was written in time or too late.
 * Random draws come from a script, so a test fixes the outcome and can tell from what is left how
 * many numbers were taken. The numbers are used in order, which means that one more or one fewer
 * draw shifts the meaning of all that follow. No clock runs: the tests set counters and dates
 * themselves and call the handlers directly.
 */
#include "mailtray/ablage.h"

#include "mailtrayfixture.h"
#include "velkortest.h"

#include "core/gamehost.h"

using namespace MailtrayFixture;

namespace {

// Records the information pop-ups the letters ask for.
class Host : public GameHost
{
public:
    void onTuerClicked() override {}
    void leaveDispo() override {}
    void fadeOut() override {}
    void fadeIn() override {}
    void beginFastForward() override {}
    void endFastForward() override {}
    // Joins title and key, as in "Erbschaft/erbschaft", and drops the text between them, so the
    // tests do not depend on its wording.
    void showInfo(const QString &title, const QString &, const QString &key) override { infos << title + "/" + key; }
    QStringList infos;
};

} // namespace

// The tables are filled once for all tests, while each test and data row gets its own game, so
// counters, accounts and letters do not carry over.
class TestAblageZufall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillDatenbank(); }
    void cleanupTestCase()
    {
        Game::setInstance(nullptr);
        Datenbank::clear();
    }
    // Qt Test calls this after every test and every data row, so numbers left over, as in
    // wartezeiten(), cannot reach the next one.
    void cleanup() { WinRand::clearScript(); }

    // Within the waiting times only the two amounts are drawn.
    void wartezeiten()
    {
        auto g = testGame();
        // 100 and 365 are the last values that still hold the letters back; briefe() starts one
        // higher, at 101 and 366, where they are drawn.
        g->ablage.tageSeitZufallsbrief = 100;
        g->ablage.tageSeitSteuerbrief = 365;
        // A 0 would bring an inheritance or a tax letter if it were drawn for one, so a waiting
        // time that failed to hold would show in the letter count as well as in the two numbers
        // left.
        WinRand::setScript({ 0, 0, 0, 0 });
        g->ablage.onErzeugeEinzelschreiben();
        QCOMPARE(WinRand::scriptRemaining(), 2);
        QCOMPARE(g->ablage.tageSeitZufallsbrief, 101);
        QCOMPARE(g->ablage.tageSeitSteuerbrief, 366);
        QCOMPARE(g->ablage.countDocs(), 0);
    }

    // The draws in their order: amount, inheritance, lottery, power cut,
    // tax amount, tax letter, audit (with its day).
    void briefe_data()
    {
        QTest::addColumn<QVector<int>>("script");
        QTest::addColumn<int>("buchhalter");
        QTest::addColumn<QStringList>("erwartet");
        // 123 is added to 500000 and gives the 500123 checked below, 0 hits the inheritance, and
        // the following 1s miss lottery and power cut. The tax amount is then 3, and the last two
        // 1s miss tax letter and audit.
        QTest::newRow("inheritance") << QVector<int>{ 123, 0, 1, 1, 3, 1, 1 } << 0 << QStringList{ "erbschaft" };
        // 196 hits the lottery and 178 the power cut, so one day can bring both. The amount drawn
        // as 0 leaves the prize at 500000.
        QTest::newRow("lottery and power cut")
            << QVector<int>{ 0, 1, 196, 178, 0, 2, 1 } << 0 << QStringList{ "lotto", "strom" };
        // The tax amount drawn as 9 gives 145000, and 0 hits the tax letter. The branch of class 0
        // and step 1 needs more than (0 + 1) / 2 accountants, so one is enough for a refund.
        QTest::newRow("refund") << QVector<int>{ 0, 1, 1, 1, 9, 0, 1 } << 1 << QStringList{ "rueckzahlung" };
        // 89 hits the tax letter just as 0 does, while the 1 and 2 of other rows miss. Without an
        // accountant it becomes a back-payment.
        QTest::newRow("back-payment") << QVector<int>{ 0, 1, 1, 1, 9, 89, 1 } << 0 << QStringList{ "nachzahlung" };
        // The tax letter misses with 1 and the audit hits with 374, which costs an eighth draw for
        // its day.
        QTest::newRow("audit") << QVector<int>{ 0, 1, 1, 1, 9, 1, 374, 2 } << 0 << QStringList{ "pruefung" };
    }
    void briefe()
    {
        QFETCH(QVector<int>, script);
        QFETCH(int, buchhalter);
        QFETCH(QStringList, erwartet);
        auto g = testGame();    // Wednesday 3 March 2027
        Host host;
        g->setHost(&host);
        Filiale f;
        f.id = 4;
        f.klasse = 0;
        f.stufe = 1;
        f.buchhalter = buchhalter;
        g->filialen.filialen.insert(4, f);
        g->ablage.tageSeitZufallsbrief = 101;
        g->ablage.tageSeitSteuerbrief = 366;
        const int privat = g->privatbank.kontostand;
        const int geschaeft = g->geschaeftsbank.kontostand;
        WinRand::setScript(script);
        g->ablage.onErzeugeEinzelschreiben();
        const Ablage &a = g->ablage;
        QCOMPARE(a.erbschaften.size(), erwartet.contains("erbschaft") ? 1 : 0);
        QCOMPARE(a.lottogewinne.size(), erwartet.contains("lotto") ? 1 : 0);
        QCOMPARE(a.stromabschaltungen.size(), erwartet.contains("strom") ? 1 : 0);
        QCOMPARE(a.steuerrueckzahlungen.size(), erwartet.contains("rueckzahlung") ? 1 : 0);
        QCOMPARE(a.steuernachzahlungen.size(), erwartet.contains("nachzahlung") ? 1 : 0);
        QCOMPARE(a.steuerpruefungen.size(), erwartet.contains("pruefung") ? 1 : 0);
        // The letters of a group share one counter, which falls to 0 when any of them arrives.
        // Once the waiting time is over it no longer grows: without a letter 101 stays 101.
        const bool zufall = erwartet.contains("erbschaft") || erwartet.contains("lotto") || erwartet.contains("strom");
        QCOMPARE(a.tageSeitZufallsbrief, zufall ? 0 : 101);
        const bool steuer = erwartet.contains("rueckzahlung") || erwartet.contains("nachzahlung")
            || erwartet.contains("pruefung");
        QCOMPARE(a.tageSeitSteuerbrief, steuer ? 0 : 366);
        // Windfalls wait for the week change.
        if (erwartet.contains("erbschaft")) {
            QCOMPARE(a.erbschaften[0].betrag, 500123);
            QVERIFY(!a.erbschaften[0].gebucht);
            QCOMPARE(host.infos, QStringList{ "Erbschaft/erbschaft" });
        }
        if (erwartet.contains("lotto")) {
            // The power cut comes in the same run but adds no pop-up, which the comparison of the
            // whole list proves.
            QCOMPARE(host.infos, QStringList{ "Lottogewinn/lotto" });
            QCOMPARE(a.stromabschaltungen[0].termin, g->datum);
        }
        if (erwartet.contains("rueckzahlung"))
            QCOMPARE(a.steuerrueckzahlungen[0].betrag, 145000);
        // Both balances must be unchanged up to this point, so that the differences after the week
        // change are due to it alone. Inheritance and lottery go to the private account, the
        // refund to the business account.
        QCOMPARE(g->privatbank.kontostand, privat);
        QCOMPARE(g->geschaeftsbank.kontostand, geschaeft);
        g->ablage.onWeekChanged();
        if (erwartet.contains("erbschaft"))
            QCOMPARE(g->privatbank.kontostand, privat + 500123);
        if (erwartet.contains("lotto"))
            QCOMPARE(g->privatbank.kontostand, privat + 500000);
        if (erwartet.contains("rueckzahlung"))
            QCOMPARE(g->geschaeftsbank.kontostand, geschaeft + 145000);
        // A back-payment becomes a liability of 145000 and leaves the account as it was.
        if (erwartet.contains("nachzahlung")) {
            QCOMPARE(g->rechnungswesen.verbindlichkeiten.size(), 1);
            QCOMPARE(g->rechnungswesen.verbindlichkeiten[0].betrag, 145000);
            QCOMPARE(g->geschaeftsbank.kontostand, geschaeft);
        }
        // Drawn day: today + 1 + 2 = Saturday, moved to Monday.
        if (erwartet.contains("pruefung"))
            QCOMPARE(a.steuerpruefungen[0].termin, QDate(2027, 3, 8));
        // The host was declared after the game and is destroyed before it, so the game has to let
        // go of it here.
        g->setHost(nullptr);
    }

    // Refund needs more accountants than (class + step) / 2 in the newest
    // branch; no branch at all means a back-payment.
    void steuerbriefFiliale()
    {
        auto g = testGame();
        // A counter of 0 rules out the random letters, so the four numbers are amount, tax amount,
        // tax letter (0 hits) and audit (1 misses).
        g->ablage.tageSeitZufallsbrief = 0;
        g->ablage.tageSeitSteuerbrief = 366;
        WinRand::setScript({ 0, 0, 0, 1 });
        g->ablage.onErzeugeEinzelschreiben();
        QCOMPARE(g->ablage.steuernachzahlungen.size(), 1);
        Filiale f;
        f.id = 1;
        f.klasse = 2;
        f.stufe = 2;
        // Class 2 and step 2 give (2 + 2) / 2 = 2. Two accountants are not more than that, so a
        // second back-payment follows; the third accountant further down turns the letter into a
        // refund.
        f.buchhalter = 2;
        g->filialen.filialen.insert(1, f);
        // The letter before has set the counter back to 0, so it must be raised again before each
        // further run.
        g->ablage.tageSeitSteuerbrief = 366;
        WinRand::setScript({ 0, 0, 0, 1 });
        g->ablage.onErzeugeEinzelschreiben();
        QCOMPARE(g->ablage.steuernachzahlungen.size(), 2);
        g->filialen.filialen[1].buchhalter = 3;
        g->ablage.tageSeitSteuerbrief = 366;
        WinRand::setScript({ 0, 0, 0, 1 });
        g->ablage.onErzeugeEinzelschreiben();
        QCOMPARE(g->ablage.steuerrueckzahlungen.size(), 1);
    }

    // The week books each windfall still in the tray once, read or not, to
    // its account; a letter deleted before the week changes brings nothing.
    void gewinnWoche()
    {
        auto g = testGame();
        const int privat = g->privatbank.kontostand;
        const int geschaeft = g->geschaeftsbank.kontostand;
        g->ablage.addLottogewinn(500000);
        g->ablage.entferne(DokumentTyp::Lottogewinn, 0);
        g->ablage.addErbschaft(1000);
        g->ablage.erbschaften[0].gelesen = true;
        g->ablage.addSteuerrueckzahlung(2000);
        g->ablage.addSteuernachzahlung(3000);
        QCOMPARE(g->privatbank.kontostand, privat);
        g->ablage.onWeekChanged();
        // The second change tests the booked mark: the accounts must gain 1000 and 2000, not twice
        // as much.
        g->ablage.onWeekChanged();
        QCOMPARE(g->privatbank.kontostand, privat + 1000);
        QCOMPARE(g->geschaeftsbank.kontostand, geschaeft + 2000);
        QVERIFY(g->ablage.erbschaften[0].gebucht);
        QVERIFY(g->ablage.steuerrueckzahlungen[0].gebucht);
        QVERIFY(!g->ablage.steuernachzahlungen[0].gebucht);
        QCOMPARE(g->privatbank.umsaetze.last().text, QStringLiteral("Erbschaft"));
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Steuerrückzahlung"));
    }

    // Fines: one total per week and kind; the diesel letter every week.
    void woche()
    {
        auto g = testGame();
        g->fuhrpark.dieselpreis = 127;
        Bussgeldbescheid b;
        b.datum = g->datum;
        b.betrag = 8000;
        g->ablage.bescheideBAG << b << b;
        b.betrag = 1000000;
        g->ablage.bescheidePolizei << b;
        // A spy counts only what is emitted after it was made, so it has to stand before the call.
        QSignalSpy changed(&g->ablage, &Ablage::signalDataChanged);
        g->ablage.onWeekChanged();
        // A reference, so it also shows the state after the second week change. The fines then add
        // no third entry although the date has not moved, while the diesel letter comes again.
        const auto &kosten = g->rechnungswesen.variableKosten;
        QCOMPARE(kosten.size(), 2);
        QCOMPARE(kosten[0].text, QStringLiteral("Bußgelder BAG"));
        QCOMPARE(kosten[0].betrag, 16000);
        QCOMPARE(kosten[1].text, QStringLiteral("Bußgelder Polizei"));
        QCOMPARE(kosten[1].betrag, 1000000);
        QCOMPARE(g->ablage.tankstellenBriefe.size(), 1);
        QCOMPARE(g->ablage.tankstellenBriefe[0].preis, g->fuhrpark.dieselpreis);
        QCOMPARE(changed.count(), 0);    // shown at the next refill
        g->ablage.onWeekChanged();
        QCOMPARE(kosten.size(), 2);
        QCOMPARE(g->ablage.tankstellenBriefe.size(), 2);
    }

    // The answer day counts from the day the offer was written, whatever
    // the hour: one written after the 16:00 post leaves with the next post
    // and is too late at the incoming post after it.
    void spaetGeschrieben_data()
    {
        QTest::addColumn<QDate>("geschrieben");
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<QDate>("post");       // the outgoing post that takes it
        QTest::addColumn<QDate>("eingang");    // the next incoming post
        QTest::addColumn<int>("status");
        QTest::newRow("Monday morning, answered Tuesday")
            << QDate(2027, 3, 8) << QTime(10, 0) << QDate(2027, 3, 8) << QDate(2027, 3, 9) << int(Angebot::Angenommen);
        QTest::newRow("Monday evening, late on Wednesday")
            << QDate(2027, 3, 8) << QTime(17, 0) << QDate(2027, 3, 9) << QDate(2027, 3, 10) << int(Angebot::Abgelehnt);
        // Saturday's post takes the offer and Monday's is the next to come in, so the weekend does
        // not extend the time for an answer.
        QTest::newRow("Friday evening, late on Monday")
            << QDate(2027, 3, 5) << QTime(16, 30) << QDate(2027, 3, 6) << QDate(2027, 3, 8) << int(Angebot::Abgelehnt);
    }
    void spaetGeschrieben()
    {
        QFETCH(QDate, geschrieben);
        QFETCH(QTime, zeit);
        QFETCH(QDate, post);
        QFETCH(QDate, eingang);
        QFETCH(int, status);
        auto g = testGame();
        g->datum = geschrieben;
        g->uhrzeit = zeit;
        const int nr = anfrage(g->ablage, fracht(0, 1, QDate(2027, 4, 1)), g->datum);
        QVERIFY(g->ablage.schickeAngebot(nr, 1, 0, 0));
        if (post != geschrieben) {
            // The written day's own post has gone already.
            g->datum = post;
        }
        // The handler is called directly and the hour stays as it was when the offer was written,
        // so here the dates decide. Even a late offer is sent first; it is refused only when the
        // incoming post is handled.
        g->ablage.onUpdatePostausgang();
        QCOMPARE(g->ablage.auftragsangebote[0].status, int(Angebot::Gesendet));
        g->datum = eingang;
        WinRand::setScript({ 0, 0, 0 });
        g->ablage.onUpdatePosteingang();
        QCOMPARE(g->ablage.auftragsangebote[0].status, status);
        // A refusal has to show in three places: the offer, a refusal letter with its reason, and
        // the request itself.
        if (status == Angebot::Abgelehnt) {
            QCOMPARE(g->ablage.auftragsabsagen.size(), 1);
            QCOMPARE(g->ablage.auftragsabsagen[0].grund, int(Auftragsabsage::ZuSpaet));
            QCOMPARE(g->ablage.anfragen[nr].status, int(Auftragsanfrage::AbgelehntZuSpaet));
        } else {
            QVERIFY(g->ablage.auftragsabsagen.isEmpty());
        }
    }
};

VELKOR_TEST_MAIN(TestAblageZufall)
#include "tst_ablagezufall.moc"
