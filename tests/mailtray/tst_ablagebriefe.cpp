/*
 * Shows stored letters in the tray window and checks the result: subject, stationery, filled-in
 * text, read flag and the buttons that belong to the letter. Each test starts with a new game
 * holding one document of each kind and a new frame on top of it. Most tests call showDokument
 * directly and read back the style and HTML that the content page keeps. The button tests go
 * through the overview table instead, because they are about rows and list positions shifting
 * while a letter is open. The tables and the template folder are shared by all tests, so a test
 * that alters them restores them before its first check.
 */
#include "mailtraywindow.h"
#include "velkortest.h"

#include "platform/paths.h"
#include "platform/textio.h"

#include <QFile>

using namespace MailtrayWindow;

namespace {

// Reads the read flag of the first document of a kind, by the same numbers that showDokument
// takes. For requests the 0 is the request number, for the other kinds the position in the list.
// Kind 1, the offer, has no case and yields false, which jedeArt expects. The list must not be
// empty.
bool gelesen(Game &g, int typ)
{
    Ablage &a = g.ablage;
    switch (typ) {
    case 0: return a.anfragen[0].gelesen;
    case 2: return a.auftragsbestaetigungen[0].gelesen;
    case 3: return a.auftragsabsagen[0].gelesen;
    case 4: return a.bewerbungen[0].gelesen;
    case 5: return a.bescheideBAG[0].gelesen;
    case 6: return a.bescheidePolizei[0].gelesen;
    case 7: return a.erbschaften[0].gelesen;
    case 8: return a.steuerrueckzahlungen[0].gelesen;
    case 9: return a.steuernachzahlungen[0].gelesen;
    case 10: return a.lottogewinne[0].gelesen;
    case 11: return a.reisegewinne[0].gelesen;
    case 12: return a.steuerpruefungen[0].gelesen;
    case 13: return a.stromabschaltungen[0].gelesen;
    case 14: return a.verhaftungen[0].gelesen;
    case 15: return a.reisebuerowerbungen[0].gelesen;
    case 16: return a.erhoehungen[0].gelesen;
    case 17: return a.versicherungskuendigungen[0].gelesen;
    case 18: return a.geschaeftsbankWerbungen[0].gelesen;
    case 19: return a.privatbankWerbungen[0].gelesen;
    case 20: return a.onlineshopWerbungen[0].gelesen;
    case 21: return a.lkwHaendlerWerbungen[0].gelesen;
    case 22: return a.autohaendlerWerbungen[0].gelesen;
    case 23: return a.immobilienWerbungen[0].gelesen;
    case 24: return a.krankmeldungen[0].gelesen;
    case 25: return a.kuendigungen[0].gelesen;
    case 26: return a.kundenRechnungen[0].gelesen;
    case 27: return a.tankstellenBriefe[0].gelesen;
    case 28: return a.mahnungForderungen[0].gelesen;
    case 29: return a.buchungtickets[0].gelesen;
    case 30: return a.genehmigungbriefe[0].gelesen;
    default: return false;
    }
}

} // namespace

// Holds the game and the window for the running test. The window works on the game without owning
// it, so it has to go first; as the later member it is also destroyed first.
class TestAblageBriefe : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    std::unique_ptr<AblageFrame> fenster;

    // The old window is closed before its game is replaced, or it would be left working on a
    // destroyed one. The frame isn't handed a game, so the new one has to exist, and be filled,
    // before the frame is built.
    void neu()
    {
        fenster.reset();
        g = letterGame();
        fuelleJedeArt(*g);
        fenster = std::make_unique<AblageFrame>(nullptr);
    }

