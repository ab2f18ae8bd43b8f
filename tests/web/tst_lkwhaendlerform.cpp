// The dealer's pages without the browser: the catalogue's filters, sorting
// and kept row, the detail page's texts and buttons, the instalment and
// leasing tables, a page whose offer the turnover replaced, and the selling
// page's refusal hint.

#include "fleet/fleetfixture.h"
#include "velkortest.h"
#include "web/lkwhaendlerfixture.h"

#include "fleet/gespannstatus.h"
#include "web/lkwdetailform.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendler.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwleasingform.h"
#include "web/lkwratenform.h"
#include "web/lkwuebersichtform.h"
#include "web/lkwverkaufenform.h"

namespace {

// Keys into Datenbank::lkwtyp. initTestCase adds type 14 and gives type 12 its pallet places.
const int Zug = 11;
const int Auflieger = 12;
const int Verteiler = 14;

// Returns the price line of each row in display order. A row's text has the form "name\nEZ
// ...\nPreis: ...", so section 2, counted from zero, is the price. Comparing these lists checks
// sorting and filtering at once.
QStringList zeilen(QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text().section(QLatin1Char('\n'), 2, 2);
    return t;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test slot. The vehicle
// categories and types live in the static Datenbank and are shared by all tests, while the game
// with its offers, fleet and bank is rebuilt each time, so a test may buy, sell or remove offers
// freely. The tests click the forms' widgets and then compare texts, the visible page and the
// game's data.
class TestLkwHaendlerForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    // The positions in this list matter, because the tests address offers by index. Prices are in
    // cents. Sorted by price, the catalogue rows 0 to 4 show the offers 3, 2, 1, 4 and 0: 25000,
    // 30000, 40000, 60000 and 90000 EUR.
    void angebote()
    {
        const QDate d = g->datum;
        g->lkwHaendler.angebote = {
            testAngebot(Zug, 0, 9000000, d, 2027), testAngebot(Zug, 150000, 4000000, d, 2024),
            testAngebot(Auflieger, 0, 3000000, d, 2027), testAngebot(Auflieger, 60000, 2500000, d, 2026),
            testAngebot(Verteiler, 0, 6000000, d, 2027),
        };
    }

private slots:
    void initTestCase()
    {
        fillGameStore();
        const char *namen[] = {"Sattelzug - Zugmaschine", "Sattelzug - Auflieger", "Sattelzug - Schwerlastauflieger",
                               "Gliederzug - Zugmaschine", "Gliederzug - Anhänger", "Verteilerfahrzeug"};
        // The keys 0 to 5 are the category numbers that a type's kategorie refers to. The
        // catalogue's combo box puts "Alle Fahrzeuge" in front, so combo index n stands for
        // category n - 1. fromUtf8 is needed for the umlaut in "Anhänger".
        for (int k = 0; k < 6; ++k)
            Datenbank::lkwkategorie.insert(k, QString::fromUtf8(namen[k]));
        // A type with a forklift, cooling and pallet places, so that the list text and the
        // description have equipment to show. Category 5 is "Verteilerfahrzeug".
        LkwTypInfo v;
        v.id = Verteiler;
        v.kategorie = 5;
        v.name = QStringLiteral("Stadtlader 12");
        v.preis = 6000000;
        v.gabelstapler = true;
        v.kuehlung = true;
        v.palettenstellplaetze = 12;
        Datenbank::lkwtyp.insert(v.id, v);
        // Gives the semitrailer a pallet count that detailPage can find in the description.
        Datenbank::lkwtyp[Auflieger].palettenstellplaetze = 34;
    }
    void cleanupTestCase() { Datenbank::clear(); }
    // The game must exist before angebote() runs, which reads its date and writes to its dealer.
    // The balance of 20000000 cents is 200000 EUR: enough for two new tractors at 90000 EUR, too
    // little for three.
    void init()
    {
        g = fleetGame();
        angebote();
        g->geschaeftsbank.kontostand = 20000000;
    }
    // The instance pointer is cleared along with the game, so nothing can reach the destroyed
    // object through it before the next init.
    void cleanup()
    {
        g.reset();
        Game::setInstance(nullptr);
    }

    void catalogueFiltersAndSorting()
    {
        LkwHaendlerForm h;
        LkwUebersichtForm *u = h.uebersichtForm;
        QCOMPARE(h.m_stackedWidget->currentIndex(), 0);
        QCOMPARE(u->m_lkwAuswahlCombo->count(), 7);
        QCOMPARE(u->m_categoryLabel->text(), QStringLiteral("Alle Fahrzeuge"));
        QCOMPARE(zeilen(u->m_lkwListWidget), (QStringList{"Preis: 25000,00 EUR", "Preis: 30000,00 EUR",
                                                          "Preis: 40000,00 EUR", "Preis: 60000,00 EUR",
                                                          "Preis: 90000,00 EUR"}));
        u->m_sortAlterRadioButton->click();
        // UserRole holds the offer's index in the dealer's list, not the row. It is the link from
        // a sorted or filtered row back to its offer.
        QCOMPARE(u->m_lkwListWidget->item(0)->data(Qt::UserRole).toInt(), 1);     // 2024, the oldest
        u->m_showNewRadioButton->click();
        // The new offers are 0, 2 and 4; the used ones counted below are 1 and 3.
        QCOMPARE(u->m_lkwListWidget->count(), 3);
        u->m_showUsedRadioButton->click();
        QCOMPARE(u->m_lkwListWidget->count(), 2);
        u->m_showAllRadioButton->click();
        u->m_sortPreisRadioButton->click();

        // Texts: a tractor shows no pallet places, a distribution truck its equipment.
        QCOMPARE(LkwUebersichtForm::listenText(0),
                 QStringLiteral("Sattelzug - Zugmaschine Zugmaschine\nEZ: 2027, Km: 0\nPreis: 90000,00 EUR"));
        // listenText takes the offer index, so its result does not depend on the current sorting
        // or filter.
        QCOMPARE(LkwUebersichtForm::listenText(4),
                 QStringLiteral("Verteilerfahrzeug Stadtlader 12\nEZ: 2027, Km: 0, Stellplätze: 12, Kühlung, Stapler\n"
                                "Preis: 60000,00 EUR"));

        // A category, and one without offers.
        u->m_lkwAuswahlCombo->setCurrentIndex(2);
        QCOMPARE(u->m_categoryLabel->text(), QStringLiteral("Sattelzug - Auflieger"));
        QCOMPARE(u->m_lkwListWidget->count(), 2);
        // Combo index 3 is category 2, the heavy-load semitrailers, for which no offer exists.
        // With no row to choose, angebotIndex must fall back to -1 and the show button must be
        // off, or a stale offer could be opened.
        u->m_lkwAuswahlCombo->setCurrentIndex(3);
        QCOMPARE(u->m_lkwListWidget->count(), 0);
        QVERIFY(!u->m_showButton->isEnabled());
        QCOMPARE(h.angebotIndex, -1);
    }

    void keptRowFollowsRebuilds()
    {
        LkwHaendlerForm h;
        LkwUebersichtForm *u = h.uebersichtForm;
        u->m_lkwListWidget->setCurrentRow(2);
        QCOMPARE(h.angebotIndex, 0 + 1);        // 40 000,00 EUR: the used tractor
        // Offer 3 was row 0. Without it the rows hold the offers 2, 1, 3 and 0, where 3 is now the
        // distribution truck, moved down from index 4. What is kept is the row number, not the
        // offer: row 2 changes from the used tractor to the distribution truck, and angebotIndex
        // has to match the new row.
        g->lkwHaendler.removeAngebot(3);        // the turnover takes another offer
        QCOMPARE(u->m_lkwListWidget->currentRow(), 2);
        QCOMPARE(h.angebotIndex, u->m_lkwListWidget->currentItem()->data(Qt::UserRole).toInt());
    }

    void detailPage()
    {
        LkwHaendlerForm h;
        LkwDetailForm *d = h.detailForm;
        // The used tractor: no quantity, engine lines, no equipment lines.
        h.angebotIndex = 1;
        h.uebersichtForm->m_lkwListWidget->setCurrentRow(2);
        h.uebersichtForm->m_showButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Detail));
        QVERIFY(d->m_anzahlSpinBox->isHidden());
        QCOMPARE(d->m_costLabel->text(), QStringLiteral("40000,00 EUR"));
        const QString zug = LkwDetailForm::beschreibung(1);
        QVERIFY(zug.startsWith(QStringLiteral("Baujahr: 2024\nKilometerstand: 150000\nVorbesitzer: 2\nFarbe: schwarz\nLeistung: ")));
        QVERIFY(zug.contains(QStringLiteral("Schadstoffklasse: Euro 5\n")));
        QVERIFY(!zug.contains(QStringLiteral("Gabelstapler")));
        QVERIFY(zug.endsWith(QStringLiteral("sämtliche Reparaturen, Instandhaltungen und auch TÜV.")));
        // A semitrailer: no engine, but its equipment.
        const QString auf = LkwDetailForm::beschreibung(2);
        QVERIFY(!auf.contains(QStringLiteral("Leistung")));
        QVERIFY(!auf.contains(QStringLiteral("Verbrauch")));
        // The blank lines are part of the check: the semitrailer's text has one more empty line
        // before "Wartungsvertrag" than the distribution truck's below.
        QVERIFY(auf.contains(QStringLiteral("Palettenstellplätze: 34\nGabelstapler: nein\nKran: nein\nKühlung: nein\n\n\nWartungsvertrag")));
        QVERIFY(LkwDetailForm::beschreibung(4).contains(QStringLiteral("Kühlung: ja\n\nWartungsvertrag")));

