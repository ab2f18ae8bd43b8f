/*
 * Drives AuftragForm with a real Game and checks its two order tables and the way an order gets
 * insured. The tests create orders with auftrag(), then select rows and click buttons as a player
 * would, and read the outcome from the tables, the message box, the order's versicherung and the
 * bank account. The form is given no Game and finds it by itself, so init() has to create one
 * first. The date and time set there decide which orders have already begun.
 */
#include "velkortest.h"

#include "ordersfixture.h"
#include "core/game.h"
#include "office/desktopwindow.h"
#include "orders/auftragform.h"
#include "orders/frachtversicherungform.h"
#include "orders/simplemessagebox.h"

using namespace OrdersFixture;

class TestAuftragForm : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test and deleted in cleanup(), which runs after the test's local form is
    // gone, so the form does not outlive the Game.
    Game *g = nullptr;

    static Kunde kunde(int land, int stadt, int gewerbe)
    {
        Kunde k;
        k.land = land;
        k.stadt = stadt;
        k.gewerbetyp = gewerbe;
        // Both customers share company 1 and legal form 1 of the fixture, so sender and receiver
        // both read "Firma1 ... GmbH1" and differ by city and trade.
        k.firma = 1;
        k.rechtsform = 1;
        return k;
    }

    // An order whose consignments give it the wanted planning state.
    int auftrag(int status, int preis, int abholInTagen = 2, int ware = Holz, int ausstattung = 0)
    {
        Auftrag a;
        a.preis = preis;
        a.frachtdaten.ware = ware;
        a.frachtdaten.menge = 10;
        a.frachtdaten.ausstattung = ausstattung;
        // Indexes into the customer list filled in init(): 0 is the Bremen one, 1 the Paris one.
        a.frachtdaten.sender = 0;
        a.frachtdaten.empfaenger = 1;
        a.frachtdaten.abholDatum = g->datum.addDays(abholInTagen);
        a.frachtdaten.abholZeit = QTime(8, 0);
        a.frachtdaten.abholFenster = 120;
        a.frachtdaten.lieferDatum = g->datum.addDays(abholInTagen + 1);
        a.frachtdaten.lieferZeit = QTime(14, 30);
        a.frachtdaten.lieferFenster = 60;
        // The order comes first, because its consignments need the number it is given.
        const int nr = g->auftragsverwaltung.addAuftrag(a);
        auto sendung = [&](int st, int menge) {
            Sendung s;
            s.auftragNr = nr;
            s.status = st;
            s.menge = menge;
            g->auftragsverwaltung.createSendung(s);
        };
        // The planning state is not written but follows from the consignments, whose amounts add
        // up to the order's 10: all waiting, all assigned, or 4 waiting and 6 assigned. A finished
        // order gets no consignment and has its status set directly.
        if (status == Auftragsstatus::Ungeplant)
            sendung(Sendungsstatus::Wartet, 10);
        else if (status == Auftragsstatus::Geplant)
            sendung(Sendungsstatus::Zugewiesen, 10);
        else if (status == Auftragsstatus::TeilweiseGeplant) {
            sendung(Sendungsstatus::Wartet, 4);
            sendung(Sendungsstatus::Zugewiesen, 6);
        } else
            g->auftragsverwaltung.auftraege[nr].status = Auftragsstatus::Abgeschlossen;
        return nr;
    }

    // Finds the row by the order number kept as user data in column 0, since sorting and refills
    // move rows; -1 when the order is not in the table.
    static int rowOf(QTableWidget *t, int nr)
    {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->data(Qt::UserRole).toInt() == nr)
                return r;
        return -1;
    }

