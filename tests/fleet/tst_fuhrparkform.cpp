// The fleet window on a fleet of several road trains: the tables' texts,
// colours and sorting, the button rules, and what every dialog does to the
// fleet, the accounts and the fixed costs.

#include "flottefixture.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "dispatch/yesnomessagebox.h"
#include "fleet/fuhrparkform.h"
#include "fleet/lkwversicherungform.h"
#include "fleet/lkwzuweisenform.h"
#include "office/desktopwindow.h"
#include "office/titlebar.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include "orders/simplemessagebox.h"

// The tests drive the real window: they select rows, click buttons and answer the message boxes
// through the form's members, then compare the tables with the data in the game. A question opens
// in a window of its own and locks the tab widget until it is answered. As accepted actions fill
// the tables again, rows are looked up anew by number plate or id after each one instead of being
// remembered.
class TestFuhrparkForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;
    // Declared after g, so it would also be destroyed before it if cleanup() did not run. The form
    // shows the game's data and should not outlive it.
    std::unique_ptr<FuhrparkForm> form;
    Flotte t;

    // Finds the first row with exactly this text and skips empty cells; -1 means that there is
    // none. The result holds only until the table is sorted or filled again.
    static int rowOf(const QTableWidget *table, const QString &text, int col = 0)
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, col) && table->item(r, col)->text() == text)
                return r;
        return -1;
    }
    // A missing item gives "<null>", so a cell that was never filled differs from one that was
    // filled with an empty text.
    static QString cell(const QTableWidget *table, int row, int col)
    {
        return table->item(row, col) ? table->item(row, col)->text() : QStringLiteral("<null>");
    }
    // The cell must have an item. An item without a colour of its own reports black here, the
    // colour of a default brush, so uncoloured cells are tested for not being red.
    static QColor colour(const QTableWidget *table, int row, int col)
    {
        return table->item(row, col)->foreground().color();
    }
    QStringList column(const QTableWidget *table, int col) const
    {
        QStringList l;
        for (int r = 0; r < table->rowCount(); ++r)
            l << cell(table, r, col);
        return l;
    }
    // QVERIFY2 returns only from this helper. A row that is not found marks the test as failed,
    // but the test goes on with the old selection, so the first failure reported is the one to
    // look at.
    void select(QTableWidget *table, const QString &text, int col = 0)
    {
        const int row = rowOf(table, text, col);
        QVERIFY2(row >= 0, qPrintable(text));
        table->selectRow(row);
    }

    // Selects by the id stored in the first column. It is meant for the tables of employees, where
    // two people can show the same name and a search by text could pick the wrong one.
    void selectId(QTableWidget *table, int id)
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->data(Qt::UserRole).toInt() == id)
                return table->selectRow(r);
        QFAIL("no such row");
    }