        // The new tractor: three units triple the price and exceed the balance.
        d->m_backButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), 0);
        // Row 4 is the dearest offer, the new tractor at index 0.
        h.uebersichtForm->m_lkwListWidget->setCurrentRow(4);
        h.uebersichtForm->m_showButton->click();
        QVERIFY(!d->m_anzahlSpinBox->isHidden());
        QVERIFY(d->m_buyButton->isEnabled());
        d->m_anzahlSpinBox->setValue(3);
        QCOMPARE(d->m_costLabel->text(), QStringLiteral("270000,00 EUR"));
        // 3 x 90000 = 270000 EUR is more than the 200000 EUR in the account. Only the outright
        // purchase is blocked; instalments and leasing stay open because they do not need the full
        // price at once.
        QVERIFY(!d->m_buyButton->isEnabled());
        QVERIFY(d->m_rateButton->isEnabled());
        QVERIFY(d->m_leasenButton->isEnabled());
        // 2 x 90000 = 180000 EUR fits the balance again and leaves the 20000 EUR checked at the
        // end. The maintenance contract is therefore not charged at purchase; its cost is stored
        // with the truck.
        d->m_anzahlSpinBox->setValue(2);
        d->m_wartungCheckBox->setChecked(true);
        QVERIFY(h.wartungsvertrag);
        d->m_buyButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Gekauft));
        QCOMPARE(h.gekauftForm->m_label->text(), QStringLiteral("von 2 Zugmaschine"));
        QCOMPARE(g->fuhrpark.lkws.size(), 2);
        QCOMPARE(g->fuhrpark.lkws.first().wartungsKosten, 33000);
        h.gekauftForm->m_okButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), 0);
        QCOMPARE(h.uebersichtForm->m_vermoegenLabel->text(), QStringLiteral("20000,00 EUR"));
    }

    void replacedOfferIsNotBought()
    {
        LkwHaendlerForm h;
        h.uebersichtForm->m_lkwListWidget->setCurrentRow(2);     // the used tractor, position 1
        h.uebersichtForm->m_showButton->click();
        // The form keeps a copy of the offer it shows, not just its index. That copy is what lets
        // the purchase notice that the list has changed underneath.
        QCOMPARE(h.angebot, g->lkwHaendler.angebote[1]);
        // The turnover replaces it; a new tractor moves into its position.
        g->lkwHaendler.removeAngebot(1);
        // Same type but different price, mileage and date, so it does not equal the offer shown.
        // Buying by index alone would deliver this truck; instead the form returns to the
        // catalogue and buys nothing.
        g->lkwHaendler.angebote.insert(1, testAngebot(Zug, 0, 9000000, g->datum.addDays(1), 2027));
        h.detailForm->m_buyButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), 0);
        QVERIFY(g->fuhrpark.lkws.isEmpty());
        // Still offered at another position: bought there.
        LkwHaendlerForm h2;
        h2.uebersichtForm->m_lkwListWidget->setCurrentRow(0);    // the used semitrailer
        h2.uebersichtForm->m_showButton->click();
        // Copied before the purchase, to check afterwards that exactly this offer has left the
        // list.
        const LkwAngebot gezeigt = h2.angebot;
        // Removing offer 0 shifts the used semitrailer from index 3 to 2. The index kept by the
        // form is now wrong, but the offer still exists, so the purchase must find it by its
        // value.
        g->lkwHaendler.removeAngebot(0);
        h2.detailForm->m_buyButton->click();
        QCOMPARE(h2.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Gekauft));
        QCOMPARE(g->fuhrpark.lkws.size(), 1);
        QVERIFY(!g->lkwHaendler.angebote.contains(gezeigt));
    }

    void instalmentPage()
    {
        g->lkwHaendler.angebote = {testAngebot(Zug, 0, 10000000, g->datum, 2027)};
        LkwHaendlerForm h;
        h.uebersichtForm->updateFahrzeuge();
        // No row is chosen first: the single offer is already current after updateFahrzeuge.
        h.uebersichtForm->m_showButton->click();
        h.detailForm->m_rateButton->click();
        LkwRatenForm *r = h.ratenForm;
        QCOMPARE(h.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Raten));
        QCOMPARE(r->m_lkwNameLabel->text(), QStringLiteral("Sattelzug - Zugmaschine"));
        QCOMPARE(r->m_anzahlungSpinBox->value(), 1000);
        // The spin box counts whole euros while the game counts cents. 50000 EUR is half of this
        // truck's price of 10000000 cents.
        QCOMPARE(r->m_anzahlungSpinBox->maximum(), 50000);
        QCOMPARE(r->m_tableWidget->rowCount(), 5);
        QCOMPARE(r->m_tableWidget->item(0, 0)->text(), QStringLiteral("12 Monate"));
        QCOMPARE(r->m_tableWidget->item(0, 1)->text(), QStringLiteral("2.38 %"));
        QCOMPARE(r->m_tableWidget->item(0, 2)->text(), QStringLiteral("8356,35"));
        QCOMPARE(r->m_tableWidget->item(1, 1)->text(), QStringLiteral("2.618 %"));
        QCOMPARE(r->m_tableWidget->item(4, 0)->text(), QStringLiteral("48 Monate"));
        QVERIFY(r->m_ratenButton->isEnabled());
        r->m_anzahlungSpinBox->setValue(50000);
        // The text is formatted for display; UserRole carries the instalment as a number in cents.
        // With 50000 EUR paid down, only the remaining 50000 EUR are financed, so the table must
        // have been recomputed when the spin box changed.
        QCOMPARE(r->m_tableWidget->item(0, 2)->data(Qt::UserRole).toInt(), computeMonatsrateHalb());
        // Row 2 is the 24-month term, which the new loan must show as its remaining term.
        r->m_tableWidget->setCurrentCell(2, 0);
        r->m_ratenButton->click();
        QCOMPARE(h.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Gekauft));
        const Lkw &l = g->fuhrpark.lkws.first();
        QCOMPARE(g->geschaeftsbank.kredite[l.kreditId].restlaufzeit, 24);
        // Only the down payment of 5000000 cents leaves the account at purchase; the rest becomes
        // the loan.
        QCOMPARE(g->geschaeftsbank.kontostand, 20000000 - 5000000);
    }

    void leasingPageSortsByAmount()
    {
        g->lkwHaendler.angebote = {testAngebot(Zug, 0, 10000000, g->datum, 2027)};
        LkwHaendlerForm h;
        h.uebersichtForm->updateFahrzeuge();
        h.uebersichtForm->m_showButton->click();
        h.detailForm->m_leasenButton->click();
        LkwLeasingForm *l = h.leasingForm;
        QCOMPARE(l->m_lkwNameLabel->text(), QStringLiteral("Zugmaschine"));
        QStringList texte;
        for (int i = 0; i < l->m_tableWidget->rowCount(); ++i)
            texte << l->m_tableWidget->item(i, 0)->text();
        // The order must be numeric. Sorted as text, "5000,00" would come last, after "25000,00".
        QCOMPARE(texte, (QStringList{"5000,00", "10000,00", "15000,00", "20000,00", "25000,00"}));
        QCOMPARE(l->m_tableWidget->currentRow(), 0);
        QCOMPARE(l->m_tableWidget->item(1, 1)->text(), QStringLiteral("972,22"));
        QVERIFY(l->m_leasenButton->isEnabled());
        // Row 1 stands for 10000 EUR up front and 972,22 EUR per instalment. The first leaves the
        // account at once as 1000000 cents, the second becomes a standing order of 97222 cents,
        // found through the truck's leasingId.
        l->m_tableWidget->setCurrentCell(1, 0);
        l->m_leasenButton->click();
        const Lkw &lkw = g->fuhrpark.lkws.first();
        QCOMPARE(g->geschaeftsbank.dauerauftraege[lkw.leasingId].betrag, 97222);
        QCOMPARE(g->geschaeftsbank.kontostand, 20000000 - 1000000);
    }

    void sellingPageHints()
    {
        LkwHaendlerForm h;
        QVector<int> ids;
        // Buys the distribution truck directly at the dealer, without the pages. An empty string
        // means success, and ids receives the numbers of the new trucks.
        QCOMPARE(g->lkwHaendler.kaufen(4, g->lkwHaendler.angebote[4], 1, false, &ids), QString());
        const int gespann = g->fuhrpark.lkws[ids[0]].gespannId;
        // A status other than Filiale is enough to put the road train away from its branch.
        g->fuhrpark.gespanne[gespann].status = GespannStatus::Filiale + 1;
        h.uebersichtForm->m_sellButton->click();
        LkwVerkaufenForm *v = h.verkaufenForm;
        QCOMPARE(h.m_stackedWidget->currentIndex(), int(LkwHaendlerForm::Verkaufen));
        QCOMPARE(v->m_sellListWidget->count(), 1);
        QVERIFY(!v->m_sellButton->isEnabled());
        QVERIFY(!v->m_label->isHidden());
        QCOMPARE(v->m_label->text(), QStringLiteral("LKW ist unterwegs!"));
        QVERIFY(v->m_sellListWidget->item(0)->text().contains(QStringLiteral("(Fahrzeug-Direktkauf)")));
        // Back at the branch: sold, the list is empty.
        g->fuhrpark.gespanne[gespann].status = GespannStatus::Filiale;
        // The status was written straight into the fleet, so init() has to run again to refresh
        // the list, the button and the hint.
        v->init();
        QVERIFY(v->m_sellButton->isEnabled());
        v->m_sellButton->click();
        QCOMPARE(v->m_sellListWidget->count(), 0);
        QVERIFY(!v->m_sellButton->isEnabled());
        QVERIFY(g->fuhrpark.lkws.isEmpty());
    }

    // A truck at its branch whose road train has a tour planned is held by
    // the tour, and the hint says so; a filter that lists nothing leaves the
    // hint of the last check standing.
    void sellingPageTourPlannedAndEmptyList()
    {
        LkwHaendlerForm h;
        QVector<int> ids;
        QCOMPARE(g->lkwHaendler.kaufen(4, g->lkwHaendler.angebote[4], 1, false, &ids), QString());
        // A reference, so the tour station added below lands in the fleet itself.
        Gespann &gs = g->fuhrpark.gespanne[g->fuhrpark.lkws[ids[0]].gespannId];
        QCOMPARE(gs.status, int(GespannStatus::Filiale));
        // An empty station suffices, since the refusal depends on a tour being there, not on its
        // content. The status stays at Filiale, so the hint cannot come from the truck being on
        // the road.
        gs.tourStationen.append(TourStation());
        h.uebersichtForm->m_sellButton->click();
        LkwVerkaufenForm *v = h.verkaufenForm;
        QVERIFY(!v->m_sellButton->isEnabled());
        QVERIFY(!v->m_label->isHidden());
        QCOMPARE(v->m_label->text(), QStringLiteral("Tour für Gespann geplant!"));
        v->m_lkwAuswahlCombo->setCurrentIndex(2); // semitrailers: none in the fleet
        QCOMPARE(v->m_sellListWidget->count(), 0);
        QVERIFY(!v->m_sellButton->isEnabled());
        QVERIFY(!v->m_label->isHidden());
        QCOMPARE(v->m_label->text(), QStringLiteral("Tour für Gespann geplant!"));
        // The refused truck is still in the fleet, even though the filter hides it.
        QVERIFY(g->fuhrpark.lkws.contains(ids[0]));
    }

private:
    static int computeMonatsrateHalb();
};

#include "finance/raten.h"

// The expected instalment for the first table row: the 100000 EUR truck less 50000 EUR down leaves
// 5000000 cents, at 2.38 % over 12 months. The rate and term must match that row.
int TestLkwHaendlerForm::computeMonatsrateHalb()
{
    return computeMonatsrate(5000000, 2.38, 12);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
VELKOR_TEST_MAIN(TestLkwHaendlerForm)
#include "tst_lkwhaendlerform.moc"