private slots:
    void init()
    {
        fillDatenbank();
        // The keys 3 and 4 differ from the offers' positions 0 and 1 in the list below, so a
        // mix-up of the two shows in the insurance tests.
        Datenbank::versicherung.insert(3, { 3, QStringLiteral("Hanseatische Warenschutz"), QString() });
        Datenbank::versicherung.insert(4, { 4, QStringLiteral("Alpenländische Transportkasse"), QString() });
        g = new Game;
        g->datum = QDate(2026, 3, 2);
        g->uhrzeit = QTime(9, 0);
        g->kunden.kunden << kunde(1, 1, 0) << kunde(2, 3, 11);
        // Amounts are in cents: the second offer's 25000 and 19950 appear in the dialog as 250,00
        // EUR and 199,50 EUR.
        g->versicherungen.transportversicherungen = { { 3, 50000, 12000 }, { 4, 25000, 19950 } };
        g->geschaeftsbank.kontostand = 1000000;
    }

    void cleanup()
    {
        delete g;
        g = nullptr;
    }

    void runningTableTextsAndColours()
    {
        const int offen = auftrag(Auftragsstatus::Ungeplant, 123450, 2, Schrauben,
                                  Sonderausstattung::Gabelstapler | Sonderausstattung::Kuehlung);
        const int geplant = auftrag(Auftragsstatus::Geplant, 99);
        const int teils = auftrag(Auftragsstatus::TeilweiseGeplant, 5000);
        const int fertig = auftrag(Auftragsstatus::Abgeschlossen, 777700);
        AuftragForm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Aufträge"));
        QCOMPARE(f.size(), QSize(927, 624));
        QCOMPARE(f.m_auftragTab->currentIndex(), 0);
        // This window is not shown in the test, so its tables are filled by hand.
        f.refresh();
        QTableWidget *t = f.m_laufendTable;
        QCOMPARE(t->rowCount(), 3);
        // A finished order belongs in the other table only.
        QCOMPARE(rowOf(t, fertig), -1);

        int r = rowOf(t, offen);
        QCOMPARE(t->item(r, 0)->text(), QString::asprintf("%06d", offen));
        QVERIFY(t->item(r, 0)->toolTip().contains(QString::asprintf("%06d", offen)));
        // Prices are padded on the left to twelve characters before " EUR", the same width as for
        // 0,99 further down, which makes them sortable as text.
        QCOMPARE(t->item(r, 1)->text(), QStringLiteral("     1234,50 EUR"));
        QCOMPARE(t->item(r, 2)->text(), QStringLiteral("Bremen\nFirma1 Sägewerk GmbH1"));
        QCOMPARE(t->item(r, 3)->text(), QStringLiteral("Paris\nFirma1 Baumarkt GmbH1"));
        // Two days after 2 March, with the window of 120 minutes added to 08:00. The delivery
        // below is a day later, 14:30 plus 60 minutes.
        QCOMPARE(t->item(r, 4)->text(), QStringLiteral("04.03.2026 08:00 Uhr\n04.03.2026 10:00 Uhr"));
        QCOMPARE(t->item(r, 5)->text(), QStringLiteral("05.03.2026 14:30 Uhr -\n05.03.2026 15:30 Uhr"));
        QCOMPARE(t->item(r, 6)->text(), QStringLiteral("Schrauben"));
        // Schrauben are marked as stueckgut and counted in Stk; Holz is not and shows EPAL.
        QCOMPARE(t->item(r, 7)->text(), QStringLiteral("10 Stk"));
        QCOMPARE(t->item(r, 8)->text(), QStringLiteral("Gabelstapler, Kühlung"));
        QCOMPARE(t->item(r, 9)->text(), QStringLiteral("nicht versichert"));
        QCOMPARE(t->item(r, 9)->foreground().color(), QColor(Qt::red));

        // In the order of nr: reddish for unplanned, greenish for planned, grey for partly
        // planned. The colour must cover all ten cells of a row.
        const QColor farbe[3] = { QColor(255, 204, 204), QColor(204, 255, 204), QColor(238, 238, 238) };
        const int nr[3] = { offen, geplant, teils };
        for (int i = 0; i < 3; ++i)
            for (int c = 0; c < 10; ++c)
                QCOMPARE(t->item(rowOf(t, nr[i]), c)->background().color(), farbe[i]);
        QCOMPARE(t->item(rowOf(t, geplant), 1)->text(), QStringLiteral("        0,99 EUR"));
        QCOMPARE(t->item(rowOf(t, geplant), 7)->text(), QStringLiteral("10 EPAL"));

        QTableWidget *a = f.m_abgeschlossenTable;
        QCOMPARE(a->rowCount(), 1);
        QCOMPARE(a->columnCount(), 6);
        QCOMPARE(a->item(0, 1)->text(), QStringLiteral("     7777,00 EUR"));
        QCOMPARE(a->item(0, 5)->text(), QStringLiteral("10 EPAL"));
        // Finished orders carry neither a status colour nor a tooltip.
        QCOMPARE(a->item(0, 0)->background().style(), Qt::NoBrush);
        QVERIFY(a->item(0, 0)->toolTip().isEmpty());
    }

    // The player's sort order survives every refill; the padded prices sort
    // like their values.
    void sortingSurvivesRefills()
    {
        auftrag(Auftragsstatus::Ungeplant, 900);
        auftrag(Auftragsstatus::Ungeplant, 123456);
        auftrag(Auftragsstatus::Ungeplant, 50000);
        AuftragForm f;
        f.resize(927, 624);
        f.show();
        f.refresh();
        QTableWidget *t = f.m_laufendTable;
        t->sortItems(1, Qt::DescendingOrder);
        auto preise = [t] {
            QStringList l;
            for (int r = 0; r < t->rowCount(); ++r)
                l << t->item(r, 1)->text().trimmed();
            return l;
        };
        // As bare text "9,00" would come before "500,00" and "1234,56" in descending order; the
        // padding sets them right, as a blank sorts before a digit.
        QCOMPARE(preise(), (QStringList{ "1234,56 EUR", "500,00 EUR", "9,00 EUR" }));
        auftrag(Auftragsstatus::Ungeplant, 2000000);     // the manager signals, the window refills
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(preise(), (QStringList{ "20000,00 EUR", "1234,56 EUR", "500,00 EUR", "9,00 EUR" }));
        // Leaving the tab and coming back must not lose the column or the direction either.
        f.m_auftragTab->setCurrentIndex(1);
        f.m_auftragTab->setCurrentIndex(0);
        QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(preise().first(), QStringLiteral("20000,00 EUR"));

        // A hidden window refills when it is shown again; the orders'
        // statuses follow at once.
        f.hide();
        const int nr = auftrag(Auftragsstatus::Geplant, 100);
        emit g->auftragsverwaltung.signalDataChanged();     // its shipment planned
        QCOMPARE(g->auftragsverwaltung.auftraege.value(nr).status, int(Auftragsstatus::Geplant));
        // Five orders exist by now, but the hidden table keeps its four rows until show().
        QCOMPARE(t->rowCount(), 4);
        f.show();
        QCOMPARE(t->rowCount(), 5);
        QCOMPARE(preise().last(), QStringLiteral("1,00 EUR"));
    }

    void insuringBooksThePremiumOnce()
    {
        const int nr = auftrag(Auftragsstatus::Ungeplant, 80000);
        AuftragForm f;
        f.resize(927, 624);
        f.show();
        f.refresh();
        QTableWidget *t = f.m_laufendTable;
        // Nothing is selected yet, so there is no order to insure.
        QVERIFY(!f.m_versichernButton->isEnabled());
        t->selectRow(rowOf(t, nr));
        QVERIFY(f.m_versichernButton->isEnabled());
        f.m_versichernButton->click();
        QVERIFY(f.versicherungWindow->isVisible());
        // The tabs are locked while the dialog is open, so the player cannot pick another order
        // behind it.
        QVERIFY(!f.m_auftragTab->isEnabled());

        FrachtVersicherungForm *v = f.versicherungForm;
        QCOMPARE(v->m_table->rowCount(), 2);
        QCOMPARE(v->m_table->currentRow(), 0);
        // Sorted by name the second offer comes first; the sum follows the row's offer.
        v->m_table->sortItems(0, Qt::AscendingOrder);
        // Sorting takes the current cell along with its item, so the top row has to be chosen
        // again.
        v->m_table->setCurrentCell(0, 0);
        QCOMPARE(v->m_table->item(0, 0)->text(), QStringLiteral("Alpenländische Transportkasse"));
        QCOMPARE(v->m_table->item(0, 1)->text(), QStringLiteral("250,00 EUR"));
        QCOMPARE(v->m_summeLabel->text(), QStringLiteral("Summe: 199,50 EUR"));

        // Taken just before OK, so the checks below see only what this one click books.
        const int konto = g->geschaeftsbank.kontostand;
        const int umsaetze = g->geschaeftsbank.umsaetze.size();
        v->m_okButton->click();
        // The order keeps the offer's position in the list, 1, and neither the sorted row 0 nor
        // the insurer's key 4.
        QCOMPARE(g->auftragsverwaltung.auftraege.value(nr).versicherung, 1);
        QCOMPARE(g->geschaeftsbank.kontostand, konto - 19950);
        QCOMPARE(g->geschaeftsbank.umsaetze.size(), umsaetze + 1);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text,
                 QStringLiteral("Transportversicherung Alpenländische Transportkasse"));
        QVERIFY(!f.versicherungWindow->isVisible());
        QVERIFY(f.m_auftragTab->isEnabled());
        QCOMPARE(t->item(rowOf(t, nr), 9)->text(), QStringLiteral("Alpenländische Transportkasse"));

        // Insured: the button stays off, and pressing it anyway only explains.
        t->clearSelection();
        // Selecting the row afresh makes the form decide again about the button, now for an
        // insured order.
        t->selectRow(rowOf(t, nr));
        QVERIFY(!f.m_versichernButton->isEnabled());
        // click() does nothing on a disabled button, so the slot is called directly.
        f.onVersichernButtonClicked();
        QVERIFY(f.messageWindow->isVisible());
        QCOMPARE(f.messageBox->m_textLabel->text(), QStringLiteral("Der Auftrag ist bereits versichert!"));
        QVERIFY(!f.versicherungWindow->isVisible());
        f.messageBox->m_okButton->click();
        QVERIFY(!f.messageWindow->isVisible());
        QVERIFY(f.m_auftragTab->isEnabled());

        // A second OK (a stale dialog) books nothing more and says why.
        t->selectRow(rowOf(t, nr));
        // Called without opening the dialog: the slot itself must notice the insurance, or the
        // premium would be taken twice.
        f.onFrachtVersicherungOkayClicked();
        QCOMPARE(g->geschaeftsbank.kontostand, konto - 19950);
        QVERIFY(f.messageWindow->isVisible());
        QCOMPARE(f.messageBox->m_textLabel->text(), QStringLiteral("Der Auftrag ist bereits versichert!"));
        QVERIFY(!f.m_auftragTab->isEnabled());
    }

    // The table is refilled under the open dialog; "OK" insures the order it
    // was opened for, whatever now stands in its row.
    void dialogInsuresTheOrderItWasOpenedFor()
    {
        const int a = auftrag(Auftragsstatus::Ungeplant, 80000);
        const int b = auftrag(Auftragsstatus::Ungeplant, 80000);
        const int c = auftrag(Auftragsstatus::Ungeplant, 80000);
        AuftragForm f;
        f.show();
        f.refresh();
        QTableWidget *t = f.m_laufendTable;
        t->selectRow(rowOf(t, b));
        f.m_versichernButton->click();
        QVERIFY(f.versicherungWindow->isVisible());
        g->auftragsverwaltung.deleteAuftrag(a);
        // With a gone, c has moved up to row 1; a form that remembered the row instead of the
        // order would now insure c.
        QCOMPARE(rowOf(t, c), 1);
        f.versicherungForm->m_okButton->click();
        // The offer chosen on opening is the first one, position 0; -1 means not insured.
        QCOMPARE(g->auftragsverwaltung.auftraege.value(b).versicherung, 0);
        QCOMPARE(g->auftragsverwaltung.auftraege.value(c).versicherung, -1);
        QVERIFY(!f.messageWindow->isVisible());
    }

    void begunOrderCannotBeInsured()
    {
        const int nr = auftrag(Auftragsstatus::Ungeplant, 80000, 0);   // pick-up today 08:00, now 09:00
        AuftragForm f;
        f.show();
        f.refresh();
        f.m_laufendTable->selectRow(rowOf(f.m_laufendTable, nr));
        // The button is enabled for a begun order too; the refusal comes with the click, as a
        // message instead of the dialog.
        f.m_versichernButton->click();
        QVERIFY(f.messageWindow->isVisible());
        QVERIFY(!f.versicherungWindow->isVisible());
        QCOMPARE(f.messageBox->m_textLabel->text(), QStringLiteral("Der Auftrag hat bereits begonnen!"));
        QCOMPARE(f.messageBox->windowTitle(), QStringLiteral("Fehler"));
        QVERIFY(!f.m_auftragTab->isEnabled());
        // The title bar's close button acts like OK.
        emit f.messageWindow->closeButtonClicked();
        QVERIFY(f.m_auftragTab->isEnabled());
        QCOMPARE(g->auftragsverwaltung.auftraege.value(nr).versicherung, -1);

        // Begun while the dialog was open: OK insures nothing and says why.
        const int spaeter = auftrag(Auftragsstatus::Ungeplant, 80000, 1);
        f.m_laufendTable->selectRow(rowOf(f.m_laufendTable, spaeter));
        f.m_versichernButton->click();
        QVERIFY(f.versicherungWindow->isVisible());
        const int konto = g->geschaeftsbank.kontostand;
        // Now it is 3 March, 09:00, an hour past the pick-up time. The check on opening no longer
        // holds, so OK has to make it again.
        g->datum = g->datum.addDays(1);
        f.versicherungForm->m_okButton->click();
        QCOMPARE(g->auftragsverwaltung.auftraege.value(spaeter).versicherung, -1);
        QCOMPARE(g->geschaeftsbank.kontostand, konto);
        QVERIFY(!f.versicherungWindow->isVisible());
        QVERIFY(f.messageWindow->isVisible());
        QCOMPARE(f.messageBox->m_textLabel->text(), QStringLiteral("Der Auftrag hat bereits begonnen!"));
        QVERIFY(!f.m_auftragTab->isEnabled());
        f.messageBox->m_okButton->click();
        QVERIFY(f.m_auftragTab->isEnabled());

        // Cancel closes the dialog and enables the tabs.
        g->datum = g->datum.addDays(-1);
        // With the date back on 2 March the same order can be insured again, as the refused OK has
        // left it unchanged.
        f.m_laufendTable->selectRow(rowOf(f.m_laufendTable, spaeter));
        f.m_versichernButton->click();
        QVERIFY(f.versicherungWindow->isVisible());
        f.versicherungForm->m_cancelButton->click();
        QVERIFY(!f.versicherungWindow->isVisible());
        QVERIFY(f.m_auftragTab->isEnabled());

        // Sold on the freight exchange while the dialog was open.
        f.m_laufendTable->selectRow(rowOf(f.m_laufendTable, spaeter));
        f.m_versichernButton->click();
        // The dialog is still open for an order that no longer exists; OK has to find that out
        // before it books a premium.
        g->auftragsverwaltung.deleteAuftrag(spaeter);
        f.versicherungForm->m_okButton->click();
        QCOMPARE(g->geschaeftsbank.kontostand, konto);
        QCOMPARE(f.messageBox->m_textLabel->text(), QStringLiteral("Der Auftrag ist nicht mehr vorhanden!"));
        QVERIFY(f.messageWindow->isVisible());
    }
};

VELKOR_TEST_MAIN(TestAuftragForm)
#include "tst_auftragform.moc"