private slots:
    // The balance of 100000 EUR is high enough for every charge in these tests, so a refusal comes
    // from the rule being tested and not from lack of money. The window is built last, over the
    // finished fleet.
    void init()
    {
        fillGameStore();
        g = fleetGame();
        t = fillFlotte(*g);
        g->geschaeftsbank.kontostand = 10000000;
        form = std::make_unique<FuhrparkForm>();
        form->resize(814, 576);
        form->show();
        form->refresh();
    }
    // Takes everything down in the reverse order of init(): the window first, as it works on the
    // game, then the game, then the static instance and the database.
    void cleanup()
    {
        form.reset();
        g.reset();
        Game::setInstance(nullptr);
        Datenbank::clear();
    }

    // Clears the maps directly instead of removing vehicle by vehicle, and refreshes once. Filling
    // must cope with no rows at all, and no button may stay enabled without a selection.
    void emptyFleetLeavesEveryTableEmpty()
    {
        g->fuhrpark.lkws.clear();
        g->fuhrpark.gespanne.clear();
        g->personal.mitarbeiter.clear();
        form->refresh();
        // The search goes through all levels and so finds the table inside the insurance dialog
        // too. That one lists offers, which do not depend on the fleet, and is left out.
        for (QTableWidget *table : form->findChildren<QTableWidget *>())
            if (table != form->versicherungForm->m_table)
                QCOMPARE(table->rowCount(), 0);
        for (QPushButton *b : {form->m_gliederzugZuordnenButton, form->m_sattelzugZuordnenButton,
                               form->m_fahrerZuordnenButton, form->m_disponentZuordnenButton, form->m_wartungButton,
                               form->m_versicherungButton, form->m_filialeZuweisenButton})
            QVERIFY(!b->isEnabled());
    }

    // Below the table the overview holds its four group boxes and nothing else.
    void overviewTabHoldsTheTableAndFourGroupBoxes()
    {
        QWidget *tab = form->m_uebersichtTab;
        QCOMPARE(tab->findChildren<QTableWidget *>().size(), 1);
        QCOMPARE(tab->findChildren<QGroupBox *>().size(), 4);
        // findChildren() also looks inside the group boxes, so a label placed in one of them would
        // fail here as well.
        QVERIFY(tab->findChildren<QLabel *>().isEmpty());
    }

    void overviewShowsAssignmentsCrewAndCondition()
    {
        QTableWidget *tb = form->m_fuhrparkTable;
        QCOMPARE(tb->rowCount(), 10);
        const int tour = rowOf(tb, QStringLiteral("KS-JA 0001"));
        // The first column carries the vehicle's id next to the visible number plate. The id leads
        // back to the vehicle whatever the row's position after sorting.
        QCOMPARE(tb->item(tour, 0)->data(Qt::UserRole).toInt(), t.szTourLkw);
        QVERIFY(!tb->item(tour, 0)->icon().isNull());
        QCOMPARE(cell(tb, tour, 1), QStringLiteral("Sattelzugmaschine"));
        // Tractor and trailer name each other in this column: 0001 shows 0002 here, and the
        // trailer's row below shows 0001.
        QCOMPARE(cell(tb, tour, 2), QStringLiteral("KS-JA 0002"));
        QCOMPARE(cell(tb, tour, 3), QStringLiteral("Otto Zeisig"));
        // This road train has no dispatcher, and the column then shows this name instead of
        // staying empty. The same name gives way to the dispatcher's in the test of the
        // dispatchers.
        QCOMPARE(cell(tb, tour, 4), QStringLiteral("Jörg Amsel"));
        QCOMPARE(cell(tb, tour, 5), QStringLiteral("Kassel"));
        QCOMPARE(cell(tb, tour, 15), QStringLiteral("Vollkasko, Treuhafen"));
        QCOMPARE(cell(tb, tour, 14), QStringLiteral("nein"));
        QCOMPARE(cell(tb, tour, 10), QStringLiteral("01.2026"));
        QCOMPARE(cell(tb, tour, 11), QStringLiteral("01.12.2026"));
        QCOMPARE(cell(tb, tour, 16), QStringLiteral("300 kW"));
        QCOMPARE(cell(tb, tour, 17), QStringLiteral("30 Liter"));
        QCOMPARE(cell(tb, tour, 19), QStringLiteral("10000 km"));
        QCOMPARE(cell(tb, tour, 20), QStringLiteral("sehr gut"));
        QCOMPARE(colour(tb, tour, 20), QColor(Qt::green));
        QCOMPARE(tb->item(tour, 5)->textAlignment(), int(Qt::AlignCenter));

        const int trailer = rowOf(tb, QStringLiteral("KS-JA 0002"));
        QCOMPARE(cell(tb, trailer, 2), QStringLiteral("KS-JA 0001"));
        // Driver and dispatcher belong to the road train and are shown in the tractor's row only.
        // The trailer's cells are empty and not "nicht zugewiesen", which would look like
        // something left to do.
        QCOMPARE(cell(tb, trailer, 3), QString());
        QCOMPARE(cell(tb, trailer, 4), QString());
        QCOMPARE(cell(tb, trailer, 7), QStringLiteral("ja"));
        QCOMPARE(cell(tb, trailer, 15), QStringLiteral("nicht versichert"));
        QCOMPARE(colour(tb, trailer, 15), QColor(Qt::red));

        const int leer = rowOf(tb, QStringLiteral("KS-JA 0003"));
        QCOMPARE(cell(tb, leer, 2), QStringLiteral("nicht zugewiesen"));
        QCOMPARE(colour(tb, leer, 2), QColor(Qt::red));
        const int frei = rowOf(tb, QStringLiteral("KS-JA 0004"));
        QCOMPARE(cell(tb, frei, 2), QStringLiteral("nicht zugewiesen"));
        const int verteiler = rowOf(tb, QStringLiteral("KS-JA 0010"));
        // The distribution vehicle takes no trailer, so the cell is empty. For a tractor without
        // one the same column says "nicht zugewiesen" in red.
        QCOMPARE(cell(tb, verteiler, 2), QString());
        QCOMPARE(cell(tb, verteiler, 20), QStringLiteral("sehr schlecht"));
        QCOMPARE(colour(tb, verteiler, 20), QColor(Qt::red));

        const int gz = rowOf(tb, QStringLiteral("KS-JA 0006"));
        QCOMPARE(cell(tb, gz, 4), QStringLiteral("Anna Zeisig"));
        QCOMPARE(cell(tb, gz, 14), QStringLiteral("ja"));
        QCOMPARE(cell(tb, gz, 8), QStringLiteral("ja"));
        const int due = rowOf(tb, QStringLiteral("KS-JA 0008"));
        QCOMPARE(cell(tb, due, 3), QStringLiteral("nicht zugewiesen"));
        QCOMPARE(colour(tb, due, 3), QColor(Qt::red));
        // The HU of this vehicle is due, which turns the date red. The vehicle on tour has its HU
        // of 01.12.2026 still in force and serves as the counter-check.
        QCOMPARE(colour(tb, due, 11), QColor(Qt::red));
        QVERIFY(colour(tb, tour, 11) != QColor(Qt::red));
    }

    // Every cell is a text item, so a header click sorts by the text as
    // shown: "100000 km" before "9000 km", dates by their day first.
    void tablesSortByText()
    {
        Fuhrpark &f = g->fuhrpark;
        // The three readings differ in length on purpose. As text "10000 km" comes first, since
        // the space sorts before a digit, then "100000 km", and "9000 km" last, because 9 is
        // greater than 1.
        f.lkws[t.szTourLkw].kilometerstand = 9000;
        f.lkws[t.szLeerLkw].kilometerstand = 100000;
        f.lkws[t.gzLeerLkw].kilometerstand = 10000;
        f.lkws[t.szTourLkw].huDatum = QDate(2026, 11, 20);
        f.lkws[t.szLeerLkw].huDatum = QDate(2027, 1, 5);
        QTableWidget *tb = form->m_fuhrparkTable;
        // The order is chosen first and the table filled afterwards, so the test also shows that
        // filling keeps the sorted column and puts the new rows in order.
        tb->sortByColumn(19, Qt::AscendingOrder);
        form->updateFuhrparkTable();
        const QStringList km = column(tb, 19);
        QStringList sorted = km;
        // Builds the expected order with the plain comparison of QString, so the table is measured
        // against text order and not against a list written by hand.
        std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a < b; });
        QCOMPARE(km, sorted);
        QVERIFY(km.indexOf(cell(tb, rowOf(tb, f.lkws[t.szLeerLkw].kennzeichen), 19))
                < km.indexOf(cell(tb, rowOf(tb, f.lkws[t.szTourLkw].kennzeichen), 19)));
        QCOMPARE(tb->horizontalHeader()->sortIndicatorSection(), 19);

        tb->sortByColumn(11, Qt::AscendingOrder);
        const QStringList hu = column(tb, 11);
        // 5 January 2027 is the later day but its text begins with "05" and so stands before
        // "20.11.2026".
        QVERIFY(hu.indexOf(QStringLiteral("05.01.2027")) < hu.indexOf(QStringLiteral("20.11.2026")));

        // Pallet places in the trailer table: "20" before "4".
        f.lkws[t.aufliegerFrei].stellplaetze = 4;
        form->updateSattelzugAnhaengerTable();
        form->m_sattelzugAnhaengerTable->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(column(form->m_sattelzugAnhaengerTable, 2), (QStringList{"20", "4"}));
    }

    // The vehicle is insured and has no contract, so for each pair the button that still makes
    // sense is enabled. Maintenance also needs a ticked measure.
    void overviewButtonsFollowTheSelection()
    {
        QTableWidget *tb = form->m_fuhrparkTable;
        select(tb, QStringLiteral("KS-JA 0001"));
        QVERIFY(!form->m_versicherungButton->isEnabled());
        QVERIFY(form->m_versicherungKuendigenButton->isEnabled());
        QVERIFY(form->m_vertragButton->isEnabled());
        QVERIFY(!form->m_vertragKuendigenButton->isEnabled());
        QVERIFY(form->m_filialeZuweisenButton->isEnabled());
        QVERIFY(!form->m_wartungButton->isEnabled());
        form->m_huCheckBox->setChecked(true);
        QVERIFY(form->m_wartungButton->isEnabled());
        // Adds the second row to the selection, where selectRow() would replace the first. With
        // two rows every action for a single vehicle goes off and only maintenance stays.
        tb->selectionModel()->select(tb->model()->index(rowOf(tb, QStringLiteral("KS-JA 0008")), 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(form->m_wartungButton->isEnabled());
        QVERIFY(!form->m_versicherungButton->isEnabled());
        QVERIFY(!form->m_versicherungKuendigenButton->isEnabled());
        QVERIFY(!form->m_vertragButton->isEnabled());
        QVERIFY(!form->m_filialeZuweisenButton->isEnabled());
    }

    // Covers the whole path: select, tick, question, charge, refilled table. Both HU and AU are
    // ticked but only the HU is due, so the question names 92,00 EUR and exactly 9200 cents are
    // booked.
    void maintenanceAsksChargesAndRecords()
    {
        QTableWidget *tb = form->m_fuhrparkTable;
        select(tb, QStringLiteral("KS-JA 0008"));
        form->m_huCheckBox->setChecked(true);
        form->m_auCheckBox->setChecked(true);
        form->m_wartungButton->click();
        QVERIFY(form->wartungConfirmWindow->isVisible());
        // While the question is open the tabs are locked, so the selection it refers to cannot be
        // changed behind it.
        QVERIFY(!form->m_tabWidget->isEnabled());
        QVERIFY(form->wartungConfirmBox->m_textLabel->text().contains(QStringLiteral("insgesamt 92,00 EUR.")));
        // Read after the question has opened, so the difference shows what the OK button books.
        const int vorher = g->geschaeftsbank.kontostand;
        form->wartungConfirmBox->m_okButton->click();
        QVERIFY(form->wartungConfirmWindow->isHidden());
        QVERIFY(form->m_tabWidget->isEnabled());
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 9200);
        QCOMPARE(g->rechnungswesen.variableKosten.last().text, QStringLiteral("Fuhrpark Wartung"));
        QCOMPARE(g->fuhrpark.lkws[t.gzLeerLkw].huDatum, g->datum);
        QVERIFY(colour(tb, rowOf(tb, QStringLiteral("KS-JA 0008")), 11) != QColor(Qt::red));

        // Nothing due now: a warning and no charge.
        select(tb, QStringLiteral("KS-JA 0008"));
        // The measures must still be ticked from the first round, since click() does nothing on a
        // disabled button and the warning would not appear.
        form->m_wartungButton->click();
        QVERIFY(form->wartungWarnungWindow->isVisible());
        QCOMPARE(form->wartungWarnungBox->m_textLabel->text(),
                 QStringLiteral("Für die ausgewählten Fahrzeuge ist keine Wartung erforderlich."));
        form->wartungWarnungBox->m_okButton->click();
        QVERIFY(form->m_tabWidget->isEnabled());
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 9200);
    }

    // The vehicle is removed between the question and its OK. The answer must be checked against
    // the fleet as it is now, so it ends in the message of the manager, without a charge and with
    // a refilled table.
    void maintenanceOfAVehicleSoldMeanwhileIsRefused()
    {
        select(form->m_fuhrparkTable, QStringLiteral("KS-JA 0008"));
        form->m_huCheckBox->setChecked(true);
        form->m_wartungButton->click();
        QVERIFY(form->wartungConfirmWindow->isVisible());
        g->fuhrpark.removeLkw(t.gzLeerLkw);
        const int vorher = g->geschaeftsbank.kontostand;
        form->wartungConfirmBox->m_okButton->click();
        QCOMPARE(g->geschaeftsbank.kontostand, vorher);
        QVERIFY(form->gespannFehlerWindow->isVisible());
        QCOMPARE(form->gespannFehlerBox->m_textLabel->text(),
                 QStringLiteral("Das ausgewählte Fahrzeug ist nicht mehr im Fuhrpark."));
        // The refused action fills the table too, so the row of the sold vehicle disappears and
        // cannot be chosen again.
        QCOMPARE(rowOf(form->m_fuhrparkTable, QStringLiteral("KS-JA 0008")), -1);
        form->gespannFehlerBox->m_okButton->click();
        QVERIFY(form->m_tabWidget->isEnabled());
    }

    // Follows one vehicle from no insurance through partial cover to notice. The price of 70,00
    // EUR in the offer is the 7000 cents that are stored, debited and added to the fixed costs of
    // 12000.
    void insuranceDialogInsuresAndCancels()
    {
        select(form->m_fuhrparkTable, QStringLiteral("KS-JA 0008"));
        form->m_versicherungButton->click();
        QVERIFY(form->versicherungWindow->isVisible());
        LkwVersicherungForm *v = form->versicherungForm;
        QCOMPARE(v->m_table->rowCount(), 1);
        QCOMPARE(v->m_table->item(0, 0)->text(), QStringLiteral("Treuhafen"));
        QCOMPARE(v->m_table->item(0, 4)->text(), QStringLiteral("70,00 EUR"));
        QVERIFY(v->m_okButton->isEnabled());
        // The cover is taken from the radio button at the moment of OK, so it has to be chosen
        // before m_okButton is clicked.
        v->m_teilkaskoRadio->click();
        const int vorher = g->geschaeftsbank.kontostand;
        v->m_okButton->click();
        QVERIFY(form->versicherungWindow->isHidden());
        // A reference to the vehicle in the fleet, taken after the dialog has booked. The cover of
        // 0 is shown as "Teilkasko" in the table.
        const Lkw &l = g->fuhrpark.lkws[t.gzLeerLkw];
        QCOMPARE(l.deckung, 0);
        QCOMPARE(l.beitrag, 7000);
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 7000);
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwVersicherungen], 19000);
        QTableWidget *tb = form->m_fuhrparkTable;
        QCOMPARE(cell(tb, rowOf(tb, QStringLiteral("KS-JA 0008")), 15), QStringLiteral("Teilkasko, Treuhafen"));

        select(tb, QStringLiteral("KS-JA 0008"));
        QVERIFY(form->m_versicherungKuendigenButton->isEnabled());
        form->m_versicherungKuendigenButton->click();
        // The game stands in March 2027, so the notice of three months ends on the first of June.
        // The question and the table later name the same day.
        QCOMPARE(form->versicherungKuendigenBox->m_textLabel->text(),
                 QStringLiteral("Möchten Sie die Versicherung wirklich kündigen?\nDer Versicherungsschutz endet am 01.06.2027."));
        form->versicherungKuendigenBox->m_okButton->click();
        QCOMPARE(g->fuhrpark.lkws[t.gzLeerLkw].versicherungRestmonate, 3);
        const int row = rowOf(tb, QStringLiteral("KS-JA 0008"));
        QCOMPARE(cell(tb, row, 15), QStringLiteral("Teilkasko, gekündigt zum 01.06.2027"));
        QCOMPARE(colour(tb, row, 15), QColor(Qt::darkGray));
        select(tb, QStringLiteral("KS-JA 0008"));
        // During the notice neither button is enabled: the vehicle is still insured, and a second
        // notice would be refused.
        QVERIFY(!form->m_versicherungButton->isEnabled());
        QVERIFY(!form->m_versicherungKuendigenButton->isEnabled());
    }

    // Two ways in which OK must not insure: without an offer the button stays off, and with a
    // vehicle that has left the fleet the click ends in the error message.
    void insuranceOkNeedsAnOfferAndTheVehicle()
    {
        g->versicherungen.fahrzeugversicherungen.clear();
        select(form->m_fuhrparkTable, QStringLiteral("KS-JA 0008"));
        form->m_versicherungButton->click();
        LkwVersicherungForm *v = form->versicherungForm;
        QCOMPARE(v->m_table->rowCount(), 0);
        QVERIFY(!v->m_okButton->isEnabled());
        // Choosing the cover must not enable OK by itself, as there is still no offer to conclude.
        v->m_vollkaskoRadio->click();
        QVERIFY(!v->m_okButton->isEnabled());
        v->m_cancelButton->click();
        QVERIFY(form->m_tabWidget->isEnabled());

        // The dialog is used a second time with an offer added in between, so it has to read the
        // list again on opening instead of keeping the empty table.
        g->versicherungen.fahrzeugversicherungen.append(Fahrzeugversicherung{1, 50000, 12000, 30000, 7000});
        select(form->m_fuhrparkTable, QStringLiteral("KS-JA 0004"));
        form->m_versicherungButton->click();
        g->fuhrpark.removeLkw(t.aufliegerFrei);
        const int vorher = g->geschaeftsbank.kontostand;
        v->m_okButton->click();
        QCOMPARE(g->geschaeftsbank.kontostand, vorher);
        QVERIFY(form->gespannFehlerWindow->isVisible());
        // The dialog has closed, but the error message has taken its place, so the tabs must stay
        // locked until that is answered too.
        QVERIFY(!form->m_tabWidget->isEnabled());
    }

    // Goes through both questions, each with a no and a yes. Cancelling leaves the vehicle without
    // a contract, and the row is selected again before each new click.
    void contractDialogsConcludeAndCancel()
    {
        QTableWidget *tb = form->m_fuhrparkTable;
        select(tb, QStringLiteral("KS-JA 0003"));
        form->m_vertragButton->click();
        QVERIFY(form->vertragAbschliessenWindow->isVisible());
        QVERIFY(form->vertragAbschliessenBox->m_textLabel->text().startsWith(
            QStringLiteral("Die monatlichen Kosten für einen Wartungsvertrag betragen 330,00 EUR.")));
        form->vertragAbschliessenBox->m_cancelButton->click();
        QVERIFY(!g->fuhrpark.lkws[t.szLeerLkw].wartungsvertrag);
        select(tb, QStringLiteral("KS-JA 0003"));
        form->m_vertragButton->click();
        const int vorher = g->geschaeftsbank.kontostand;
        form->vertragAbschliessenBox->m_okButton->click();
        QVERIFY(g->fuhrpark.lkws[t.szLeerLkw].wartungsvertrag);
        QCOMPARE(g->geschaeftsbank.kontostand, vorher - 33000);
        // 33000 for the contract the fleet already has plus 33000 for this one. The bank is
        // debited with the new one alone.
        QCOMPARE(g->rechnungswesen.fixkosten[Fixkostenart::LkwWartungskosten], 66000);
        QCOMPARE(cell(tb, rowOf(tb, QStringLiteral("KS-JA 0003")), 14), QStringLiteral("ja"));

        select(tb, QStringLiteral("KS-JA 0003"));
        form->m_vertragKuendigenButton->click();
        QCOMPARE(form->vertragKuendigenBox->m_textLabel->text(),
                 QStringLiteral("Möchten Sie den Wartungsvertrag wirklich kündigen?\nDer Vertrag endet am 01.06.2027."));
        // The window's close button answers no.
        form->vertragKuendigenWindow->titlebar()->closeButton()->click();
        // -1 still means no notice. Closing the window by its title bar must act like cancel and
        // also unlock the tabs, or the player would be stuck.
        QCOMPARE(g->fuhrpark.lkws[t.szLeerLkw].wartungRestmonate, -1);
        QVERIFY(form->m_tabWidget->isEnabled());
        select(tb, QStringLiteral("KS-JA 0003"));
        form->m_vertragKuendigenButton->click();
        form->vertragKuendigenBox->m_okButton->click();
        QCOMPARE(g->fuhrpark.lkws[t.szLeerLkw].wartungRestmonate, 3);
        QCOMPARE(cell(tb, rowOf(tb, QStringLiteral("KS-JA 0003")), 14), QStringLiteral("gekündigt zum 01.06.2027"));
    }

    // The branch is chosen for the trailer 0007, yet the tractor 0006 moves with it. The new
    // branch counts 2 vehicles, and the tractor's row shows the new town.
    void branchDialogMovesTheRoadTrain()
    {
        Filiale neu;
        neu.id = 77;
        neu.stadt = 102;
        g->filialen.filialen.insert(neu.id, neu);
        select(form->m_fuhrparkTable, QStringLiteral("KS-JA 0007"));
        form->m_filialeZuweisenButton->click();
        LkwZuweisenForm *z = form->zuweisenForm;
        QVERIFY(form->zuweisenWindow->isVisible());
        QCOMPARE(z->m_zuweisenComboBox->count(), g->filialen.filialen.size());
        // The dialog starts with the first branch of the map, which is the one with the lowest id.
        // OK without a choice would take that branch.
        QCOMPARE(z->filialeId, g->filialen.filialen.firstKey());
        // Looks the entry up by the id kept as its data, so the test does not depend on the order
        // or the texts of the box.
        z->m_zuweisenComboBox->setCurrentIndex(z->m_zuweisenComboBox->findData(77));
        QCOMPARE(z->filialeId, 77);
        z->m_okButton->click();
        QCOMPARE(g->fuhrpark.lkws[t.gzVollLkw].filialeId, 77);
        QCOMPARE(g->fuhrpark.lkws[t.anhaengerVoll].filialeId, 77);
        QCOMPARE(g->filialen.filialen[77].fahrzeuge, 2);
        QTableWidget *tb = form->m_fuhrparkTable;
        QCOMPARE(cell(tb, rowOf(tb, QStringLiteral("KS-JA 0006")), 5), QStringLiteral("Gießen"));
    }

    // Walks through the tab for semitrailers: attach, refused release on tour, release. The tables
    // on both sides have to follow, since a trailer that is attached leaves the list of free ones
    // and comes back when released.
    void semitrailersAreAttachedAndDetached()
    {
        form->m_tabWidget->setCurrentIndex(2);
        QTableWidget *zuege = form->m_sattelzugTable;
        QTableWidget *anh = form->m_sattelzugAnhaengerTable;
        QCOMPARE(zuege->rowCount(), 2);
        QCOMPARE(column(anh, 0), (QStringList{"KS-JA 0004", "KS-JA 0005"}));
        const int leer = rowOf(zuege, QStringLiteral("KS-JA 0003"));
        QCOMPARE(cell(zuege, leer, 1), QStringLiteral("nicht zugeordnet"));
        QCOMPARE(colour(zuege, leer, 1), QColor(Qt::red));
        const int tour = rowOf(zuege, QStringLiteral("KS-JA 0001"));
        QCOMPARE(cell(zuege, tour, 2), QStringLiteral("34"));
        QCOMPARE(cell(zuege, tour, 3), QStringLiteral("34"));
        // A tractor without a semitrailer is not offered on the drivers' tab. It appears there
        // after the trailer has been attached, as checked further down.
        QCOMPARE(rowOf(form->m_fahrzeugeTable, QStringLiteral("KS-JA 0003"), 1), -1);

        select(zuege, QStringLiteral("KS-JA 0003"));
        // One selected side is not enough: attaching needs a road train and a trailer, and there
        // is no trailer yet that could be released.
        QVERIFY(!form->m_sattelzugZuordnenButton->isEnabled());
        QVERIFY(!form->m_sattelzugAufloesenButton->isEnabled());
        select(anh, QStringLiteral("KS-JA 0005"));
        QVERIFY(form->m_sattelzugZuordnenButton->isEnabled());
        form->m_sattelzugZuordnenButton->click();
        QCOMPARE(g->fuhrpark.gespanne[t.szLeer].anhaengerId, t.schwerlastFrei);
        // After the refill the current row must still be the same road train. It now names the
        // trailer and shows its equipment, and the buttons have changed places.
        QCOMPARE(cell(zuege, zuege->currentRow(), 1), QStringLiteral("KS-JA 0005"));
        QCOMPARE(cell(zuege, zuege->currentRow(), 5), QStringLiteral("ja"));
        QCOMPARE(anh->rowCount(), 1);
        QVERIFY(form->m_sattelzugAufloesenButton->isEnabled());
        QVERIFY(!form->m_sattelzugZuordnenButton->isEnabled());
        form->m_tabWidget->setCurrentIndex(3);
        QVERIFY(rowOf(form->m_fahrzeugeTable, QStringLiteral("KS-JA 0003"), 1) >= 0);
        form->m_tabWidget->setCurrentIndex(2);

        // On tour: refused by the window, nothing changes.
        select(zuege, QStringLiteral("KS-JA 0001"));
        form->m_sattelzugAufloesenButton->click();
        QVERIFY(form->gespannFehlerWindow->isVisible());
        // The window refuses this itself, and the trailer must still be attached once the message
        // is closed.
        QCOMPARE(form->gespannFehlerBox->m_textLabel->text(), QStringLiteral("Das ausgewählte Gespann ist gerade unterwegs."));
        QVERIFY(!form->m_tabWidget->isEnabled());
        // Refreshing (the computer opened again) frees the tabs and leaves the message.
        form->refresh();
        // A refresh unlocks the tabs although the message is still open. Closing the message
        // afterwards has to work from this state too and leave the tabs enabled.
        QVERIFY(form->m_tabWidget->isEnabled());
        QVERIFY(form->gespannFehlerWindow->isVisible());
        form->m_tabWidget->setCurrentIndex(2);
        select(zuege, QStringLiteral("KS-JA 0001"));
        form->gespannFehlerWindow->titlebar()->closeButton()->click();
        QVERIFY(form->m_tabWidget->isEnabled());
        QCOMPARE(g->fuhrpark.gespanne[t.szTour].anhaengerId, t.aufliegerTour);

        select(zuege, QStringLiteral("KS-JA 0003"));
        form->m_sattelzugAufloesenButton->click();
        // Released without a question, because this road train is not on tour. The list of free
        // trailers is back at 2.
        QCOMPARE(g->fuhrpark.gespanne[t.szLeer].anhaengerId, -1);
        QCOMPARE(anh->rowCount(), 2);
    }

    // First the values that a road train takes from both vehicles, then the two cases in which the
    // window's answer comes from elsewhere: a dispatcher who blocks the release and a road train
    // that has gone since the tables were filled.
    void drawbarTabsAndStaleRows()
    {
        form->m_tabWidget->setCurrentIndex(1);
        QTableWidget *zuege = form->m_gliederzugTable;
        QTableWidget *anh = form->m_gliederzugAnhaengerTable;
        QCOMPARE(column(zuege, 0).size(), 2);
        // The distribution vehicle has a road train of its own but takes no trailer, so it must
        // not be offered on this tab.
        QCOMPARE(rowOf(zuege, QStringLiteral("KS-JA 0010")), -1);
        const int voll = rowOf(zuege, QStringLiteral("KS-JA 0006"));
        // Crane of the trailer, places of both, cooled places of the tractor only.
        QCOMPARE(cell(zuege, voll, 2), QStringLiteral("36"));
        QCOMPARE(cell(zuege, voll, 3), QStringLiteral("18"));
        QCOMPARE(cell(zuege, voll, 4), QStringLiteral("nein"));
        QCOMPARE(cell(zuege, voll, 5), QStringLiteral("ja"));
        // A dispatcher keeps the trailer on.
        select(zuege, QStringLiteral("KS-JA 0006"));
        form->m_gliederzugAufloesenButton->click();
        QVERIFY(form->gespannDisponentWindow->isVisible());
        QCOMPARE(form->gespannDisponentBox->m_textLabel->text(),
                 QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen."));
        form->gespannDisponentBox->m_okButton->click();
        QCOMPARE(g->fuhrpark.gespanne[t.gzVoll].anhaengerId, t.anhaengerVoll);

        // The road train was dissolved after the last fill.
        select(zuege, QStringLiteral("KS-JA 0008"));
        select(anh, QStringLiteral("KS-JA 0009"));
        // Both rows exist in the tables and the button is enabled. From here on the window's view
        // is out of date, and only the check in the manager can notice it.
        QVERIFY(form->m_gliederzugZuordnenButton->isEnabled());
        g->fuhrpark.removeGespann(t.gzLeer);
        form->m_gliederzugZuordnenButton->click();
        QVERIFY(form->gespannFehlerWindow->isVisible());
        QCOMPARE(form->gespannFehlerBox->m_textLabel->text(),
                 QStringLiteral("Das ausgewählte Gespann ist nicht mehr im Fuhrpark."));
        QCOMPARE(g->fuhrpark.lkws[t.anhaengerFrei].gespannId, -1);
        // The error also refills the tab, so the row that caused it is gone.
        QCOMPARE(rowOf(zuege, QStringLiteral("KS-JA 0008")), -1);
    }

    // Assigning a driver has two steps: choosing one compares qualification and equipment and may
    // warn, and the button then assigns. The warning is advice given on selection, before anything
    // has changed.
    void driversAreAssignedWithTheQualificationWarning()
    {
        // The road train used below has fork-lift and crane, mask 3. This driver has 1, so the
        // crane bit is not covered and the warning must appear.
        flotteMitarbeiter(*g, 903, 0, 11, 1);  // a second Otto, fork-lift only
        form->m_tabWidget->setCurrentIndex(3);
        QTableWidget *zuege = form->m_fahrzeugeTable;
        QTableWidget *fahrer = form->m_fahrerTable;
        // Active drivers without a road train; the assigned one is not offered.
        QList<int> frei;
        for (int r = 0; r < fahrer->rowCount(); ++r)
            frei << fahrer->item(r, 0)->data(Qt::UserRole).toInt();
        QVERIFY(frei.contains(t.fahrerAnna) && frei.contains(903) && !frei.contains(t.fahrerOtto));
        const int gz = rowOf(zuege, QStringLiteral("KS-JA 0006"), 1);
        QCOMPARE(cell(zuege, gz, 0), QStringLiteral("Gliederzug"));
        QCOMPARE(cell(zuege, gz, 3), QStringLiteral("nicht zugewiesen"));
        QCOMPARE(colour(zuege, gz, 3), QColor(Qt::red));
        QCOMPARE(cell(zuege, gz, 6), QStringLiteral("Gabelstapler, Kran"));
        QCOMPARE(cell(zuege, gz, 5), QStringLiteral("18"));
        QCOMPARE(cell(zuege, rowOf(zuege, QStringLiteral("KS-JA 0010"), 1), 0), QStringLiteral("Verteilerfahrzeug"));

        select(zuege, QStringLiteral("KS-JA 0006"), 1);
        QVERIFY(!form->m_fahrerZuordnenButton->isEnabled());
        selectId(fahrer, 903);
        // The warning comes from the selection alone; no button has been clicked yet.
        QVERIFY(form->fahrerWarnungWindow->isVisible());
        QCOMPARE(form->fahrerWarnungBox->m_textLabel->text(),
                 QStringLiteral("Dem ausgewählten Fahrer fehlen entsprechende Qualifikationen."));
        form->fahrerWarnungBox->m_okButton->click();
        selectId(fahrer, t.fahrerAnna);
        // The qualified driver must not raise a new warning after the first one has been
        // confirmed.
        QVERIFY(form->fahrerWarnungWindow->isHidden());
        QVERIFY(form->m_fahrerZuordnenButton->isEnabled());
        form->m_fahrerZuordnenButton->click();
        QCOMPARE(g->fuhrpark.gespanne[t.gzVoll].fahrerId, t.fahrerAnna);
        // The assigned driver leaves the list, so it is one row shorter than the list read at the
        // start.
        QCOMPARE(fahrer->rowCount(), frei.size() - 1);
        QCOMPARE(cell(zuege, rowOf(zuege, QStringLiteral("KS-JA 0006"), 1), 3), QStringLiteral("Anna Zeisig"));

        // The train on tour keeps its driver.
        select(zuege, QStringLiteral("KS-JA 0001"), 1);
        // The button is enabled although the train is on tour. The refusal comes only on the
        // click, through the signal of the manager, and the driver stays.
        QVERIFY(form->m_fahrerAufloesenButton->isEnabled());
        form->m_fahrerAufloesenButton->click();
        QVERIFY(form->fahrerFehlerWindow->isVisible());
        QCOMPARE(form->fahrerFehlerBox->m_textLabel->text(), QStringLiteral("Der ausgewählte Fahrer ist gerade unterwegs."));
        QCOMPARE(g->fuhrpark.gespanne[t.szTour].fahrerId, t.fahrerOtto);
    }

    // Three cases in a row: a free road train accepts the dispatcher, one with planned tours
    // refuses, and the first is released again. Each message is confirmed before the next step,
    // because it locks the tabs.
    void dispatchersAreAssignedAndReleased()
    {
        form->m_tabWidget->setCurrentIndex(4);
        QTableWidget *zuege = form->m_gespannTable;
        QTableWidget *disp = form->m_disponentenTable;
        selectId(disp, t.disponent);
        const int d = disp->currentRow();
        QCOMPARE(cell(disp, d, 2), QStringLiteral("ja"));
        QCOMPARE(cell(disp, d, 3), QStringLiteral("nein"));
        QCOMPARE(cell(disp, d, 4), QStringLiteral("ja"));
        // The first selection served to read the dispatcher's row. It has to go, or the button
        // would already be enabled when the road train is selected.
        disp->clearSelection();
        QCOMPARE(cell(zuege, rowOf(zuege, QStringLiteral("KS-JA 0008"), 1), 3), QStringLiteral("Jörg Amsel"));
        select(zuege, QStringLiteral("KS-JA 0008"), 1);
        QVERIFY(!form->m_disponentZuordnenButton->isEnabled());
        selectId(disp, t.disponent);
        QVERIFY(form->m_disponentZuordnenButton->isEnabled());
        form->m_disponentZuordnenButton->click();
        // Already assigned when the hint opens; confirming the hint does not decide anything.
        QCOMPARE(g->fuhrpark.gespanne[t.gzLeer].disponentId, t.disponent);
        // Without the top freight-exchange membership: the hint.
        QVERIFY(form->disponentHinweisWindow->isVisible());
        form->disponentHinweisBox->m_okButton->click();
        QCOMPARE(cell(zuege, rowOf(zuege, QStringLiteral("KS-JA 0008"), 1), 3), QStringLiteral("Anna Zeisig"));

        // Tours planned: the manager refuses.
        select(zuege, QStringLiteral("KS-JA 0010"), 1);
        selectId(disp, t.disponent);
        form->m_disponentZuordnenButton->click();
        QVERIFY(form->gespannFehlerWindow->isVisible());
        QCOMPARE(form->gespannFehlerBox->m_textLabel->text(),
                 QStringLiteral("Sie haben bereits Touren für das ausgewählte Gespann geplant."));
        QCOMPARE(g->fuhrpark.gespanne[t.verteiler].disponentId, -1);
        form->gespannFehlerBox->m_okButton->click();

        select(zuege, QStringLiteral("KS-JA 0008"), 1);
        QVERIFY(form->m_disponentAufloesenButton->isEnabled());
        form->m_disponentAufloesenButton->click();
        QCOMPARE(g->fuhrpark.gespanne[t.gzLeer].disponentId, -1);
    }

    // The vehicle is added behind the window's back. The overview stays at 10 rows while another
    // tab is shown and reaches 11 when it is opened again, so a table that is not visible can be
    // out of date.
    void tabSwitchRefillsOnlyTheNewTab()
    {
        Lkw l = flotteLkw(LkwKategorie::Anhaenger, QStringLiteral("KS-JA 0011"), 0, 18);
        g->fuhrpark.addLkw(l, g->filialen.hauptfilialeId);
        QCOMPARE(form->m_fuhrparkTable->rowCount(), 10);
        form->m_tabWidget->setCurrentIndex(1);
        // The free trailer of the fleet and the new one: the tab was filled on switching, without
        // a call of refresh().
        QCOMPARE(form->m_gliederzugAnhaengerTable->rowCount(), 2);
        QCOMPARE(form->m_fuhrparkTable->rowCount(), 10);
        form->m_tabWidget->setCurrentIndex(0);
        QCOMPARE(form->m_fuhrparkTable->rowCount(), 11);
    }

    // Equal cache keys mean that two QIcon objects share the same data, so the icons must be
    // handed out as copies of stored ones; loading them anew would give a new key each time.
    // Numbers outside 0 to 5, here 9 and -1, fall back to the icon of category 5.
    void iconsByCategory()
    {
        const qint64 verteiler = FuhrparkForm::getKategorieIcon(5).cacheKey();
        QCOMPARE(FuhrparkForm::getKategorieIcon(9).cacheKey(), verteiler);
        QCOMPARE(FuhrparkForm::getKategorieIcon(-1).cacheKey(), verteiler);
        // Categories 1 and 2 share one icon on purpose, so an equal key here does not mean that
        // one is missing.
        QCOMPARE(FuhrparkForm::getKategorieIcon(1).cacheKey(), FuhrparkForm::getKategorieIcon(2).cacheKey());
        QCOMPARE(FuhrparkForm::getLkwIcon(t.szTourLkw).cacheKey(), FuhrparkForm::getKategorieIcon(0).cacheKey());
        // A wrong image path would still give a QIcon object, but one without a pixmap, so each
        // category is asked for a real picture.
        for (int k = 0; k <= 5; ++k)
            QVERIFY(!FuhrparkForm::getKategorieIcon(k).pixmap(32, 16).isNull());
    }
};

VELKOR_TEST_MAIN(TestFuhrparkForm)
#include "tst_fuhrparkform.moc"