private slots:
    void initTestCase() { fillLetterData(); }
    // Window, game, instance pointer, tables: each goes before what it depends on. The instance is
    // set to null so that no global pointer to the destroyed game remains.
    void cleanupTestCase()
    {
        fenster.reset();
        g.reset();
        Game::setInstance(nullptr);
        Datenbank::clear();
    }
    // Runs before each data row too. Read flags, deletions and changed names therefore never reach
    // the next row.
    void init() { neu(); }

    // The 31 kinds: subject, stationery with its padding, every placeholder
    // of the shipped template filled, a value of the record in the letter,
    // and the read flag.
    void jedeArt_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("betreff");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("padding");
        QTest::addColumn<QString>("wert");
        // The style is compared from its start, so the padding has to come before the background.
        const QString p40 = QStringLiteral("padding: 40px; padding-top: 40px;");
        const QString p54 = QStringLiteral("padding: 40px; padding-top: 54px;");
        const QString p80 = QStringLiteral("padding: 40px; padding-top: 80px;");
        // The row is named after its kind, which lets a single letter be run by its number. The
        // texts contain umlauts and are therefore converted from UTF-8.
        auto row = [](int typ, const char *betreff, const char *bild, const QString &pad, const char *wert) {
            QTest::newRow(qPrintable(QString::number(typ))) << typ << QString::fromUtf8(betreff)
                                                            << QString::fromUtf8(bild) << pad << QString::fromUtf8(wert);
        };
        row(0, "Auftrags-\nanfrage", "bb_saegewerk_02.png", p40, "Otto Zeisig");
        // The expected text runs on into "background" to make sure that no padding-top follows the
        // padding for the offer.
        row(1, "Auftrags-\nangebot", "briefpapier_zmk.png", QStringLiteral("padding: 40px; background"), "1234,56");
        row(2, "Auftrags-\nbestätigung", "bb_saegewerk_02.png", p40, "999,00");
        row(3, "Auftrags-\nabsage", "bb_saegewerk_02.png", p40, "50,00");
        // 180000 cents of the first salary. The letters write money with a decimal comma, while
        // the bank rates further down have a point, as in 7.50.
        row(4, "Bewerbung", "briefpapier_bewerbung_normal01.png", p80, "1800,00");
        row(5, "Bußgeld-\nbescheid BAG", "bag.png", p80, "Unvollständige Transportdokumente");
        row(6, "Bußgeldbe-\nscheid Polizei", "bussgeld.png", p54, "Verstoss gegen geltende Zollbestimmungen");
        row(7, "Erbschaft", "bb_notariat.png", p54, "5001,23");
        row(8, "Steuer-\nrückzahlung", "finanzamt.png", p54, "1000,00");
        row(9, "Steuer-\nnachzahlung", "finanzamt.png", p54, "1200,00");
        row(10, "Lottogewinn", "bb_lotto.png", p54, "5005,00");
        row(11, "Reise\ngewonnen!", "reisebuero_werbung.png", p54, "Paris");
        row(12, "Steuer-\nprüfung", "finanzamt.png", p54, "09:30");
        row(13, "Strom-\nabschaltung", "bb_stadtwerke.png", p54, "14:00");
        // The value is searched in the raw HTML, so an umlaut that the letter writes as an entity
        // has to be given as one here.
        row(14, "Haftbefehl", "bb_polizei.png", p54, "Anstiftung zur Urkundenf&auml;lschung");
        row(15, "Werbung", "reisebuero_werbung.png", p54, "reise_paris.png");
        row(16, "Beitrags-\nerhöhung", "bb_versicherungen_elbmark.png", p54, "250,00");
        row(17, "Kündigung", "bb_versicherungen_elbmark.png", p54, "Teilkasko");
        row(18, "Werbung", "parcbank_werbung.png", p54, "7.50");
        row(19, "Werbung", "bank_online_werbung.png", p54, "9.25");
        row(20, "Werbung", "onlineshop_werbebrief.png", p54, "Kassel");
        row(21, "Werbung", "bb_lkwhaendler_01.png", p54, "Sattelzugmaschine");
        row(22, "Werbung", "bb_autohaendler.png", p54, "kombi_farbe03.png");
        row(23, "Werbung", "immo_bb.png", p54, "aus der Kategorie: Häuser");
        row(24, "Krankmeldung", "gelberschein.png", QStringLiteral("padding-top: 154px;"), "Zeisig");
        row(25, "Kündigung", "briefpapier_bewerbung_gut01.png", p80, "01.04.2027");
        // The order number 42 is padded with zeros to six digits.
        row(26, "Rechnung", "briefpapier_zmk.png", p80, "Auftrag Nr. 000042");
        row(27, "Information", "bb_tankstellen.png", p54, "1,25");
        row(28, "Mahnung", "finanzamt.png", p54, "777,00");
        row(29, "Buchungs-\nbestätigung", "bb_charter.png", p54, "Flugticket");
        row(30, "Genehmigung", "bb_admigs.png", p54, "EUR 1500,00 ");
    }
    void jedeArt()
    {
        QFETCH(int, typ);
        QFETCH(QString, betreff);
        QFETCH(QString, bild);
        QFETCH(QString, padding);
        QFETCH(QString, wert);
        fenster->content->showDokument(typ, 0);
        QCOMPARE(fenster->content->m_betreffLabel->text(), betreff);
        const QString stil = fenster->content->briefStil;
        QVERIFY2(stil.startsWith(padding), qPrintable(stil));
        QVERIFY2(stil.contains(QStringLiteral("/templates/") + bild), qPrintable(stil));
        const QString html = fenster->content->briefHtml;
        QVERIFY2(!html.isEmpty(), "template missing");
        // Finds placeholders that were never replaced, and names them in the failure message. It
        // can't see one of which only the beginning was replaced, because the "#" is gone then;
        // verstossStadt covers that.
        QVERIFY2(offenePlatzhalter(html).isEmpty(), qPrintable(offenePlatzhalter(html).join(QLatin1Char(' '))));
        QVERIFY2(html.contains(wert), qPrintable(wert));
        // Showing a letter marks it as read. The offer is the exception, for which gelesen returns
        // false.
        QCOMPARE(gelesen(*g, typ), typ != 1);
        // The page remembers which document it shows; kind and position are kept as they were
        // passed.
        QCOMPARE(fenster->content->dokumentTyp, typ);
        QCOMPARE(fenster->content->dokumentIndex, 0);
    }

    // Player text is text: escaped, its "#" too, so no later placeholder
    // matches inside it.
    void spielertextMaskiert()
    {
        // Markup, an ampersand and the name of a real placeholder in one surname. It has to be set
        // before showDokument, which is when the text is put together.
        g->nachname = QStringLiteral("<i>Kran</i> #DATUM & Co");
        fenster->content->showDokument(DokumentTyp::Erbschaft, 0);
        const QString html = fenster->content->briefHtml;
        // Each character is escaped exactly once: an ampersand handled after the angle brackets
        // would turn &lt; into &amp;lt;. The "#" becomes &#35;, so a later replacement finds no
        // #DATUM in the name.
        QVERIFY(html.contains(QStringLiteral("&lt;i&gt;Kran&lt;/i&gt; &#35;DATUM &amp; Co")));
        QVERIFY(!html.contains(QStringLiteral("<i>Kran")));
    }

    // The longer placeholder is never eaten by the shorter one.
    void verstossStadt()
    {
        fenster->content->showDokument(DokumentTyp::BescheidPolizei, 0);
        QVERIFY(fenster->content->briefHtml.contains(QStringLiteral("Fulda")));
        // If the short placeholder were replaced first, its value would be followed by a bare
        // "_STADT". That rest has no "#" any more, so it is searched for by itself.
        QVERIFY(!fenster->content->briefHtml.contains(QStringLiteral("_STADT")));
    }

    // The travel agency's letters come from the firm whose site the player
    // books at: one name on the site and in both letters.
    void reisebueroHeisstUeberallGleich()
    {
        QString seite;
        QVERIFY(TextIO::readUtf8(Paths::data(QStringLiteral("websites/reisebuero/reise_frames/reise_vorlage.htm")), &seite));
        const QRegularExpressionMatch titel = QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(seite);
        QVERIFY(titel.hasMatch());
        const QString name = titel.captured(1);
        QVERIFY2(name.endsWith(QStringLiteral(" Reisen")), qPrintable(name));
        // Matches whatever single word stands before "Reisen". The comparison below therefore
        // needs a firm name of exactly two words, and an ordinary phrase such as "Ihre Reisen" in
        // a letter would fail the test as well.
        const QRegularExpression firma(QStringLiteral("\\b(\\w+) Reisen\\b"));
        for (int typ : {int(DokumentTyp::Reisegewinn), int(DokumentTyp::Reisebuerowerbung)}) {
            fenster->content->showDokument(typ, 0);
            const QString html = fenster->content->briefHtml;
            QVERIFY2(html.count(name) >= 2, qPrintable(html));   // letterhead and signature
            for (QRegularExpressionMatchIterator it = firma.globalMatch(html); it.hasNext();) {
                const QString gefunden = it.next().captured(0);
                QVERIFY2(gefunden == name, qPrintable(gefunden));
            }
        }
    }

    // The sick note's picture is centred and not repeated (a valid value).
    void krankmeldungNichtWiederholt()
    {
        fenster->content->showDokument(DokumentTyp::Krankmeldung, 0);
        QVERIFY(fenster->content->briefStil.contains(QStringLiteral("background-repeat: no-repeat;")));
        QVERIFY(fenster->content->briefStil.contains(QStringLiteral("background-position: center;")));
    }

    // Both insurance letters are signed by the insurer's saved contact.
    void einUnterzeichnerJeVersicherer()
    {
        fenster->content->showDokument(DokumentTyp::Beitragserhoehung, 0);
        // Copied, because the next showDokument replaces briefHtml.
        const QString erhoehung = fenster->content->briefHtml;
        fenster->content->showDokument(DokumentTyp::Versicherungskuendigung, 0);
        const QString kuendigung = fenster->content->briefHtml;
        for (const QString &html : { erhoehung, kuendigung }) {
            // The contact comes from the insurer's record in letterGame: first name 12 and surname
            // 21 give Anna Zeisig, and the town is the insurer's own. A name drawn anew for each
            // letter could differ between the two.
            QVERIFY(html.contains(QStringLiteral("Anna Zeisig")));
            QVERIFY(html.contains(QStringLiteral("Fulda")));
        }
    }

    // The request's state decides the button and the hint.
    void anfrageStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("angebot");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("open") << 0 << true << QString();
        QTest::newRow("offered") << 1 << false << QStringLiteral("Auf diese Anfrage haben Sie bereits ein Angebot abgegeben.");
        QTest::newRow("accepted") << 2 << false << QStringLiteral("Der Kunde hat das Angebot für diese Anfrage akzeptiert.");
        // Besides the open request, this is the one state that keeps the offer button: a refusal
        // over the price can be answered with a lower offer.
        QTest::newRow("price") << 3 << true
                               << QStringLiteral("Der Kunde hat Ihr Angebot auf Grund des Preises abgelehnt.\n"
                                                 "Schicken Sie ein neues Angebot mit einem niedrigeren Preis.");
        QTest::newRow("late") << 4 << false
                              << QStringLiteral("Der Kunde hat den Auftrag bereits an einen anderen Spediteur vergeben.");
    }
    void anfrageStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, angebot);
        QFETCH(QString, hinweis);
        g->ablage.anfragen[0].status = status;
        fenster->content->showDokument(DokumentTyp::Auftragsanfrage, 0);
        // isHidden is asked and not isVisible, because the frame is never shown and each widget in
        // it would count as invisible.
        QCOMPARE(!fenster->content->m_angebotButton->isHidden(), angebot);
        QCOMPARE(!fenster->content->m_hintLabel->isHidden(), !hinweis.isEmpty());
        if (!hinweis.isEmpty())
            QCOMPARE(fenster->content->m_hintLabel->text(), hinweis);
        QVERIFY(fenster->content->m_bewerbungButton->isHidden());
    }

    // Cooling with the forklift: both sentences; hazardous and oversize:
    // only the hazardous remark.
    void anfrageBemerkungen()
    {
        // The goods table belongs to all tests. The flags are put back right after the letter is
        // built and before the first check, since a failing QVERIFY leaves the function at once.
        Datenbank::waren[Holz].gefahrgut = true;
        Datenbank::waren[Holz].uebergroesse = true;
        // The value 5 asks for cooling and for the forklift together, so both sentences have to
        // appear.
        g->ablage.anfragen[0].daten.ausstattung = 5;
        fenster->content->showDokument(DokumentTyp::Auftragsanfrage, 0);
        Datenbank::waren[Holz].gefahrgut = false;
        Datenbank::waren[Holz].uebergroesse = false;
        const QString html = fenster->content->briefHtml;
        QVERIFY(html.contains(QStringLiteral("gekühlt")));
        QVERIFY(html.contains(QStringLiteral("Gabelstapler benötigt")));
        QVERIFY(html.contains(QStringLiteral("<b>Gefahrgut</b>")));
        QVERIFY(!html.contains(QStringLiteral("Schwertransport")));
        QVERIFY(html.contains(QStringLiteral("09:00 - 10:00 Uhr")));
    }

    // A driver's licences come from the letters of the grade, never from a
    // word in the player's or applicant's name; reading adds them, loading
    // derives them again.
    void fahrerQualifikationen()
    {
        // The numbers are sums of bits, and each grade includes the one below it: 1, then 1 + 4,
        // then 1 + 2 + 4.
        QCOMPARE(Ablage::fahrerQualifikationen(0), 1);
        QCOMPARE(Ablage::fahrerQualifikationen(1), 5);
        QCOMPARE(Ablage::fahrerQualifikationen(2), 7);
        // Begins with the same letters as the word for a crane. If the finished letter were
        // searched instead of the template, grade 0 would gain the crane licence and not stay at
        // 1.
        g->nachname = QStringLiteral("Kranich");
        Bewerbung &b = g->ablage.bewerbungen[0];
        b.qualitaet = 0;
        fenster->content->showDokument(DokumentTyp::Bewerbung, 0);
        QVERIFY(fenster->content->briefHtml.contains(QStringLiteral("Kranich")));
        QCOMPARE(g->ablage.bewerbungen[0].qualifikationen, 1);
        QVERIFY(!fenster->content->m_bewerbungButton->isHidden());
        // The shown letter's words, in any case; bits only add up.
        QCOMPARE(Ablage::qualifikationenAusVorlage(QStringLiteral("Kranführerschein und GEFAHRGUT")), 6);
        b.qualitaet = 1;
        // Reading the same application again adds the bits of the new grade to those already
        // there: 1 becomes 5.
        fenster->content->showDokument(DokumentTyp::Bewerbung, 0);
        QCOMPARE(g->ablage.bewerbungen[0].qualifikationen, 5);
        b.qualitaet = 0;
        // Set back to what grade 0 gives, since showing a letter never takes bits away.
        b.qualifikationen = 1;

        const QByteArray daten = bytes([&](QDataStream &out) { g->ablage.save(out); });
        Ablage geladen;
        QVERIFY(readBack(daten, [&](QDataStream &in) { geladen.load(in); }));
        QCOMPARE(geladen.bewerbungen[0].qualifikationen, 1);
        // The record still holds 1 in memory and only the read flag is cleared. After the second
        // round it has to be 0, so loading goes by the flag and the grade and not by the number
        // held before saving.
        geladen.bewerbungen[0].gelesen = false;
        const QByteArray ungelesen = bytes([&](QDataStream &out) { geladen.save(out); });
        Ablage nochmal;
        QVERIFY(readBack(ungelesen, [&](QDataStream &in) { nochmal.load(in); }));
        QCOMPARE(nochmal.bewerbungen[0].qualifikationen, 0);
    }

    // Without its template a letter shows its stationery and subject only,
    // and still counts as read.
    void fehlendeVorlage()
    {
        const QString pfad = Briefvorlage::ordner() + QStringLiteral("lottogewinn.htm");
        // In a full run this kind has been shown before, so an empty letter also means that the
        // template is read anew each time and not kept.
        QVERIFY(QFile::rename(pfad, pfad + QStringLiteral(".weg")));
        fenster->content->showDokument(DokumentTyp::Lottogewinn, 0);
        // The template goes back before anything is checked. A failing check would otherwise leave
        // the folder without it for the tests and runs that follow.
        QVERIFY(QFile::rename(pfad + QStringLiteral(".weg"), pfad));
        QVERIFY(fenster->content->briefHtml.isEmpty());
        QVERIFY(fenster->content->briefStil.contains(QStringLiteral("bb_lotto.png")));
        QCOMPARE(fenster->content->m_betreffLabel->text(), QStringLiteral("Lottogewinn"));
        QVERIFY(g->ablage.lottogewinne[0].gelesen);
    }

    // "Anrufen" and "Angebot" act on the document shown, also after a
    // refill made another row current.
    void knoepfeFolgenDemGezeigten()
    {
        anfrage(g->ablage, fracht(), g->datum.addDays(-1));    // number 1, sorted first
        // Two applications are needed, so that the one opened, position 1, isn't also the first
        // one the window might pick by mistake.
        g->ablage.bewerbungen.prepend(g->ablage.bewerbungen.first());
        fenster->updateTabelle();
        QSignalSpy anruf(fenster.get(), &AblageFrame::signalBewerberAnrufen);
        oeffne(*fenster, zeileVon(*fenster, DokumentTyp::Bewerbung, 1));
        // Emitted by hand, as the add operations don't send it.
        emit g->ablage.signalDataChanged();    // refill: the first row is current now
        // Makes sure that the refill really moved the current row. If it hadn't, the button could
        // follow the table and the test would still pass.
        QVERIFY(fenster->uebersicht->m_tableWidget->currentRow() != zeileVon(*fenster, DokumentTyp::Bewerbung, 1));
        fenster->content->m_bewerbungButton->click();
        QCOMPARE(anruf.count(), 1);
        // The signal carries the id of the application, not its position, so a 0 here would make
        // the next comparison worthless.
        QVERIFY(g->ablage.bewerbungen.at(1).id != 0);
        QCOMPARE(anruf.first().at(0).toInt(), g->ablage.bewerbungen.at(1).id); // the letter shown

        oeffne(*fenster, zeileVon(*fenster, DokumentTyp::Auftragsanfrage, 0));
        emit g->ablage.signalDataChanged();
        fenster->content->m_angebotButton->click();
        // Page 2 of the stack is the calculation. It has to open for request 0, although request 1
        // stands above it in the table.
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 2);
        QCOMPARE(fenster->kalkulation->anfrageNr, 0);
    }

    // A letter deleted while another is open (by the player or the night's
    // clean-up) shifts the lists: the buttons still act on the letter shown,
    // and refuse once it has gone itself.
    void knoepfeNachLoeschen()
    {
        Bewerbung b = g->ablage.bewerbungen.first();
        // The copies must not carry an id that the first letter may already have. The table is
        // refilled and the letter opened before the id is read.
        b.id = 0;
        g->ablage.bewerbungen.append(b);
        g->ablage.bewerbungen.append(b);
        fenster->updateTabelle();
        QSignalSpy anruf(fenster.get(), &AblageFrame::signalBewerberAnrufen);
        oeffne(*fenster, zeileVon(*fenster, DokumentTyp::Bewerbung, 1));
        // The id is noted before anything is deleted, because the position stops being right with
        // the next step.
        const int gezeigt = g->ablage.bewerbungen.at(1).id;
        QVERIFY(gezeigt != 0);
        // The letter shown moves from position 1 to 0. A button that kept the position would now
        // call the applicant behind it.
        QVERIFY(g->ablage.entferne(DokumentTyp::Bewerbung, 0));    // an earlier letter goes
        emit g->ablage.signalDataChanged();
        fenster->content->m_bewerbungButton->click();
        QCOMPARE(anruf.count(), 1);
        QCOMPARE(anruf.first().at(0).toInt(), gezeigt);
        // This time position 0 is the open letter itself. One application is still in the list, so
        // a click has someone it could wrongly call; the count has to stay at 1 and the hint has
        // to appear.
        QVERIFY(g->ablage.entferne(DokumentTyp::Bewerbung, 0));    // now the one shown
        emit g->ablage.signalDataChanged();
        fenster->content->m_bewerbungButton->click();
        QCOMPARE(anruf.count(), 1);
        QVERIFY(!fenster->content->m_hintLabel->isHidden());
        QCOMPARE(fenster->content->m_hintLabel->text(), QStringLiteral("Diese Bewerbung liegt nicht mehr in der Ablage."));

        // Requests are removed by number and not by position: deleting number 0 leaves eins as it
        // is, so the same number can be used throughout.
        const int eins = anfrage(g->ablage, fracht(), g->datum);
        anfrage(g->ablage, fracht(), g->datum);
        fenster->updateTabelle();
        oeffne(*fenster, zeileVon(*fenster, DokumentTyp::Auftragsanfrage, eins));
        QVERIFY(g->ablage.entferne(DokumentTyp::Auftragsanfrage, 0));
        emit g->ablage.signalDataChanged();
        fenster->content->m_angebotButton->click();
        QCOMPARE(fenster->m_stackedWidget->currentIndex(), 2);
        QCOMPARE(fenster->kalkulation->anfrageNr, eins);
        QVERIFY(fenster->kalkulation->m_sendButton->isEnabled());
        // The calculation page is open at this point. The test goes back to the overview before it
        // opens the letter a second time.
        fenster->onBackButtonClicked();
        oeffne(*fenster, zeileVon(*fenster, DokumentTyp::Auftragsanfrage, eins));
        QVERIFY(g->ablage.entferne(DokumentTyp::Auftragsanfrage, eins));
        emit g->ablage.signalDataChanged();
        fenster->content->m_angebotButton->click();
        // For a request that is gone, the refusal appears on the calculation page, as a locked
        // send button and a hint there. For an application it appears on the letter page.
        QVERIFY(!fenster->kalkulation->m_sendButton->isEnabled());
        QCOMPARE(fenster->kalkulation->m_hintLabel->text(), QStringLiteral("Diese Anfrage liegt nicht mehr in der Ablage."));
    }
};

VELKOR_TEST_MAIN(TestAblageBriefe)
#include "tst_ablagebriefe.moc"
