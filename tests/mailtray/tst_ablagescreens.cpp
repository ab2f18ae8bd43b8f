/*
 * Walks the mail tray through its real widgets on the shipped data and keeps a picture of each
 * stage. One test follows a request from the overview through the letter and the pricing page to
 * the confirmed order, setting the game's date and hour by hand and emitting the post signals
 * itself. The other puts the longest names into one request and checks that the letters and the
 * pricing page show them whole. The office window is built on top of a running game and must be
 * gone before that game is.
 */
#include "briefcheck.h"
#include "layoutcheck.h"
#include "screensfixture.h"
#include "velkortest.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "office/gameform.h"
#include "routing/pathfinder.h"

#include <QDir>
#include <QImage>
#include <memory>

namespace {

// LayoutCheck::shot() is given names without an ending, so "brief.png" goes on as "brief".
void screenshot(QWidget *w, const QString &name)
{
    LayoutCheck::shot(w, QString(name).remove(QStringLiteral(".png")));
}

// Gives the topmost row whose first cell carries the kind under Qt::UserRole, or -1 if no such
// letter is listed. Every row must have an item in column 0, because it is dereferenced directly.
int zeile(AblageFrame *f, int typ)
{
    QTableWidget *t = f->uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->data(Qt::UserRole).toInt() == typ)
            return r;
    return -1;
}

} // namespace

