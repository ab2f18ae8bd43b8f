/*
 * Drives the exchange's window through its widgets and checks what reaches the Game behind it.
 * FrachtboerseForm stacks a start page and pages for membership, buying and selling; tests click
 * their buttons, or call the slots directly to get past a disabled button, and then compare page
 * index, labels and tables with exchange, bank and orders. Offers and orders are put straight into
 * the Game, usually before the form is built, because the tables are filled on construction and
 * afterwards only on signals or page actions. Messages to the player end up in a recording host.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "company/mitarbeiter.h"
#include "core/fixkostenart.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "orders/frachtboerseform.h"
#include "orders/frachtboersekaufenform.h"
#include "orders/frachtboersemitgliedschaftform.h"
#include "orders/frachtboersestartform.h"
#include "orders/frachtboerseverkaufenform.h"
#include "orders/preisformat.h"

using namespace OrdersFixture;

namespace {

// Stands in for the game window. It keeps every message as "title|text" so that a test can compare
// both in one string, ignores the third argument and does nothing on the other callbacks.
struct InfoHost : GameHost
{
    QStringList infos;
    void onTuerClicked() override {}
    void leaveDispo() override {}
    void fadeOut() override {}
    void fadeIn() override {}
    void beginFastForward() override {}
    void endFastForward() override {}
    void showInfo(const QString &title, const QString &text, const QString &) override
    {
        infos << title + QLatin1Char('|') + text;
    }
};

} // namespace

class TestFrachtboerseForm : public QObject
{
    Q_OBJECT

private:
    Game *g = nullptr;
    // Lives as long as the test object and so outlasts each Game that points to it. Its messages
    // would pile up over the tests if init() did not clear them.
    InfoHost host;

    // Leaves the goods lists empty, since the tests here insert finished offers and draw none from
    // the customers.
    static Kunde kunde(int land, int stadt, int gewerbe)
    {
        Kunde k;
        k.land = land;
        k.stadt = stadt;
        k.gewerbetyp = gewerbe;
        k.firma = 1;
        k.rechtsform = 1;
        return k;
    }

    // Calling it again with the same id replaces the employee, which feeRisesWithTheDispatchers()
    // uses to turn a hired dispatcher into an active one.
    void dispatcher(int id, int status, int beruf = 1)
    {
        Mitarbeiter m;
        m.id = id;
        m.beruf = beruf;
        m.status = status;
        g->personal.mitarbeiter.insert(id, m);
    }

    // Offer id from customer `von` to `nach`, goods and equipment as given.
    void angebot(int id, int von, int nach, int ware, int ausstattung, int preis)
    {
        FrachtboerseAuftrag a;
        a.id = id;
        // Provider, date and quantity follow from the id: offer 0 has provider 1, today's date and
        // quantity 10; offer 1 has provider 2, yesterday's date and quantity 11.
        a.anbieter = 1 + id % 2;
        a.datum = g->datum.addDays(-(id % 3));
        a.uhrzeit = QTime(9, 0);
        a.preis = preis;
        a.frachtdaten.ware = ware;
        a.frachtdaten.menge = 10 + id;
        a.frachtdaten.ausstattung = ausstattung;
        a.frachtdaten.sender = von;
        a.frachtdaten.empfaenger = nach;
        a.frachtdaten.abholDatum = g->datum.addDays(2);
        a.frachtdaten.abholZeit = QTime(8, 0);
        a.frachtdaten.abholFenster = 60;
        a.frachtdaten.lieferDatum = g->datum.addDays(4);
        a.frachtdaten.lieferZeit = QTime(9, 0);
        a.frachtdaten.lieferFenster = 60;
        // Writing to the map emits no signal. An offer added while a form is open appears only
        // after signalDataChanged is emitted.
        g->frachtboerse.auftraege.insert(id, a);
    }

    // Adds an order whose pick-up lies the given number of days ahead, with delivery one day
    // later, and returns its number. With 0 the pick-up is today, which is already too late for
    // selling.
    int auftrag(int abholInTagen, int status = Auftragsstatus::Ungeplant)
    {
        Auftrag a;
        a.preis = 99900;
        a.frachtdaten.ware = Schrauben;
        a.frachtdaten.menge = 7;
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 2;
        a.frachtdaten.abholDatum = g->datum.addDays(abholInTagen);
        a.frachtdaten.abholZeit = QTime(10, 0);
        a.frachtdaten.abholFenster = 30;
        a.frachtdaten.lieferDatum = g->datum.addDays(abholInTagen + 1);
        a.frachtdaten.lieferZeit = QTime(12, 0);
        a.frachtdaten.lieferFenster = 90;
        const int nr = g->auftragsverwaltung.addAuftrag(a);
        // Written directly into the stored order, so the pages get no notice of this change.
        g->auftragsverwaltung.auftraege[nr].status = status;
        return nr;
    }

    // Reads the texts from top to bottom as displayed, so the result also shows the sort order.
    // Each cell of the column must hold an item.
    static QStringList column(QTableWidget *t, int c)
    {
        QStringList l;
        for (int r = 0; r < t->rowCount(); ++r)
            l << t->item(r, c)->text();
        return l;
    }

    // Sorting and refilling move the rows, so tests find an offer or order by the id kept under
    // Qt::UserRole in column 0. A row number is good only until the next refill; -1 means the id
    // is not listed.
    static int rowOf(QTableWidget *t, int id)
    {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->data(Qt::UserRole).toInt() == id)
                return r;
        return -1;
    }

    // The tier must fit the dispatchers present, so a test takes tier 0 before it adds active
    // staff.
    void mitglied(int stufe)
    {
        dispatcher(900, Mitarbeiter::Eingestellt);    // counts nowhere
        QVERIFY(g->frachtboerse.anlegenMitgliedschaft(stufe));
        // Removed again so that later counts see only the staff the test itself adds.
        g->personal.mitarbeiter.remove(900);
    }

private slots:
    void init()
    {
        fillDatenbank();
        g = new Game;
        g->datum = QDate(2026, 3, 2);
        g->uhrzeit = QTime(9, 0);
        g->setHost(&host);
        host.infos.clear();
        // The indices matter to the tests: customer 0 is in Bremen, 1 in München and 2 in Paris,
        // the only one outside Germany.
        g->kunden.kunden << kunde(1, 1, 0) << kunde(1, 2, 11) << kunde(2, 3, 11);
    }

    void cleanup()
    {
        // The forms are local to the test functions and are gone by now, so none of them outlives
        // the Game it works on.
        delete g;
        g = nullptr;
    }

    void priceTexts_data()
    {
        QTest::addColumn<int>("cents");
        QTest::addColumn<QString>("text");
        // The amount is padded with blanks to 12 characters before " EUR". Blanks sort before
        // digits, so the texts line up and also compare like the numbers: unpadded, "900,00" would
        // come after "20000,00".
        QTest::newRow("large") << 1234567 << QStringLiteral("    12345,67 EUR");
        QTest::newRow("cents only") << 5 << QStringLiteral("        0,05 EUR");
        QTest::newRow("order window example") << 123450 << QStringLiteral("     1234,50 EUR");
        // The text is written with two leading zeros that are then replaced by blanks, which keeps
        // the 12 places easy to count.
        QTest::newRow("nine digits") << 123456789 << QStringLiteral("001234567,89 EUR").replace(0, 2, QStringLiteral("  "));
    }

    void priceTexts()
    {
        QFETCH(int, cents);
        QFETCH(QString, text);
        QCOMPARE(Preisformat::gepolstert(cents), text);
    }

    void layoutAndNavigationWithoutMembership()
    {
        FrachtboerseForm f;
        QCOMPARE(f.size(), QSize(800, 574));
        QVERIFY(f.isHidden());
        QCOMPARE(f.m_stackedWidget->count(), 6);
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Start));
        QCOMPARE(f.m_stackedWidget->widget(1), f.kaufenForm);
        QCOMPARE(f.kaufenForm->windowTitle(), QStringLiteral("Frachtbörse Ankauf"));
        QCOMPARE(f.verkaufenForm->windowTitle(), QStringLiteral("Frachtbörse Verkauf"));

        // click() also works on a page that is not shown, so the start page's buttons can be used
        // from anywhere in this test.
        f.startForm->m_kaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Mitgliedschaft));
        // Picks another tier on purpose, to show that leaving with OK puts the choice back to the
        // first entry.
        f.mitgliedschaftForm->m_lizenzartComboBox->setCurrentIndex(2);
        f.mitgliedschaftForm->m_okButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Start));
        QCOMPARE(f.mitgliedschaftForm->m_lizenzartComboBox->currentIndex(), 0);
        f.startForm->m_verkaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Mitgliedschaft));

        // Without dispatchers nothing raises the fee, so the clicks below test navigation alone.
        mitglied(2);
        f.onHomeButtonClicked();
        f.startForm->m_kaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Kaufen));
        f.kaufenForm->m_homeButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Start));
        f.startForm->m_verkaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Verkaufen));
        // Unlike buying and selling, this button leads to the membership page for members as well.
        f.startForm->m_anmeldeButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Mitgliedschaft));
    }

    void takingAndCancellingAMembership()
    {
        FrachtboerseForm f;
        FrachtboerseMitgliedschaftForm *m = f.mitgliedschaftForm;
        f.onAnmeldeButtonClicked();
        // Taking out and cancelling exclude each other: exactly one of the two buttons is enabled,
        // depending on whether a membership exists.
        QVERIFY(m->m_anlegenButton->isEnabled());
        QVERIFY(!m->m_kuendigenButton->isEnabled());
        m->m_lizenzartComboBox->setCurrentIndex(1);
        // The label shows whole euros per month, while the standing order below holds cents: EUR
        // 50 is 5000.
        QCOMPARE(m->m_mitteilungLabel->text(),
                 QStringLiteral("Lizenz, gültig für bis zu fünf Mitarbeiter, Kosten : EUR 50 mtl."));
        m->m_anlegenButton->click();
        QCOMPARE(m->m_mitteilungLabel->text(), QStringLiteral("Ihre Mitgliedschaft wurde eingerichtet."));
        // Kept because cancelling sets mitgliedschaftId back to -1, and the test still has to look
        // for this standing order afterwards.
        const int id = g->frachtboerse.mitgliedschaftId;
        QVERIFY(id != -1);
        const Dauerauftrag d = g->geschaeftsbank.dauerauftraege.value(id);
        QCOMPARE(d.betrag, 5000);
        QCOMPARE(d.empfaenger, QStringLiteral("Frachtbörse"));
        QCOMPARE(d.text, QStringLiteral("Mitgliedsbeitrag"));
        QCOMPARE(d.intervall, 1);
        QCOMPARE(g->rechnungswesen.fixkosten.value(Fixkostenart::Frachtboerse), 5000);
        QVERIFY(!m->m_anlegenButton->isEnabled());
        // The tier cannot be changed while a membership runs; it has to be cancelled first.
        QVERIFY(!m->m_lizenzartComboBox->isEnabled());

        // Reopened, the page shows the tier held.
        f.onOkButtonClicked();
        f.onAnmeldeButtonClicked();
        QCOMPARE(m->m_lizenzartComboBox->currentIndex(), 1);
        QCOMPARE(m->m_mitteilungLabel->text(),
                 QStringLiteral("Ihre aktuelle Lizenz: gültig für bis zu fünf Mitarbeiter"));

        m->m_kuendigenButton->click();
        QCOMPARE(m->m_mitteilungLabel->text(), QStringLiteral("Ihre Mitgliedschaft wurde beendet."));
        QCOMPARE(g->frachtboerse.mitgliedschaftId, -1);
        QVERIFY(!g->geschaeftsbank.dauerauftraege.contains(id));
        QCOMPARE(g->rechnungswesen.fixkosten.value(Fixkostenart::Frachtboerse), 0);
        QVERIFY(m->m_anlegenButton->isEnabled());
        QVERIFY(!m->m_kuendigenButton->isEnabled());

        // "Kaufen" without a membership turns to the page as it was left;
        // the page's own link sets it up anew.
        f.onHomeButtonClicked();
        f.startForm->m_kaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Mitgliedschaft));
        QCOMPARE(m->m_mitteilungLabel->text(), QStringLiteral("Ihre Mitgliedschaft wurde beendet."));
        f.startForm->m_anmeldeButton->click();
        QCOMPARE(m->m_mitteilungLabel->text(),
                 QStringLiteral("Lizenz, gültig für einen Mitarbeiter, Kosten : EUR 10 mtl."));
    }

    void tierChoiceFollowsTheDispatchers()
    {
        dispatcher(1, Mitarbeiter::Aktiv);
        // Neither this employee, who has not started, nor the driver below may count against the
        // tier; only dispatcher 1 does.
        dispatcher(2, Mitarbeiter::Eingestellt);
        dispatcher(3, Mitarbeiter::Aktiv, 0);      // not a dispatcher
        FrachtboerseForm f;
        FrachtboerseMitgliedschaftForm *m = f.mitgliedschaftForm;
        f.onAnmeldeButtonClicked();
        QVERIFY(m->m_anlegenButton->isEnabled());   // one active dispatcher fits tier 0 on opening
        // The button is re-evaluated when the choice changes, and selecting the current entry
        // again emits no change. The test therefore goes to 1 first and then back to 0.
        m->m_lizenzartComboBox->setCurrentIndex(1);
        QVERIFY(m->m_anlegenButton->isEnabled());
        m->m_lizenzartComboBox->setCurrentIndex(0);
        QVERIFY(!m->m_anlegenButton->isEnabled());  // while choosing, one started one is too many
        m->m_lizenzartComboBox->setCurrentIndex(2);
        QVERIFY(m->m_anlegenButton->isEnabled());

        // Six more make seven active dispatchers, above the five that tier 1 allows. Adding staff
        // does not touch the button; the change from entry 2 to 1 does.
        for (int id = 10; id < 16; ++id)
            dispatcher(id, Mitarbeiter::Aktiv);
        m->m_lizenzartComboBox->setCurrentIndex(1);
        QVERIFY(!m->m_anlegenButton->isEnabled());
        // A script presses the disabled button: the exchange refuses.
        m->onAnlegenButtonClicked();
        QCOMPARE(g->frachtboerse.mitgliedschaftId, -1);
        QVERIFY(g->geschaeftsbank.dauerauftraege.isEmpty());
        QVERIFY(m->m_mitteilungLabel->text() != QStringLiteral("Ihre Mitgliedschaft wurde eingerichtet."));
        // Cancelling without a membership changes nothing either.
        m->onKuendigenButtonClicked();
        QCOMPARE(g->frachtboerse.mitgliedschaftId, -1);
    }

    void feeRisesWithTheDispatchers()
    {
        // Taken before any dispatcher exists, so the test starts at the lowest fee of 1000.
        mitglied(0);
        FrachtboerseForm f;
        dispatcher(1, Mitarbeiter::Eingestellt);
        // Opening the buy or sell page is what triggers the adjustment. The dispatcher has not
        // started yet, so fee and message list stay as they are.
        f.startForm->m_kaufenButton->click();
        QCOMPARE(g->frachtboerse.mitgliedsbeitrag(), 1000);
        QVERIFY(host.infos.isEmpty());

        // Replaces dispatcher 1. One active dispatcher already reaches the limit of tier 0, so the
        // next visit moves the membership to tier 1.
        dispatcher(1, Mitarbeiter::Aktiv);
        f.onHomeButtonClicked();
        f.startForm->m_kaufenButton->click();
        QCOMPARE(g->frachtboerse.mitgliedsbeitrag(), 5000);
        QCOMPARE(g->rechnungswesen.fixkosten.value(Fixkostenart::Frachtboerse), 5000);
        // The old standing order must not remain beside the new one, or the player would pay both
        // fees.
        QCOMPARE(g->geschaeftsbank.dauerauftraege.size(), 1);
        QCOMPARE(host.infos, QStringList{ QStringLiteral(
                     "Frachtbörse Mitgliedschaftserhöhung|Ihr Mitgliedschaftsbeitrag wurde automatisch "
                     "Ihrer Mitarbeiteranzahl angepasst.\nIhre neue Mitgliedschaft kostet nun 50 EUR "
                     "monatlich.") });

        // Makes five started dispatchers, all but one of them sick, which is the point where tier
        // 1 gives way to tier 2.
        for (int id = 2; id <= 5; ++id)
            dispatcher(id, Mitarbeiter::Krank);
        f.onHomeButtonClicked();
        f.startForm->m_verkaufenButton->click();
        QCOMPARE(g->frachtboerse.mitgliedsbeitrag(), 10000);
        QCOMPARE(host.infos.size(), 2);
        QVERIFY(host.infos.last().endsWith(QStringLiteral("100 EUR monatlich.")));
        // The highest tier is reached, so another visit changes nothing and must not repeat the
        // message.
        f.startForm->m_verkaufenButton->click();
        QCOMPARE(host.infos.size(), 2);
    }

    void buyTableTextsColoursAndFilters()
    {
        // Each offer serves one case: 0 has no equipment and stays in Germany, 1 goes to France, 2
        // comes from there. Equipment and country filters therefore each pick out a known offer.
        angebot(0, 0, 1, Holz, 0, 1234567);                                      // plain, inland
        angebot(1, 0, 2, Farbe, Sonderausstattung::Kran, 5);                      // crane and hazardous
        angebot(2, 2, 1, Milch, Sonderausstattung::Kuehlung, 80000);              // cooling, from France
        FrachtboerseForm f;
        FrachtboerseKaufenForm *k = f.kaufenForm;
        QTableWidget *t = k->m_buyTable;
        QCOMPARE(t->columnCount(), 11);
        QCOMPARE(t->rowCount(), 3);

        QStringList laender;
        for (int i = 0; i < k->m_vonLandComboBox->count(); ++i)
            laender << k->m_vonLandComboBox->itemText(i);
        QCOMPARE(laender, (QStringList{ "Alle", "Deutschland", "Frankreich" }));
        // The item data holds the country id, which the filter can use independently of the name
        // shown. Entry 0, "Alle", stands for no restriction.
        QCOMPARE(k->m_nachLandComboBox->itemData(2).toInt(), 2);

        // The row is looked up by id, since the position depends on the current sort order.
        int r = rowOf(t, 0);
        QCOMPARE(t->item(r, 1)->text(), QStringLiteral("Anbieter Eins"));
        QCOMPARE(t->item(r, 2)->text(), QStringLiteral("    12345,67 EUR"));
        QCOMPARE(t->item(r, 3)->text(), QStringLiteral("Holz"));
        QCOMPARE(t->item(r, 4)->text(), QStringLiteral("10 EPAL"));
        QCOMPARE(t->item(r, 5)->text(), QStringLiteral("Bremen, Deutschland"));
        QCOMPARE(t->item(r, 6)->text(), QStringLiteral("München, Deutschland"));
        QCOMPARE(t->item(r, 0)->text(), g->datum.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(t->item(r, 7)->text(), g->datum.addDays(2).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 08:00"));
        QCOMPARE(t->item(r, 10)->text(), QString());
        // White is the plain case, red marks the hazardous offer with crane and green the cooled
        // one. All have alpha 170 and stay partly transparent.
        QCOMPARE(t->item(r, 0)->background().color(), QColor(255, 255, 255, 170));

        r = rowOf(t, 1);
        QCOMPARE(t->item(r, 2)->text(), QStringLiteral("        0,05 EUR"));
        QCOMPARE(t->item(r, 9)->text(), QStringLiteral("Kran"));
        QCOMPARE(t->item(r, 10)->text(), QStringLiteral("Gefahrgut"));
        // The tint has to cover all 11 cells of the row, not just the one that names the reason.
        for (int c = 0; c < 11; ++c)
            QCOMPARE(t->item(r, c)->background().color(), QColor(255, 204, 204, 170));
        QCOMPARE(t->item(rowOf(t, 2), 0)->background().color(), QColor(204, 255, 204, 170));

        // Entry 1 leaves offers without equipment (offer 0), entry 2 those with some (offers 1 and
        // 2), and entry 0 shows everything again.
        k->m_ausstattungComboBox->setCurrentIndex(1);
        QCOMPARE(t->rowCount(), 1);
        // With one row left, finding the id in row 0 proves that the right offer remained.
        QCOMPARE(rowOf(t, 0), 0);
        k->m_ausstattungComboBox->setCurrentIndex(2);
        QCOMPARE(t->rowCount(), 2);
        QVERIFY(rowOf(t, 1) >= 0 && rowOf(t, 2) >= 0);
        k->m_ausstattungComboBox->setCurrentIndex(0);

        k->m_vonLandComboBox->setCurrentIndex(2);                    // Frankreich
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(rowOf(t, 2), 0);
        // Set back before the other filter is tried, because no offer runs from France to France.
        k->m_vonLandComboBox->setCurrentIndex(0);
        k->m_nachLandComboBox->setCurrentIndex(2);
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(rowOf(t, 1), 0);
    }

    void buySortKeptAcrossRefills()
    {
        angebot(0, 0, 1, Holz, 0, 500);
        angebot(1, 0, 1, Holz, 0, 2000000);
        angebot(2, 0, 1, Holz, 0, 90000);
        FrachtboerseForm f;
        QTableWidget *t = f.kaufenForm->m_buyTable;
        // The player's sort is set once here; everything after it checks that a refill keeps
        // column and direction.
        t->sortItems(2, Qt::DescendingOrder);
        QCOMPARE(column(t, 2).first(), QStringLiteral("    20000,00 EUR"));
        angebot(3, 0, 1, Holz, 0, 100);
        // Announces offer 3, which angebot() inserted silently. The table is rebuilt, and the new
        // offer for 1,00 has to land at the bottom of the descending order.
        emit g->frachtboerse.signalDataChanged();
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(column(t, 2), (QStringList{ "    20000,00 EUR", "      900,00 EUR", "        5,00 EUR",
                                             "        1,00 EUR" }));
    }

    // Dates read dd.MM.yyyy and sort by the calendar across months, not
    // by their text.
    void buyDatesSortByTime()
    {
        angebot(0, 0, 1, Holz, 0, 500);
        angebot(1, 0, 1, Holz, 0, 500);
        g->frachtboerse.auftraege[1].datum = g->datum.addDays(-5);              // 25.02. after 02.03. as text
        g->frachtboerse.auftraege[1].frachtdaten.abholDatum = g->datum.addDays(30);   // 01.04. before 04.03.
        FrachtboerseForm f;
        QTableWidget *t = f.kaufenForm->m_buyTable;
        // Column 0 holds the offer's date and column 7 the pick-up with its time, so each needs
        // its own format for reading the text back.
        for (int spalte : { 0, 7 }) {
            t->sortItems(spalte, Qt::AscendingOrder);
            const QStringList texte = column(t, spalte);
            const QString form = spalte == 0 ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy hh:mm");
            // With two rows, first and last are the whole order. A text that does not match the
            // format gives an invalid date and fails the strict comparison too.
            QVERIFY(QDateTime::fromString(texte.first(), form) < QDateTime::fromString(texte.last(), form));
        }
        QCOMPARE(column(t, 7).last(), g->datum.addDays(30).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 08:00"));
    }

    void buyingTakesTheOfferAsOrder()
    {
        angebot(0, 0, 1, Holz, 0, 50000);
        angebot(1, 0, 2, Schrauben, 0, 70000);
        FrachtboerseForm f;
        FrachtboerseKaufenForm *k = f.kaufenForm;
        QTableWidget *t = k->m_buyTable;
        // Nothing is selected after filling, so the button waits for a current row.
        QVERIFY(!k->m_buyButton->isEnabled());
        t->setCurrentCell(rowOf(t, 1), 0);
        QVERIFY(k->m_buyButton->isEnabled());

        // Without a membership a script's call buys nothing.
        k->onBuyButtonClicked();
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 0);
        QCOMPARE(g->frachtboerse.auftraege.size(), 2);

        mitglied(0);
        // Read before the purchase so that the comparison below does not depend on the account's
        // starting balance.
        const int konto = g->geschaeftsbank.kontostand;
        t->setCurrentCell(rowOf(t, 1), 0);
        k->m_buyButton->click();
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 1);
        const Auftrag a = g->auftragsverwaltung.auftraege.first();
        QCOMPARE(a.preis, 70000);
        QCOMPARE(a.frachtdaten.ware, int(Schrauben));
        QCOMPARE(a.status, int(Auftragsstatus::Ungeplant));
        QCOMPARE(a.versicherung, -1);
        QCOMPARE(a.datum, g->datum);
        // The order brings its shipment with it, as it does when the exchange is called without
        // the form.
        QCOMPARE(g->auftragsverwaltung.sendungen.size(), 1);
        QVERIFY(!g->frachtboerse.auftraege.contains(1));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(rowOf(t, 1), -1);
        QCOMPARE(g->geschaeftsbank.kontostand, konto);        // no money changes hands

        // An offer that left the market meanwhile is not bought.
        t->setCurrentCell(0, 0);
        // removeAuftrag() emits no signal, so the row stays in the table and the slot works with
        // an id that no longer exists. The failed purchase must also refresh the table, which is
        // then empty.
        g->frachtboerse.removeAuftrag(0);
        k->onBuyButtonClicked();
        QCOMPARE(g->auftragsverwaltung.auftraege.size(), 1);
        QCOMPARE(t->rowCount(), 0);
    }

    void sellPageListsAndSells()
    {
        // Four orders for the two rules of the list: only unplanned orders appear, and only if
        // their pick-up lies after today. That leaves morgen and spaeter.
        const int morgen = auftrag(1);
        const int heute = auftrag(0);
        const int geplant = auftrag(3, Auftragsstatus::Geplant);
        const int spaeter = auftrag(5);
        FrachtboerseForm f;
        FrachtboerseVerkaufenForm *v = f.verkaufenForm;
        QTableWidget *t = v->m_sellTable;
        v->updateTable();
        QCOMPARE(t->columnCount(), 8);
        // Until the player sorts, the list keeps the order numbers' order.
        QCOMPARE(column(t, 0), (QStringList{ QString::asprintf("%06d", morgen),
                                             QString::asprintf("%06d", spaeter) }));
        Q_UNUSED(heute);
        Q_UNUSED(geplant);
        const int r = rowOf(t, morgen);
        QCOMPARE(t->item(r, 1)->text(), QStringLiteral("Firma1 Sägewerk GmbH1"));
        QCOMPARE(t->item(r, 2)->text(), QStringLiteral("Bremen, Deutschland"));
        // The window is given in minutes: 10:00 plus 30 ends at 10:30, and the delivery at 12:00
        // plus 90 ends at 13:30. Both ends carry their full date.
        QCOMPARE(t->item(r, 3)->text(), QStringLiteral("03.03.2026 10:00 Uhr -\n03.03.2026 10:30 Uhr"));
        QCOMPARE(t->item(r, 4)->text(), QStringLiteral("Paris, Frankreich"));
        QCOMPARE(t->item(r, 5)->text(), QStringLiteral("04.03.2026 12:00 Uhr -\n04.03.2026 13:30 Uhr"));
        QCOMPARE(t->item(r, 6)->text(), QStringLiteral("Schrauben"));
        QCOMPARE(t->item(r, 7)->text(), QStringLiteral("7 Stk."));

        QVERIFY(!v->m_sellButton->isEnabled());
        // Selecting enables the button whether or not the player is a member, so the refusal has
        // to come from the exchange.
        t->selectRow(rowOf(t, spaeter));
        QVERIFY(v->m_sellButton->isEnabled());
        // Not a member: the exchange keeps the order.
        v->onSellButtonClicked();
        QVERIFY(g->auftragsverwaltung.auftraege.contains(spaeter));

        mitglied(0);
        // Looked up and selected anew instead of relying on the row from before the refused sale.
        t->selectRow(rowOf(t, spaeter));
        v->m_sellButton->click();
        QVERIFY(!g->auftragsverwaltung.auftraege.contains(spaeter));
        QCOMPARE(t->rowCount(), 1);

        // Planned meanwhile: the row is stale, the exchange refuses.
        t->selectRow(0);
        // The status is changed behind the form's back, so the row is still there to be sold.
        // After the refusal the table is rebuilt and the planned order drops out.
        g->auftragsverwaltung.auftraege[morgen].status = Auftragsstatus::Geplant;
        v->onSellButtonClicked();
        QVERIFY(g->auftragsverwaltung.auftraege.contains(morgen));
        QCOMPARE(t->rowCount(), 0);
    }

    // The sell list follows the order manager's changes, not the pages shown:
    // an order whose pick-up day has come stays listed until the next change.
    void sellListRefillsOnOrderChanges()
    {
        // Without a membership the sell button would open the membership page. The highest tier
        // also keeps fee changes out of this test.
        mitglied(2);
        const int morgen = auftrag(1);
        FrachtboerseForm f;
        QTableWidget *t = f.verkaufenForm->m_sellTable;
        QCOMPARE(t->rowCount(), 1);
        // The order's pick-up is now today, so it could no longer be sold. Setting the date
        // directly tells neither the order manager nor the form.
        g->datum = g->datum.addDays(1);
        f.startForm->m_verkaufenButton->click();
        f.onHomeButtonClicked();
        f.startForm->m_verkaufenButton->click();
        QCOMPARE(f.m_stackedWidget->currentIndex(), int(FrachtboerseForm::Verkaufen));
        QCOMPARE(rowOf(t, morgen), 0);
        // Adding an order is the change that refills the list: the new one, due two days after the
        // moved date, takes row 0 and the overdue one disappears.
        const int neu = auftrag(2);
        QCOMPARE(rowOf(t, morgen), -1);
        QCOMPARE(rowOf(t, neu), 0);
    }
};

VELKOR_TEST_MAIN(TestFrachtboerseForm)
#include "tst_frachtboerseform.moc"
