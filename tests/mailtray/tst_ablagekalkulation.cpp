/*
 * Checks the page that prices a transport request and turns it into an offer. initTestCase()
 * installs a PathFinder knowing a single connection, and init() gives every test and data row a
 * new game with fixed rates and a new window. A test stores a request, passes its number to
 * fillKalkulation(), may type a profit and click send, then compares the page with the records in
 * g->ablage. Amounts are whole cents throughout.
 */
#include "mailtraywindow.h"
#include "velkortest.h"

#include "routing/pathfinder.h"

using namespace MailtrayWindow;

class TestAblageKalkulation : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    std::unique_ptr<AblageFrame> fenster;
    // Owned by this class through a raw pointer: created once in initTestCase(), shared by all
    // tests and deleted in cleanupTestCase().
    PathFinder *pf = nullptr;
    // The page belongs to the current window, which init() replaces, so it is fetched on each call
    // and not stored.
    AblageKalkulation *seite() { return fenster->kalkulation; }

private slots:
    void initTestCase()
    {
        fillLetterData();
        pf = new PathFinder(Datenbank::stadt, Datenbank::maut, QStringLiteral("/nonexistent"), QString());
        // The fractions are deliberate. The expected 47500 only comes out if both values are cut
        // to whole numbers: 300 * 150 + 2500. Rounding them would give 301 * 150 + 2501 = 47651.
        QByteArray xml = "<?xml version=\"1.0\"?><connections>"
                         "<connection from=\"100\" to=\"101\" length=\"300.9\" toll=\"2500.7\"/>"
                         "</connections>";
        // QBuffer keeps a pointer to the byte array and does not copy it, so xml has to stay alive
        // until loading is done.
        QBuffer buf(&xml);
        buf.open(QIODevice::ReadOnly);
        QVERIFY(pf->loadConnections(&buf));
        PathFinder::setInstance(pf);
    }
    void cleanupTestCase()
    {
        fenster.reset();
        g.reset();
        // The instance pointer is cleared before the delete so that it does not point at a
        // destroyed object. The window and the game are already gone by then.
        PathFinder::setInstance(nullptr);
        delete pf;
        Game::setInstance(nullptr);
        Datenbank::clear();
    }
    void init()
    {
        fenster.reset();
        g = letterGame();
        // The expected sums in the tests are built on these rates: 150 per kilometre, 8000 for the
        // forklift and 20000 for the crane.
        g->rechnungswesen.fahrtkosten = 150;
        g->rechnungswesen.kostenStapler = 8000;
        g->rechnungswesen.kostenKran = 20000;
        fenster = std::make_unique<AblageFrame>(nullptr);
    }

    // Transport cost by route, oversize, charter; equipment by bits.
    void kosten_data()
    {
        QTest::addColumn<int>("empfaenger");
        QTest::addColumn<int>("ware");
        QTest::addColumn<int>("ausstattung");
        QTest::addColumn<QString>("strecke");
        QTest::addColumn<int>("transport");
        QTest::addColumn<QString>("sonderText");
        QTest::addColumn<int>("sonder");
        // 300 km at 150 cents plus 2500 toll.
        QTest::newRow("road") << 1 << int(Holz) << 0 << QStringLiteral("300 Km") << 47500 << QStringLiteral("/") << 0;
        // Bit 4 alone names no equipment, hence "/". The crane row sets it too, with Holz, and
        // pays no surcharge, so the bit by itself does not cause the 141000.
        QTest::newRow("oversize") << 1 << int(Turbine) << 4 << QStringLiteral("300 Km") << 47500 + 141000
                                  << QStringLiteral("/") << 0;
        // Sender and receiver are both 0. Distance times rate would be 0, but 3000 is expected. 5
        // is bits 1 and 4, and bit 1 brings the forklift.
        QTest::newRow("same city") << 0 << int(Holz) << 5 << QStringLiteral("0 Km") << 3000
                                   << QStringLiteral("Gabelstapler") << 8000;
        // 6 is bits 2 and 4; bit 2 brings the crane.
        QTest::newRow("crane") << 1 << int(Holz) << 6 << QStringLiteral("300 Km") << 47500 << QStringLiteral("Kran")
                               << 20000;
        // -1 is a marker, not a price: the charter cost depends on a draw, so kosten() works it
        // out itself.
        QTest::newRow("charter") << 2 << int(Holz) << 0 << QStringLiteral("per Charter") << -1 << QStringLiteral("/")
                                 << 0;
    }
    void kosten()
    {
        QFETCH(int, empfaenger);
        QFETCH(int, ware);
        QFETCH(int, ausstattung);
        QFETCH(QString, strecke);
        QFETCH(int, transport);
        QFETCH(QString, sonderText);
        QFETCH(int, sonder);
        Frachtdaten f = fracht(0, empfaenger);
        f.ware = ware;
        f.ausstattung = ausstattung;
        f.menge = 20;
        const int nr = anfrage(g->ablage, f, g->datum);
        if (transport < 0) {
            // base 58000; the draw the customer's reference price uses too.
            const int r = Ablage::charterZiehungen(f.abholDatum, Kassel, NewYork).at(0);
            // For r from 0 to 32767 the bracket runs from 0.3 to 1.2, so t lies between 75400 and
            // 127600 before the surcharge.
            const qint64 t = qint64(58000.0 + (r * 0.9 / 32767.0 + 0.3) * 58000.0);
            // Adds ten percent in integer arithmetic. The division comes first and drops the last
            // two digits: 75450 gives 754 * 10 = 7540, not 7545.
            transport = int(t + t / 100 * 10);
        }
        seite()->fillKalkulation(nr);
        QCOMPARE(seite()->m_streckeLabel2->text(), strecke);
        QCOMPARE(seite()->transportkosten, transport);
        QCOMPARE(seite()->m_transportkostenLineEdit->text(), Briefvorlage::geld(transport));
        QCOMPARE(seite()->m_staplerLabel2->text(), sonderText);
        QCOMPARE(seite()->sonderkosten, sonder);
        // Receiver 2 is reached by charter, so there is no road route to show.
        QCOMPARE(seite()->m_routeButton->isEnabled(), empfaenger != 2);
        QCOMPARE(seite()->m_mengeLabel2->text(), QStringLiteral("20 EPAL"));
        // No profit has been entered yet, so the offer price is just transport plus equipment.
        QCOMPARE(seite()->m_angebotspreisLineEdit->text(), Briefvorlage::geld(transport + sonder));
        // Opening it again shows the same.
        seite()->fillKalkulation(nr);
        // A second fill must compute the costs afresh; adding to the earlier values would double
        // them.
        QCOMPARE(seite()->transportkosten, transport);
    }

    // Charter formula at a drawn 0: 75400 + 7540.
    void charterFormel()
    {
        const double basis = 58000.0;
        // 0.3 * 58000 is 17400, which makes t 75400; a tenth of that is 7540. Only the arithmetic
        // is checked here, without the page.
        const qint64 t = qint64(basis + (0 * 0.9 / 32767.0 + 0.3) * basis);
        QCOMPARE(t + t / 100 * 10, qint64(82940));
    }

    // The profit field: two to five digits, a comma, two decimals; the
    // price is the sum of the three amounts.
    void gewinnValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zustand");
        // Intermediate lets the user keep typing, while Invalid makes the line edit reject the
        // keystroke. Unfinished input must therefore not be Invalid.
        QTest::newRow("empty") << QString() << int(QValidator::Intermediate);
        QTest::newRow("one digit") << QStringLiteral("1") << int(QValidator::Intermediate);
        QTest::newRow("complete") << QStringLiteral("150,00") << int(QValidator::Acceptable);
        QTest::newRow("largest") << QStringLiteral("99999,99") << int(QValidator::Acceptable);
        QTest::newRow("leading zero") << QStringLiteral("0") << int(QValidator::Invalid);
        QTest::newRow("point") << QStringLiteral("15.") << int(QValidator::Invalid);
        QTest::newRow("letter") << QStringLiteral("1a") << int(QValidator::Invalid);
        QTest::newRow("sixth digit") << QStringLiteral("123456") << int(QValidator::Invalid);
        QTest::newRow("third decimal") << QStringLiteral("12,345") << int(QValidator::Invalid);
    }
    void gewinnValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, zustand);
        // validate() takes the text and the cursor by reference, so both have to be variables. The
        // cursor stands at the end, as after typing.
        int pos = text.size();
        QCOMPARE(int(seite()->m_gewinnLineEdit->validator()->validate(text, pos)), zustand);
    }

    void preisUndAbschicken()
    {
        Frachtdaten f = fracht();
        f.ausstattung = 1;
        const int nr = anfrage(g->ablage, f, g->datum);
        seite()->fillKalkulation(nr);
        QTest::keyClicks(seite()->m_gewinnLineEdit, QStringLiteral("1"));
        // The price follows every keystroke, even while the text is incomplete: a lone "1" already
        // counts as 1,00, that is 100 cents.
        QCOMPARE(seite()->preis, 47500 + 8000 + 100);
        // Continues after the "1", so the field reads 120,5. The single decimal counts as tenths:
        // 12050 + 47500 + 8000 = 67550.
        QTest::keyClicks(seite()->m_gewinnLineEdit, QStringLiteral("20,5"));
        QCOMPARE(seite()->m_angebotspreisLineEdit->text(), QStringLiteral("675,50"));
        seite()->m_sendButton->click();
        QVERIFY(!seite()->m_sendButton->isEnabled());
        // isHidden() reads the label's own state and works without the window on screen, where
        // isVisible() would be false.
        QVERIFY(!seite()->m_hintLabel->isHidden());
        QCOMPARE(g->ablage.anfragen[nr].status, 1);
        QCOMPARE(g->ablage.auftragsangebote.size(), 1);
        const Angebot &a = g->ablage.auftragsangebote.first();
        QCOMPARE(a.preis, 67550);
        QCOMPARE(a.transportkosten, 47500);
        QCOMPARE(a.sonderkosten, 8000);
        QCOMPARE(a.status, 0);
        // The request cannot be answered twice.
        QVERIFY(!g->ablage.schickeAngebot(nr, 1000, 0, 0));
        QCOMPARE(g->ablage.auftragsangebote.size(), 1);
    }

    // An offer written days after its request carries the day it was written,
    // on the page and in the letter; the request keeps its own day.
    void angebotMitSchreibdatum()
    {
        const QDate anfrageTag = g->datum;
        const int nr = anfrage(g->ablage, fracht(), anfrageTag);
        // The clock moves on before the page is filled, so the two dates differ and a mix-up would
        // show.
        g->datum = anfrageTag.addDays(2);
        seite()->fillKalkulation(nr);
        QVERIFY(seite()->m_absenderLabel3->text().endsWith(Briefvorlage::langesDatum(g->datum)));
        QTest::keyClicks(seite()->m_gewinnLineEdit, QStringLiteral("5"));
        seite()->m_sendButton->click();
        QCOMPARE(g->ablage.auftragsangebote.size(), 1);
        QCOMPARE(g->ablage.auftragsangebote.first().datum, g->datum);
        fenster->content->showDokument(DokumentTyp::Auftragsangebot, 0);
        const QString html = fenster->content->briefHtml;
        QVERIFY2(html.contains(Briefvorlage::langesDatum(g->datum)), qPrintable(html));
        // The letter quotes the request's day in short form next to its own long date, so both
        // dates must reach it.
        QVERIFY(html.contains(QStringLiteral("Ihre Auftragsanfrage vom ") + Briefvorlage::kurzesDatum(anfrageTag)));
    }

    // The page re-checks its request: gone meanwhile, it refuses.
    void anfrageWeg()
    {
        const int nr = anfrage(g->ablage, fracht(), g->datum);
        seite()->fillKalkulation(nr);
        QVERIFY(seite()->m_sendButton->isEnabled());
        // Removed straight from the map without a signal. The page is not told and its button is
        // still enabled, so the check has to happen on the click.
        g->ablage.anfragen.remove(nr);
        seite()->m_sendButton->click();
        QVERIFY(g->ablage.auftragsangebote.isEmpty());
        QVERIFY(!seite()->m_sendButton->isEnabled());
        QCOMPARE(seite()->m_hintLabel->text(), QStringLiteral("Diese Anfrage liegt nicht mehr in der Ablage."));
        // Filling the page with a number that no longer exists must also end in the disabled
        // button and the hint.
        seite()->fillKalkulation(nr);
        QVERIFY(!seite()->m_sendButton->isEnabled());
        QVERIFY(!seite()->m_hintLabel->isHidden());
    }

    // A request rejected for its price can be answered again; a late one not.
    void erneutAnbieten()
    {
        const int nr = anfrage(g->ablage, fracht(), g->datum);
        // The status is set by hand, which tests the rule in kannAnbieten() without playing
        // through a rejection.
        g->ablage.anfragen[nr].status = Auftragsanfrage::AbgelehntPreis;
        QVERIFY(g->ablage.kannAnbieten(nr));
        g->ablage.anfragen[nr].status = Auftragsanfrage::AbgelehntZuSpaet;
        QVERIFY(!g->ablage.kannAnbieten(nr));
    }

    // Backspace goes back to the overview, not to the letter.
    void zurueck()
    {
        const int nr = anfrage(g->ablage, fracht(), g->datum);
        fenster->updateTabelle();
        oeffne(*fenster, 0);
        fenster->content->m_angebotButton->click();
        // The pages are 0 for the overview, 1 for the letter and 2 for this calculation. It was
        // entered from 1, yet going back must lead to 0.
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 2);
        QCOMPARE(seite()->anfrageNr, nr);
        seite()->backAction->trigger();
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 0);
    }
};

VELKOR_TEST_MAIN(TestAblageKalkulation)
#include "tst_ablagekalkulation.moc"