// The road of an order through the tray on the shipped data: a request on
// the first morning, read as a letter, priced and sent, and on the answer
// day the confirmation with the new order.
class TestAblageScreens : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        // The tests own their game and path finder through unique_ptr, so both global pointers are
        // cleared before the static tables are emptied.
        PathFinder::setInstance(nullptr);
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    void auftragDurchDieAblage()
    {
        if (!ScreensFixture::shippedDatabase())
            QSKIP("shipped database not available");
        // Declared before the game and therefore destroyed after it, even when a failed check
        // leaves the test early.
        std::unique_ptr<PathFinder> pf = ScreensFixture::shippedRoads();
        const GameParams p = ScreensFixture::newPlayer();

        auto g = std::make_unique<Game>();
        g->autosaveEnabled = false;
        g->newGame(p);
        if (!pf)
            QSKIP("road network not available");
        // The first morning's post: a request of a customer at home, for a
        // load of some distance (so that half the customers' rate is sure
        // to be accepted); the others are thrown away.
        int nr = -1;
        // Draws up to 50 requests until one is no charter and runs at least 100 km. Each pass
        // sweeps the whole container, including whatever newGame() left there: the first fit is
        // kept and its key goes into nr, all others are erased, so success leaves exactly one
        // request.
        for (int i = 0; i < 50 && nr < 0; ++i) {
            g->ablage.addAuftragsanfrage(g->kunden.randomKunde(1));
            for (auto it = g->ablage.anfragen.begin(); it != g->ablage.anfragen.end();) {
                const Ablage::Kalkulation k = g->ablage.kalkulation(it.key());
                if (nr < 0 && !k.charter && k.km >= 100) {
                    nr = it.key();
                    ++it;
                } else if (it.key() != nr) {
                    // erase() hands back the iterator to the next entry, which is why the loop
                    // head has no step of its own.
                    it = g->ablage.anfragen.erase(it);
                } else {
                    ++it;
                }
            }
        }
        QVERIFY(nr >= 0);
        // Rates well below the customers' own, so the offer is accepted.
        g->rechnungswesen.fahrtkosten = g->minKostenKilometer() / 2;
        g->rechnungswesen.kostenStapler = 5000;
        g->rechnungswesen.kostenKran = 12000;

        // The requests were thinned out above without a change signal from the test, so the window
        // is built afterwards and not before.
        auto office = std::make_unique<ScreensFixture::Office>();
        GameForm *form = office->form;
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        QVERIFY(tray->isVisible());
        QVERIFY(tray->uebersicht->m_tableWidget->rowCount() >= 4);
        screenshot(tray, QStringLiteral("ablage_uebersicht.png"));

        // Read the request as a letter.
        const int row = zeile(tray, DokumentTyp::Auftragsanfrage);
        QVERIFY(row >= 0);
        // The show slot takes no row, so the current cell has to be set before it is called.
        tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
        tray->onShowButtonClicked();
        // Index 1 of the stacked widget is the letter, index 2 the pricing page reached further
        // down.
        QCOMPARE(tray->m_stackedWidget->currentIndex(), 1);
        QVERIFY(!tray->content->briefHtml.isEmpty());
        QVERIFY(tray->content->m_angebotButton->isVisible());
        QVERIFY(g->ablage.anfragen[nr].gelesen);
        screenshot(tray, QStringLiteral("brief_auftragsanfrage.png"));

        // Price it and send it.
        tray->content->m_angebotButton->click();
        QCOMPARE(tray->m_stackedWidget->currentIndex(), 2);
        AblageKalkulation *k = tray->kalkulation;
        // Typed key by key, so that the field's own edit handling works out the price. "10,00"
        // counts as 1000, money being held in hundredths: with transport costs of 25000 and no
        // special costs the price would be 26000.
        QTest::keyClicks(k->m_gewinnLineEdit, QStringLiteral("10,00"));
        QCOMPARE(k->preis, k->transportkosten + k->sonderkosten + 1000);
        screenshot(tray, QStringLiteral("angebot_kalkulation.png"));
        k->m_sendButton->click();
        QCOMPARE(g->ablage.anfragen[nr].status, 1);
        QCOMPARE(g->ablage.auftragsangebote.size(), 1);

        // The outgoing post at 16:00, the incoming post on the answer day.
        g->uhrzeit = QTime(16, 0);
        emit g->signalUpdatePostausgang();
        QCOMPARE(g->ablage.auftragsangebote[0].status, 1);
        // The day is asked of Ablage, so the test holds no calendar rule of its own and does not
        // depend on the weekday the game starts on.
        g->datum = Ablage::antworttag(g->ablage.auftragsangebote[0]);
        g->uhrzeit = QTime(11, 0);
        emit g->signalUpdatePosteingang();
        QCOMPARE(g->ablage.auftragsangebote[0].status, 2);
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 1);
        QCOMPARE(g->ablage.auftragsbestaetigungen.size(), 1);

        // Back in the overview the confirmation must have its own row, although the test has sent
        // no signalDataChanged for it.
        tray->onBackButtonClicked();
        const int best = zeile(tray, DokumentTyp::Auftragsbestaetigung);
        QVERIFY(best >= 0);
        tray->uebersicht->m_tableWidget->setCurrentCell(best, 0);
        tray->onShowButtonClicked();
        QVERIFY(tray->content->briefHtml.contains(QStringLiteral("Auftragsbestätigung")));
        screenshot(tray, QStringLiteral("brief_auftragsbestaetigung.png"));

        // An application and a fine, on their own stationery.
        g->ablage.addBewerbung(0, 1);
        Bussgeldbescheid b;
        b.datum = g->datum;
        b.zeit = QTime(12, 0);
        b.stadt = p.standortId;
        b.verstossDatum = g->datum;
        b.verstossZeit = QTime(10, 40);
        b.betrag = 36000;
        b.verstoss = 2;
        b.kennzeichen = p.kennzeichen + QStringLiteral("-SL 101");
        g->ablage.bescheideBAG.append(b);
        // Appending to the list emits nothing by itself, so the change is announced by hand once
        // the fine is in place; the row lookups below rely on it.
        emit g->ablage.signalDataChanged();
        for (const auto &brief : { qMakePair(int(DokumentTyp::Bewerbung), QStringLiteral("brief_bewerbung.png")),
                                   qMakePair(int(DokumentTyp::BescheidBAG), QStringLiteral("brief_bussgeldbescheid.png")) }) {
            const int r = zeile(tray, brief.first);
            QVERIFY(r >= 0);
            tray->uebersicht->m_tableWidget->setCurrentCell(r, 0);
            tray->onShowButtonClicked();
            QVERIFY(!tray->content->briefHtml.isEmpty());
            screenshot(tray, brief.second);
        }
        // The office shows the game's data, so it goes while the game still exists. If a check
        // fails and returns early, the order of declaration does the same, as locals are destroyed
        // in reverse.
        office.reset();
        g.reset();
    }

    // A request between the two customers with the longest names of the
    // shipped data, of the goods with the longest name: the overview's
    // sender, the letter and the offer page read whole.
    void laengsteNamen()
    {
        if (!ScreensFixture::shippedDatabase())
            QSKIP("shipped database not available");
        std::unique_ptr<PathFinder> pf = ScreensFixture::shippedRoads();
        if (!pf)
            QSKIP("road network not available");
        const GameParams p = ScreensFixture::newPlayer();
        auto g = std::make_unique<Game>();
        g->autosaveEnabled = false;
        g->newGame(p);
        auto office = std::make_unique<ScreensFixture::Office>();
        GameForm *form = office->form;
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;

        // Here the office is already open, so the tray learns of the new request only through the
        // signalDataChanged further down, sent once the names are in.
        g->ablage.anfragen.clear();
        int nr = -1;
        for (int i = 0; i < 50 && nr < 0; ++i) {
            g->ablage.addAuftragsanfrage(g->kunden.randomKunde(1));
            // Any request that is no charter will do, whatever its distance, because the names and
            // the goods are replaced afterwards.
            for (auto it = g->ablage.anfragen.begin(); it != g->ablage.anfragen.end();)
                if (!g->ablage.kalkulation(it.key()).charter) {
                    nr = it.key();
                    break;
                } else {
                    it = g->ablage.anfragen.erase(it);
                }
        }
        QVERIFY(nr >= 0);
        // A reference into the stored request, so the edits below change the letter itself. It
        // holds only as long as that request stays in the container.
        Frachtdaten &fracht = g->ablage.anfragen[nr].daten;
        // The names are measured in the font of the pricing page's own label, since the name with
        // the most characters need not be the widest.
        const QFontMetrics fm(tray->kalkulation->m_nachLabel2->font());
        ScreensFixture::longestNames(g->kunden.kunden[fracht.sender], fm);
        ScreensFixture::longestNames(g->kunden.kunden[fracht.empfaenger], fm);
        fracht.ware = ScreensFixture::longestWare(fm);
        // Heavy goods need the crane and carry both notes of the letter.
        fracht.ausstattung = Sonderausstattung::Kran;
        emit g->ablage.signalDataChanged();
        const Kunde &k = g->kunden.kunden[fracht.empfaenger];
        // Read back after the names were set, so the checks do not depend on which name happens to
        // be the longest.
        const QString firma = Datenbank::firma.value(k.firma).name;

        const int row = zeile(tray, DokumentTyp::Auftragsanfrage);
        QVERIFY(row >= 0);
        QVERIFY(tray->uebersicht->m_tableWidget->item(row, 1)->text().contains(firma));
        screenshot(tray, QStringLiteral("ablage.png"));

        tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
        tray->onShowButtonClicked();
        QVERIFY(tray->content->briefHtml.contains(firma));
        QVERIFY(tray->content->m_angebotButton->isVisible());
        screenshot(tray, QStringLiteral("brief.png"));
        // Defects are gathered over all letters and judged once near the end, so a single run
        // reports them together and the later pictures are still taken.
        QStringList fehler = BriefCheck::briefFehler(tray->content, QStringLiteral("brief"));
        // Refused for its price: the hint under the letter, the button again.
        g->ablage.anfragen[nr].status = Auftragsanfrage::AbgelehntPreis;
        // The status was changed directly in the data, so the letter has to be shown again for the
        // hint to appear.
        tray->content->showDokument(DokumentTyp::Auftragsanfrage, nr);
        QVERIFY(tray->content->m_hintLabel->isVisible());
        LayoutCheck::shot(tray, QStringLiteral("brief_abgelehnt"));
        fehler << BriefCheck::briefFehler(tray->content, QStringLiteral("brief_abgelehnt"));
        g->ablage.anfragen[nr].status = Auftragsanfrage::Offen;

        // The other letters that name both customers: the offer, the
        // confirmation, the refusal and the invoice.
        Ablage &a = g->ablage;
        // One price, 1834550 or 18345,50, runs through all four letters.
        a.addAngebot(nr, 1834550, 1500000, 20000);
        a.auftragsbestaetigungen.append(Auftragsbestaetigung{ g->datum, 1834550, g->datum, false, fracht });
        a.auftragsabsagen.append(Auftragsabsage{ fracht.empfaenger, g->datum, 0, g->datum, false, 1834550 });
        KundenRechnung rechnung;
        rechnung.datum = g->datum;
        rechnung.auftragsNr = 123456;
        rechnung.daten = fracht;
        rechnung.preis = rechnung.betrag = 1834550;
        rechnung.mahnstufe = 1;
        rechnung.puenktlich = false;
        rechnung.verlust = 2;
        a.kundenRechnungen.append(rechnung);
        for (const auto &brief : { qMakePair(int(DokumentTyp::Auftragsangebot), QStringLiteral("brief_angebot")),
                                   qMakePair(int(DokumentTyp::Auftragsbestaetigung), QStringLiteral("brief_bestaetigung")),
                                   qMakePair(int(DokumentTyp::Auftragsabsage), QStringLiteral("brief_absage")),
                                   qMakePair(int(DokumentTyp::KundenRechnung), QStringLiteral("brief_mahnung")) }) {
            // The new letter of each kind stands last in its list, hence size() - 1. The final
            // branch is the invoice.
            tray->content->showDokument(brief.first, brief.first == DokumentTyp::Auftragsangebot ? a.auftragsangebote.size() - 1
                                            : brief.first == DokumentTyp::Auftragsbestaetigung ? a.auftragsbestaetigungen.size() - 1
                                            : brief.first == DokumentTyp::Auftragsabsage      ? a.auftragsabsagen.size() - 1
                                                                                              : a.kundenRechnungen.size() - 1);
            QVERIFY2(tray->content->briefHtml.contains(firma), qPrintable(brief.second));
            LayoutCheck::shot(tray, brief.second);
            fehler << BriefCheck::briefFehler(tray->content, brief.second);
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));

        // The letters above were shown without going through the overview, so the request is
        // selected and opened again before its button is clicked.
        tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
        tray->onShowButtonClicked();

        tray->content->m_angebotButton->click();
        AblageKalkulation *kalk = tray->kalkulation;
        // The line begins with the receiver's town and ends with the legal form, so testing both
        // ends notices a text cut short on either side.
        QVERIFY(kalk->m_nachLabel2->text().startsWith(Datenbank::stadt.value(k.stadt).name));
        QVERIFY(kalk->m_nachLabel2->text().endsWith(Datenbank::rechtsform.value(k.rechtsform).name));
        screenshot(tray, QStringLiteral("angebot.png"));
        office.reset();
        g.reset();
    }
};

VELKOR_TEST_MAIN(TestAblageScreens)
#include "tst_ablagescreens.moc"
