/*
 * Tests the staff, administration and trophy forms together with the model behind them, on small
 * games built by hand. A test founds a game with spiel(), adds employees, branches or customers,
 * creates the form, works its fields and buttons as a player would and then compares both model
 * and display. The forms find the game through the global instance, so the game has to exist
 * before the form and outlive it. Changes made directly to the game often need updateAnzeige()
 * before the form shows them. Money is in cents throughout.
 */
#include "company/companyfixture.h"
#include "core/tst_game_fixture.h"
#include "velkortest.h"

#include "company/entlassenform.h"
#include "company/filialenneuform.h"
#include "company/gehaltform.h"
#include "company/personalform.h"
#include "company/personalstatistikform.h"
#include "company/praemienform.h"
#include "company/schulungform.h"
#include "company/verwaltung.h"
#include "company/verwaltungform.h"
#include "company/zuweisenform.h"
#include "dispatch/yesnomessagebox.h"
#include "finance/statistikscene.h"
#include "office/desktopwindow.h"
#include "core/qualifikation.h"
#include "core/settings.h"
#include "platform/winrand.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <QSignalSpy>

namespace {

// An active employee with a motivation of 50, which makes percentages easy to follow. beruf: 0
// driver, 1 dispatcher, 2 accountant, 3 mechanic. The employee belongs to no game until
// addMitarbeiter() is called.
Mitarbeiter person(int beruf, int filiale = 0, int gehalt = 200000)
{
    Mitarbeiter m;
    m.beruf = beruf;
    m.status = Mitarbeiter::Aktiv;
    m.vorname = 11;
    m.nachname = 11;
    m.filiale = filiale;
    m.gehalt = gehalt;
    m.eingestellt = QDate(2026, 1, 1);
    m.motivation = 50;
    return m;
}

// Adds to the empty game what the forms read: the head branch, which has id 0, and the private and
// fixed cost lists at full length. The tests access cost entries by index, so empty lists would
// not do. The caller owns the game and must keep it while a form is alive.
std::unique_ptr<Game> spiel()
{
    auto g = leeresSpiel();
    g->filialen.addHauptfiliale();
    g->rechnungswesen.privatkosten = QVector<int>(6, 0);
    g->rechnungswesen.fixkosten = QVector<int>(14, 0);
    return g;
}

// Selects the table rows of these employees.
void waehle(PersonalForm &f, const QList<int> &ids)
{
    // Starts from an empty selection and switches to MultiSelection, in which selectRow() adds a
    // row. In ExtendedSelection each call would replace the row before it, and only the last
    // employee would stay selected.
    f.m_personalTable->clearSelection();
    f.m_personalTable->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row = 0; row < f.m_personalTable->rowCount(); ++row)
        if (ids.contains(f.m_personalTable->item(row, 0)->data(Qt::UserRole).toInt()))
            f.m_personalTable->selectRow(row);
    f.m_personalTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// The employee ids from top to bottom as the table is sorted at the moment. They are read from the
// first column's user data, whichever column is sorted by.
QList<int> spalte(const QTableWidget *t, int c)
{
    QList<int> ids;
    for (int row = 0; row < t->rowCount(); ++row)
        ids << t->item(row, 0)->data(Qt::UserRole).toInt();
    Q_UNUSED(c);
    return ids;
}

} // namespace

class TestCompanyWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { fillGameStore(); }
    void cleanupTestCase() { Datenbank::clear(); }
    // The test's game is already destroyed when this runs, so the global pointer is cleared,
    // together with any scripted draws not yet used.
    void cleanup()
    {
        WinRand::clearScript();
        Game::setInstance(nullptr);
    }

    // The new salary is read as far as it is typed; an empty field sets the
    // salary and the health insurance (12 cents per whole euro) to 0.
    void ownSalary_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gehalt");
        QTest::addColumn<int>("kv");
        QTest::newRow("2500,00") << QStringLiteral("2500,00") << 250000 << 30000;
        // Only whole euros count for the insurance: 123499 cents are 1234 euros, and 1234 * 12 =
        // 14808.
        QTest::newRow("1234,99") << QStringLiteral("1234,99") << 123499 << 14808;
        QTest::newRow("12,30 is 1230 cents") << QStringLiteral("12,30") << 1230 << 144;
        QTest::newRow("partial 2500") << QStringLiteral("2500") << 250000 << 30000;
        QTest::newRow("partial 50,") << QStringLiteral("50,") << 5000 << 600;
        // A single decimal counts as tens of cents: "12,3" is 12,30, not 12,03.
        QTest::newRow("one decimal") << QStringLiteral("12,3") << 1230 << 144;
        QTest::newRow("empty") << QString() << 0 << 0;
    }
    void ownSalary()
    {
        QFETCH(QString, text);
        QFETCH(int, gehalt);
        QFETCH(int, kv);
        auto g = spiel();
        // Differs from the result of every row, so a confirmation that changed nothing would be
        // noticed, also with the empty field.
        Verwaltung::setzeEigenesGehalt(*g, 400000);
        VerwaltungForm v;
        QVERIFY(v.m_kvLabel->text().isEmpty());
        QVERIFY(v.m_gehaltOkButton->isEnabled());
        v.m_gehaltNeuLineEdit->setText(text);
        // For the empty row setText() leaves the field's text as it was, so no change is signalled
        // and the label stays blank.
        if (!text.isEmpty())
            QCOMPARE(v.m_kvLabel->text(), Verwaltung::centText(kv) + QStringLiteral(" EUR"));
        v.m_gehaltOkButton->click();
        QCOMPARE(g->eigenesGehalt, gehalt);
        QCOMPARE(g->rechnungswesen.privatkosten.at(0), kv);
        // The insurance is entry 0 and the other private costs are 0, so the sum equals it.
        QCOMPARE(g->rechnungswesen.getPrivatkosten(), kv);
        QCOMPARE(v.m_gehaltAltLineEdit->text(), Verwaltung::centText(gehalt));
        QVERIFY(v.m_gehaltNeuLineEdit->text().isEmpty());
        // Confirming empties the field, and that change recalculates the label to 0,00. In the
        // empty row the text does not change, so there is nothing to recalculate.
        if (!text.isEmpty())
            QCOMPARE(v.m_kvLabel->text(), QStringLiteral("0,00 EUR"));
        // Table, pie chart and total must all show the new insurance without a further refresh.
        QCOMPARE(v.m_kostenTable->item(0, 1)->text().trimmed(), Verwaltung::centText(kv) + QStringLiteral(" EUR"));
        QCOMPARE(v.pieModel->data(v.pieModel->index(0, 1)).toInt(), kv);
        QCOMPARE(v.m_kostenLineEdit->text(), Verwaltung::centText(kv));
    }

    // Typed through the field's validator: "5,00" stays 5,00 (dropping the
    // comma would give 500,00), a minus sign and a leading 0 are not taken,
    // and a confirmed "2500" is 2500,00.
    void typedSalary()
    {
        auto g = spiel();
        VerwaltungForm v;
        // keyClicks() sends single keys through the validator, which setText() would bypass. The
        // minus is dropped, the remaining keys give "5,00".
        QTest::keyClicks(v.m_gehaltNeuLineEdit, QStringLiteral("-5,00"));
        QCOMPARE(v.m_gehaltNeuLineEdit->text(), QStringLiteral("5,00"));
        v.m_gehaltOkButton->click();
        QCOMPARE(g->eigenesGehalt, 500);
        // The leading 0 is refused, and so is the comma, which would then stand first.
        QTest::keyClicks(v.m_gehaltNeuLineEdit, QStringLiteral("0,"));
        QVERIFY(v.m_gehaltNeuLineEdit->text().isEmpty());
        QTest::keyClicks(v.m_gehaltNeuLineEdit, QStringLiteral("2500"));
        // The label follows the typing before anything is confirmed: 2500 euros * 12 cents = 30000
        // cents.
        QCOMPARE(v.m_kvLabel->text(), QStringLiteral("300,00 EUR"));
        v.m_gehaltOkButton->click();
        QCOMPARE(g->eigenesGehalt, 250000);
        QCOMPARE(v.m_gehaltAltLineEdit->text(), QStringLiteral("2500,00"));
        QCOMPARE(g->rechnungswesen.privatkosten.at(0), 30000);
        // The model refuses what no field can give.
        QString grund;
        // Called directly, since the validator lets no negative amount through. The model must
        // give the reason and leave the salary of 250000 alone.
        QVERIFY(!Verwaltung::setzeEigenesGehalt(*g, -500, &grund));
        QCOMPARE(grund, QStringLiteral("Das Gehalt kann nicht negativ sein."));
        QCOMPARE(g->eigenesGehalt, 250000);
    }

    // The legal form's fee guard is the button's, read at the refresh.
    void legalForm()
    {
        auto g = spiel();
        // One cent less than the fee of 25.000 EUR, so the button must be locked.
        g->geschaeftsbank.kontostand = 2499999;
        VerwaltungForm v;
        v.updateAnzeige();
        QVERIFY(!v.m_rechtsformOkButton->isEnabled());
        // isHidden() asks for the widget's own state. The form is never shown in these tests, and
        // isVisible() would be false for each of its children.
        QVERIFY(!v.m_rechtsformWarningLabel->isHidden());
        // Exactly the fee is enough.
        g->geschaeftsbank.kontostand = 2500000;
        g->ansehen = 90;
        v.updateAnzeige();
        QVERIFY(v.m_rechtsformOkButton->isEnabled());
        QVERIFY(v.m_rechtsformWarningLabel->isHidden());
        v.m_rechtsformOkButton->click();
        // While the question is open, the tabs behind it are locked.
        QVERIFY(!v.m_verwaltungTab->isEnabled());
        QVERIFY(v.rechtsformBox->m_textLabel->text().startsWith(
            QStringLiteral("Die Kosten für die Umwandlung in eine GmbH betragen 25.000 EUR.")));
        v.rechtsformBox->m_okButton->click();
        QVERIFY(v.m_verwaltungTab->isEnabled());
        QCOMPARE(g->rechtsform, 1);
        QCOMPARE(g->ansehen, 100);
        // 2500000 less the fee of 2500000. The empty account then explains why the next step, the
        // AG, is locked with a warning below.
        QCOMPARE(g->geschaeftsbank.kontostand, 0);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Rechtsformwechsel auf GmbH"));
        QCOMPARE(v.m_rechtsformLineEdit->text(), QStringLiteral("GmbH"));
        QCOMPARE(v.m_rechtsformNeuLineEdit->text(), QStringLiteral("AG"));
        QVERIFY(!v.m_rechtsformOkButton->isEnabled());
        QVERIFY(!v.m_rechtsformWarningLabel->isHidden());
        // A confirmation the balance no longer covers still books the fee.
        g->ansehen = 50;
        g->geschaeftsbank.kontostand = 5000000;
        v.updateAnzeige();
        QVERIFY(v.m_rechtsformOkButton->isEnabled());
        // The balance drops without a refresh, so the button is still enabled from the 5000000
        // seen before. The click goes through and the account ends at 100 - 5000000 = -4999900.
        g->geschaeftsbank.kontostand = 100;
        v.m_rechtsformOkButton->click();
        v.rechtsformBox->m_okButton->click();
        QCOMPARE(g->rechtsform, 2);
        QCOMPARE(g->ansehen, 80);
        QCOMPARE(g->geschaeftsbank.kontostand, 100 - 5000000);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Rechtsformwechsel auf AG"));
        // An AG changes no further.
        QVERIFY(!Verwaltung::wechsleRechtsform(*g));
        // The refused change must not book a second fee.
        QCOMPARE(g->geschaeftsbank.kontostand, 100 - 5000000);
        v.updateAnzeige();
        // After the last legal form there is no next one to name, and the locked button needs no
        // warning about money.
        QVERIFY(v.m_rechtsformNeuLineEdit->text().isEmpty());
        QVERIFY(!v.m_rechtsformOkButton->isEnabled());
        QVERIFY(v.m_rechtsformWarningLabel->isHidden());
    }

    // The accountant's two limits have three kinds of value: -2 while the invoice box is ticked,
    // -1 for no limit, otherwise an amount in cents. The test takes both limits through all three
    // and checks that form and model agree after each confirmation.
    void accountantAndDispatcherSettings()
    {
        auto g = spiel();
        VerwaltungForm v;
        v.updateAnzeige();
        QCOMPARE(v.m_maxMonatLineEdit->text(), QStringLiteral("0,00"));
        v.m_rechnungCheckBox->setChecked(true);
        QVERIFY(v.m_buchhalterOkButton->isEnabled());
        v.m_buchhalterOkButton->click();
        QCOMPARE(g->personal.maxMonat, -2);
        QCOMPARE(g->personal.maxRechnung, -2);
        // The way back: a stored -2 must tick the box again and lock the amount fields.
        v.updateAnzeige();
        QVERIFY(v.m_rechnungCheckBox->isChecked());
        QVERIFY(!v.m_maxMonatLineEdit->isEnabled());
        // Locked by hand, so that the next lines can show that unticking the box enables it.
        v.m_buchhalterOkButton->setEnabled(false);
        v.m_rechnungCheckBox->setChecked(false);
        QVERIFY(v.m_maxMonatLineEdit->isEnabled());
        QVERIFY(v.m_buchhalterOkButton->isEnabled());
        // Empty or zero is no limit; an amount begun reads as far as it goes.
        v.m_maxMonatLineEdit->clear();
        v.m_maxRechnungLineEdit->setText(QStringLiteral("500,"));
        QVERIFY(v.m_buchhalterOkButton->isEnabled());
        v.m_buchhalterOkButton->click();
        // The cleared field gives no limit, and "500," is read as 500,00 = 50000 cents.
        QCOMPARE(g->personal.maxMonat, -1);
        QCOMPARE(g->personal.maxRechnung, 50000);
        QVERIFY(!v.m_buchhalterOkButton->isEnabled());
        v.m_maxMonatLineEdit->setText(QStringLiteral("5"));
        v.m_maxRechnungLineEdit->setText(QStringLiteral("2,30"));
        v.m_buchhalterOkButton->click();
        // "5" means 5 euros, so 500 cents; "2,30" gives 230.
        QCOMPARE(g->personal.maxMonat, 500);
        QCOMPARE(g->personal.maxRechnung, 230);
        // A limit of none shows as 0,00 and is stored as none again.
        g->personal.maxMonat = -1;
        v.updateAnzeige();
        QCOMPARE(v.m_maxMonatLineEdit->text(), QStringLiteral("0,00"));
        v.m_buchhalterOkButton->click();
        // A refresh and a confirmation without any input must not change the settings: -1 is shown
        // as 0,00, and 0,00 is stored as -1.
        QCOMPARE(g->personal.maxMonat, -1);
        QCOMPARE(g->personal.maxRechnung, 230);
        v.m_minGewinnLineEdit->clear();
        v.m_maxGewinnLineEdit->setText(QStringLiteral("22"));
        v.m_disponentOkButton->click();
        // The profit limits are plain numbers: 22 is stored as 22, not multiplied by 100, and an
        // empty field is 0.
        QCOMPARE(g->personal.minGewinn, 0);
        QCOMPARE(g->personal.maxGewinn, 22);
        // 2.30 has no exact double value, and 2.30 * 100 comes out just below 230. Cutting off the
        // decimals would store 229.
        v.m_kostenKranDoubleSpinBox->setValue(2.30);
        v.m_kostenOkButton->click();
        QCOMPARE(g->rechnungswesen.kostenKran, 230);
    }

    // Staff, goods, vehicles or a tour-plan stop keep a branch; so does being the head.
    void giveUpBranch()
    {
        // Each branch is held by a different reason: a by a dispatcher, b by a vehicle, c by a
        // tour stop for a shipment that goes there.
        auto g = spiel();
        const int a = g->filialen.addFiliale(101);
        const int b = g->filialen.addFiliale(102);
        const int c = g->filialen.addFiliale(103);
        g->personal.addMitarbeiter(person(1, a));
        g->filialen.filialen[b].fahrzeuge = 1;
        Sendung s;
        s.nummer = 9;
        s.ziel = 103;
        s.zielArt = Standortart::Filiale;
        g->auftragsverwaltung.sendungen.insert(9, s);
        Gespann zug;
        zug.id = 1;
        TourStation t;
        // The stop names the shipment only by its number; the shipment's destination 103 leads to
        // branch c.
        t.sendungId = 9;
        zug.tourStationen.append(t);
        g->fuhrpark.gespanne.insert(1, zug);
        // All three reasons give the same text, which lists the conditions together. The head
        // branch has a text of its own.
        const QString bedingungen = g->filialen.aufgabeVerweigert(a);
        QVERIFY(bedingungen.startsWith(QStringLiteral("Um eine Filiale aufgeben zu können, dürfen:\n- keine Mitarbeiter")));
        QCOMPARE(g->filialen.aufgabeVerweigert(b), bedingungen);
        QCOMPARE(g->filialen.aufgabeVerweigert(c), bedingungen);
        QCOMPARE(g->filialen.aufgabeVerweigert(0), QStringLiteral("Sie können Ihre Hauptfiliale nicht aufgeben."));
        QString grund;
        QVERIFY(!g->filialen.aufgeben(a, &grund));
        // A refused request must leave the branch in place.
        QVERIFY(g->filialen.filialen.contains(a));
        // Removing the vehicle combination removes the stop. The shipment itself still exists, so
        // it is the planned stop that held the branch.
        g->fuhrpark.gespanne.clear();
        QVERIFY(g->filialen.aufgeben(c, &grund));
        QVERIFY(grund.isEmpty());
        QVERIFY(!g->filialen.filialen.contains(c));

        // Moving the staff out frees the branch.
        QCOMPARE(g->personal.zuweisen(g->personal.mitarbeiter.keys(), 0), 1);
        QCOMPARE(g->filialen.filialen[a].disponenten, 0);
        QCOMPARE(g->filialen.filialen[0].disponenten, 1);
        QVERIFY(g->filialen.aufgeben(a));
    }

    // Counters move with the employee; those already there stay; drivers never move.
    void moveToBranch()
    {
        auto g = spiel();
        // Branch a starts with two dispatchers, a driver and a mechanic, branch b with one
        // dispatcher.
        const int a = g->filialen.addFiliale(101);
        const int b = g->filialen.addFiliale(102);
        const int d1 = g->personal.addMitarbeiter(person(1, a));
        const int d2 = g->personal.addMitarbeiter(person(1, a));
        const int d3 = g->personal.addMitarbeiter(person(1, b));
        const int f = g->personal.addMitarbeiter(person(0, a));
        const int m = g->personal.addMitarbeiter(person(3, a));
        QCOMPARE(g->filialen.filialen[a].disponenten, 2);
        PersonalForm form;
        waehle(form, {d1, d2, d3, m});
        QVERIFY(form.m_zuweisenButton->isEnabled());
        form.m_zuweisenButton->click();
        // The table is locked while the pop-up is open.
        QVERIFY(!form.m_personalTable->isEnabled());
        // The combo box is searched by branch id, because an entry's position need not match it.
        form.zuweisenForm->m_zuweisenComboBox->setCurrentIndex(form.zuweisenForm->m_zuweisenComboBox->findData(b));
        form.zuweisenForm->m_okButton->click();
        QCOMPARE(g->filialen.filialen[a].disponenten, 0);
        // d1 and d2 arrive, and d3 was there already: 1 + 2 = 3. Counting d3 as a move would give
        // 4.
        QCOMPARE(g->filialen.filialen[b].disponenten, 3);
        QCOMPARE(g->filialen.filialen[a].mechaniker, 0);
        QCOMPARE(g->filialen.filialen[b].mechaniker, 1);
        QCOMPARE(g->personal.mitarbeiter[d1].filiale, b);
        // One driver in the selection is enough to lock the button for all.
        waehle(form, {f, d1});
        QVERIFY(!form.m_zuweisenButton->isEnabled());
        // The model refuses drivers as well, without the form's help: nobody moved and the counter
        // stays.
        QCOMPARE(g->personal.zuweisen({f}, b), 0);
        QCOMPARE(g->filialen.filialen[a].fahrer, 1);
    }

    // First founds a branch through the pop-up, then takes up all the remaining cities to see that
    // the pop-up offers nothing and can still be cancelled.
    void newBranchNeedsAFreeCity()
    {
        auto g = spiel();
        VerwaltungForm v;
        v.updateAnzeige();
        v.m_filialeNeuButton->click();
        QVERIFY(!v.neuWindow->isHidden());
        QCOMPARE(v.neuForm->m_stadtComboBox->findData(100), -1);         // the head branch's city
        QVERIFY(v.neuForm->m_okButton->isEnabled());
        QCOMPARE(v.neuForm->m_mietkostenLabel->text(), QStringLiteral("3025,00 EUR"));
        QCOMPARE(v.neuForm->m_stromkostenLabel->text(), QStringLiteral("315,00 EUR"));
        // The third size is stored as stufe 2, as the levels count from 0.
        v.neuForm->m_dreiRadioButton->click();
        QCOMPARE(v.neuForm->m_palettenplaetzeLabel->text(), QStringLiteral("150"));
        v.neuForm->m_okButton->click();
        QCOMPARE(g->filialen.filialen.size(), 2);
        QCOMPARE(g->filialen.filialen.last().stufe, 2);
        QVERIFY(v.m_verwaltungTab->isEnabled());
        // Occupies each city that is still free, so that the pop-up has none left to offer.
        for (int stadt : g->filialen.freieStaedte())
            g->filialen.addFiliale(stadt);
        v.m_filialeNeuButton->click();
        QCOMPARE(v.neuForm->m_stadtComboBox->count(), 0);
        QVERIFY(!v.neuForm->m_okButton->isEnabled());
        const int vorher = g->filialen.filialen.size();
        // click() on a disabled button does nothing in Qt, so the number of branches must stay the
        // same.
        v.neuForm->m_okButton->click();                                  // a script could still click
        QCOMPARE(g->filialen.filialen.size(), vorher);
        v.neuForm->m_cancelButton->click();
        QVERIFY(v.neuWindow->isHidden());
    }

    // The staff and branch tables sort by their cell texts, amounts, dates
    // and numbers too.
    void tablesSortByText()
    {
        auto g = spiel();
        Mitarbeiter a = person(0, 0, 99999);
        a.eingestellt = QDate(2026, 12, 1);
        Mitarbeiter b = person(0, 0, 1000000);
        b.eingestellt = QDate(2027, 2, 1);
        Mitarbeiter c = person(0, 0, 250000);
        c.eingestellt = QDate(2026, 2, 11);
        // Salary and hiring date are chosen so that text order and numeric or date order differ.
        const int ia = g->personal.addMitarbeiter(a);
        const int ib = g->personal.addMitarbeiter(b);
        const int ic = g->personal.addMitarbeiter(c);
        PersonalForm f;
        f.m_personalTable->sortByColumn(5, Qt::AscendingOrder);    // "10000,00 EUR" < "2500,00 EUR" < "999,99 EUR"
        // The texts are compared character by character: "1" before "2" before "9", although
        // 999,99 is the smallest amount.
        QCOMPARE(spalte(f.m_personalTable, 5), (QList<int>{ib, ic, ia}));
        f.m_personalTable->sortByColumn(6, Qt::AscendingOrder);    // by day first
        // "01.02.2027" comes before "01.12.2026" and "11.02.2026", although it is the latest date.
        QCOMPARE(spalte(f.m_personalTable, 6), (QList<int>{ib, ia, ic}));
        // The player's sort survives a rebuild.
        const int frueh = g->personal.addMitarbeiter(person(1));      // hired 01.01.2026
        // Adding an employee rebuilds the table. The sort column must stay, and the new
        // "01.01.2026" must be placed at the top by it.
        QCOMPARE(f.m_personalTable->horizontalHeader()->sortIndicatorSection(), 6);
        QCOMPARE(spalte(f.m_personalTable, 6), (QList<int>{frueh, ib, ia, ic}));
        // Row 1 is employee ib; the salary must have moved along with the rest of the row.
        QCOMPARE(f.m_personalTable->item(1, 5)->text(), QStringLiteral("10000,00 EUR"));

        g->filialen.addFiliale(101, 2, 2);                           // 1500 pallet places
        g->filialen.addFiliale(102, 1, 1);                           // 300
        VerwaltungForm v;
        v.updateAnzeige();
        v.m_filialenTable->sortByColumn(3, Qt::AscendingOrder);
        QStringList plaetze;
        for (int row = 0; row < v.m_filialenTable->rowCount(); ++row)
            plaetze << v.m_filialenTable->item(row, 3)->text();
        // Text order again: "1500", "300", "50". The 50 places are the head branch's.
        QCOMPARE(plaetze, (QStringList{QStringLiteral("1500"), QStringLiteral("300"), QStringLiteral("50")}));
    }

    // Buttons follow the selection; every rebuild clears it.
    void buttonRule()
    {
        auto g = spiel();
        const int fahrer = g->personal.addMitarbeiter(person(0));
        const int mechaniker = g->personal.addMitarbeiter(person(3));
        Mitarbeiter k = person(2);
        // The sick employee allows some actions and locks others, which the checks below tell
        // apart.
        k.status = Mitarbeiter::Krank;
        k.resttage = 2;
        const int krank = g->personal.addMitarbeiter(k);
        PersonalForm f;
        QVERIFY(!f.m_gehaltButton->isEnabled());
        QVERIFY(!f.m_statistikButton->isEnabled());
        waehle(f, {krank});
        // Sickness locks the salary button, while the statistics stay open for a single employee.
        QVERIFY(!f.m_gehaltButton->isEnabled());
        QVERIFY(f.m_statistikButton->isEnabled());
        waehle(f, {krank, fahrer});
        // Statistics need exactly one employee, and one sick person in the selection is enough to
        // lock the dismissal.
        QVERIFY(!f.m_statistikButton->isEnabled());
        QVERIFY(!f.m_entlassenButton->isEnabled());
        waehle(f, {mechaniker});
        // A mechanic alone cannot be trained but can be moved. With a driver added it is the other
        // way round: training becomes possible and the move does not.
        QVERIFY(!f.m_schulungButton->isEnabled());
        QVERIFY(f.m_zuweisenButton->isEnabled());
        waehle(f, {fahrer, mechaniker});
        QVERIFY(f.m_schulungButton->isEnabled());
        QVERIFY(!f.m_zuweisenButton->isEnabled());
        f.m_entlassenButton->click();
        QVERIFY(!f.entlassenWindow->isHidden());
        QVERIFY(!f.m_personalTable->isEnabled());
        // The clock rebuilds the table under the open pop-up; the dismissal
        // still acts on those selected when it opened.
        g->personal.addMitarbeiter(person(1));
        // The rebuild has cleared the selection, so nothing is left for the button to act on.
        QVERIFY(!f.m_gehaltButton->isEnabled());
        f.entlassenForm->m_okButton->click();
        QCOMPARE(g->personal.mitarbeiter[fahrer].status, int(Mitarbeiter::Gekuendigt));
        QCOMPARE(g->personal.mitarbeiter[mechaniker].status, int(Mitarbeiter::Gekuendigt));
        // Not part of the selection when the pop-up opened, so the status must be unchanged.
        QCOMPARE(g->personal.mitarbeiter[krank].status, int(Mitarbeiter::Krank));
        QVERIFY(f.m_personalTable->isEnabled());
        QVERIFY(f.m_personalTable->selectedItems().isEmpty());
        QVERIFY(!f.m_entlassenButton->isEnabled());
    }

    void salaryChange_data()
    {
        QTest::addColumn<double>("prozent");
        QTest::addColumn<int>("gehalt");
        QTest::addColumn<int>("motivation");
        QTest::addColumn<int>("gehaltDanach");
        QTest::addColumn<int>("motivationDanach");
        // In all rows the change itself is cut to a whole number before it is applied. At +10 % a
        // motivation of 55 gains 5,5, cut to 5, and becomes 60; at -50 % it loses 27,5, cut to 27,
        // and becomes 28.
        QTest::newRow("0 %") << 0.0 << 200000 << 55 << 200000 << 55;
        QTest::newRow("+10 %") << 10.0 << 200000 << 55 << 220000 << 60;
        QTest::newRow("-50 %") << -50.0 << 200000 << 55 << 100000 << 28;
        QTest::newRow("+1 % truncated") << 1.0 << 199999 << 50 << 201998 << 50;
        // The change of -1999,99 cents is cut to -1999, giving 198000. Cutting the final result of
        // 197999,01 would give 197999 instead.
        QTest::newRow("-1 % truncated") << -1.0 << 199999 << 50 << 198000 << 50;
        // 10 % of 95 is 9, and 104 is held at 100.
        QTest::newRow("capped at 100") << 10.0 << 100000 << 95 << 110000 << 100;
        // Half of 1 is cut to 0, so the motivation does not fall to 0.
        QTest::newRow("1 stays 1") << -50.0 << 100000 << 1 << 50000 << 1;
    }
    void salaryChange()
    {
        QFETCH(double, prozent);
        QFETCH(int, gehalt);
        QFETCH(int, motivation);
        QFETCH(int, gehaltDanach);
        QFETCH(int, motivationDanach);
        auto g = spiel();
        Mitarbeiter m = person(1, 0, gehalt);
        m.motivation = motivation;
        const int id = g->personal.addMitarbeiter(m);
        // A second employee, not selected, whose salary must not change. The check at the end
        // relies on this one getting the next id.
        g->personal.addMitarbeiter(person(1, 0, 300000));
        PersonalForm f;
        waehle(f, {id});
        f.m_gehaltButton->click();
        QCOMPARE(f.gehaltForm->m_kostenAltEdit->text(), Verwaltung::centText(gehalt));
        f.gehaltForm->m_prozentSpinBox->setValue(prozent);
        // The new salary is calculated as soon as the percentage changes, before the confirmation.
        QCOMPARE(f.gehaltForm->kostenNeu, qint64(gehaltDanach));
        f.gehaltForm->m_okButton->click();
        QCOMPARE(g->personal.mitarbeiter[id].gehalt, gehaltDanach);
        QCOMPARE(g->personal.mitarbeiter[id].motivation, motivationDanach);
        QCOMPARE(g->personal.mitarbeiter[id + 1].gehalt, 300000);
    }

    // Training: the fee once per employee lacking a course; with nothing
    // ticked nothing is booked or counted, yet everyone gains motivation.
    void training()
    {
        auto g = spiel();
        // Three different cases: a driver without any course, a driver who already has the crane
        // course, and a mechanic.
        const int a = g->personal.addMitarbeiter(person(0));
        Mitarbeiter kran = person(0);
        kran.qualifikation = Qualifikation::bit(Qualifikation::Kran);
        const int b = g->personal.addMitarbeiter(kran);
        const int mech = g->personal.addMitarbeiter(person(3));
        PersonalForm f;
        waehle(f, {a, b, mech});
        f.m_schulungButton->click();
        // The label counts the selected drivers. No dispatcher is selected, so that group and its
        // course are locked.
        QCOMPARE(f.schulungForm->m_fahrerLabel->text(), QStringLiteral("Fahrer(2)"));
        QVERIFY(!f.schulungForm->m_disponentenLabel->isEnabled());
        QVERIFY(!f.schulungForm->m_controllingCheckBox->isEnabled());

        // Nothing ticked: no fee and no count, but one draw per selected
        // employee, in selection order, for the motivation.
        const int stand = g->geschaeftsbank.kontostand;
        WinRand::setScript({0, 10, 5});              // gains 5 %, 15 %, 10 % of 50
        f.schulungForm->m_okButton->click();
        // Draw 0 gives 5 %: 2,5 of 50, cut to 2, makes 52. Draw 10 gives 15 %: 7,5, cut to 7,
        // makes 57. Draw 5 gives 10 %: 55.
        QCOMPARE(g->personal.mitarbeiter[a].motivation, 52);
        QCOMPARE(g->personal.mitarbeiter[b].motivation, 57);
        QCOMPARE(g->personal.mitarbeiter[mech].motivation, 55);
        QCOMPARE(g->personal.anzahlGeschulte, 0);
        QVERIFY(g->rechnungswesen.variableKosten.isEmpty());
        QCOMPARE(g->geschaeftsbank.kontostand, stand);
        QVERIFY(f.schulungWindow->isHidden());
        // Back to 50, so that the second round can be calculated in the same way.
        for (int id : {a, b, mech})
            g->personal.mitarbeiter[id].motivation = 50;

        // The confirmation has changed the staff and the table has to be selected anew.
        waehle(f, {a, b, mech});
        f.m_schulungButton->click();
        f.schulungForm->m_kranCheckBox->click();
        // Only the first driver lacks the crane course, so a single fee of 25000 cents is due for
        // three selected employees.
        QCOMPARE(f.schulungForm->m_schulungLabel->text(), QStringLiteral("Gesamtkosten: 250,00 EUR"));
        const int vorher = g->geschaeftsbank.kontostand;
        WinRand::setScript({10, 0, 5});              // gains 15 %, 5 %, 10 % of 50
        f.schulungForm->m_okButton->click();
        QCOMPARE(vorher - g->geschaeftsbank.kontostand, 25000);
        QCOMPARE(g->geschaeftsbank.umsaetze.last().text, QStringLiteral("Gebühr MA-Schulungen"));
        QCOMPARE(g->rechnungswesen.variableKosten.size(), 1);
        // The counter takes in all three selected employees, although just one fee was paid.
        QCOMPARE(g->personal.anzahlGeschulte, 3);
        QVERIFY(g->personal.mitarbeiter[a].qualifikation & Qualifikation::bit(Qualifikation::Kran));
        QCOMPARE(g->personal.mitarbeiter[a].motivation, 57);
        QCOMPARE(g->personal.mitarbeiter[b].motivation, 52);
        QCOMPARE(g->personal.mitarbeiter[mech].motivation, 55);
        // The crane course is not for mechanics: the motivation rises, but no qualification is
        // added.
        QCOMPARE(g->personal.mitarbeiter[mech].qualifikation, 0);
        QVERIFY(!g->praemien.hasAuszeichnung(8));
        // Two more trained employees make 98 + 2 = 100, which earns award 8. Both lack the
        // hazardous goods course, so the fee is 2 * 45000 = 90000.
        g->personal.anzahlGeschulte = 98;
        QVERIFY(g->personal.schulen({a, b}, Qualifikation::bit(Qualifikation::Gefahrgut)) == 90000);
        QVERIFY(g->praemien.hasAuszeichnung(8));
    }

    // The motivation step of a confirmation, ticked or not, for everyone
    // selected whatever their status: (5 + draw) percent, truncated, at most 100.
    void trainingMotivation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("motivation");
        QTest::addColumn<int>("wurf");
        QTest::addColumn<int>("danach");
        QTest::newRow("50, least") << int(Mitarbeiter::Aktiv) << 50 << 0 << 52;
        QTest::newRow("50, most") << int(Mitarbeiter::Aktiv) << 50 << 10 << 57;
        // A percentage of 0 is 0, so even the highest draw does not help.
        QTest::newRow("0") << int(Mitarbeiter::Aktiv) << 0 << 10 << 0;
        // 5 % of 95 is 4,75, cut to 4, which makes 99. With the highest draw, 15 % would give 109,
        // held at 100.
        QTest::newRow("95, least") << int(Mitarbeiter::Aktiv) << 95 << 0 << 99;
        QTest::newRow("95, most") << int(Mitarbeiter::Aktiv) << 95 << 10 << 100;
        QTest::newRow("100") << int(Mitarbeiter::Aktiv) << 100 << 0 << 100;
        QTest::newRow("sick") << int(Mitarbeiter::Krank) << 50 << 10 << 57;
        QTest::newRow("on holiday") << int(Mitarbeiter::Urlaub) << 50 << 0 << 52;
        QTest::newRow("given notice") << int(Mitarbeiter::Gekuendigt) << 50 << 5 << 55;
    }
    void trainingMotivation()
    {
        QFETCH(int, status);
        QFETCH(int, motivation);
        QFETCH(int, wurf);
        QFETCH(int, danach);
        auto g = spiel();
        Mitarbeiter m = person(0);
        m.status = Mitarbeiter::Status(status);
        m.motivation = motivation;
        const int id = g->personal.addMitarbeiter(m);
        // Set once more in the game, so that the training meets the row's status whatever
        // addMitarbeiter() did with it.
        g->personal.mitarbeiter[id].status = m.status;
        WinRand::setScript({wurf});
        // No course ticked is a mask of 0: no fee is returned and nobody is counted, but the
        // motivation draw still takes place.
        QCOMPARE(g->personal.schulen({id}, 0), 0);
        QCOMPARE(g->personal.mitarbeiter[id].motivation, danach);
        QCOMPARE(g->personal.anzahlGeschulte, 0);
        // A paid course counts the employee, at work or not.
        WinRand::setScript({0});
        // The returned amount is the fee for one employee without the crane course, here also for
        // one who is sick, on holiday or under notice.
        QCOMPARE(g->personal.schulen({id}, Qualifikation::bit(Qualifikation::Kran)), 25000);
        QCOMPARE(g->personal.anzahlGeschulte, 1);
    }

    // The chart shows the employee of the current row, also when the
    // selection (the button's rule) holds another one.
    void statisticsOfTheCurrentRow()
    {
        auto g = spiel();
        Mitarbeiter a = person(0);
        Mitarbeiter b = person(1);
        // The third value runs from 10 for the first employee and from 70 for the second, so the
        // chart shows at once whose history it holds.
        for (int w = 0; w < 4; ++w) {
            a.historie.append(MitarbeiterWoche{QDate(2027, 1, 3).addDays(7 * w), 1, 2, 10 + w});
            b.historie.append(MitarbeiterWoche{QDate(2027, 1, 3).addDays(7 * w), 3, 4, 70 + w});
        }
        g->personal.addMitarbeiter(a);
        const int ib = g->personal.addMitarbeiter(b);
        PersonalForm f;
        f.m_personalTable->setCurrentCell(0, 0);
        waehle(f, {ib});
        // Selecting the second employee has moved the current row too. NoUpdate moves it back to
        // row 0 and leaves the selection alone, so that the two differ.
        f.m_personalTable->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
        f.m_statistikButton->click();
        const QVector<ChartSeries> &reihen = f.statistikForm->scene->series();
        QCOMPARE(reihen.size(), 3);
        // 10 to 13 belong to the employee in the current row; the selected one would give 70 to
        // 73.
        QCOMPARE(reihen.at(2).werte, (QVector<double>{10, 11, 12, 13}));
        QCOMPARE(reihen.at(0).name, QStringLiteral("Krankheitstage"));
        f.statistikForm->m_closeButton->click();
        QVERIFY(f.m_personalTable->isEnabled());
    }

    // Paging the certificates; every grant, also a repeated trophy, turns to the newest.
    void trophyCabinet()
    {
        auto g = spiel();
        // The name contains markup and something that looks like a template placeholder; both are
        // checked at the end.
        g->vorname = QStringLiteral("Ida <b>#JAHR</b>");
        g->nachname = QStringLiteral("Kurz");
        PraemienForm p(nullptr);
        p.onForwardButtonClicked();                       // nothing to page
        // Without any award there is no certificate to show, and paging must not produce one.
        QCOMPARE(p.m_auszeichnungLabel->styleSheet(), QStringLiteral("background: none;"));
        g->praemien.grantAuszeichnung(1);
        g->praemien.grantAuszeichnung(5);
        // Pages count from 0 in the order of the grants: award 1 is on page 0 and award 5 on page
        // 1, and its picture is number 06.
        QCOMPARE(p.aktuellesBild, 1);
        QVERIFY(p.m_auszeichnungLabel->styleSheet().contains(QStringLiteral("urkunde_06.png")));
        p.onBackButtonClicked();
        // Two steps back from page 1 must stop at page 0.
        p.onBackButtonClicked();
        QCOMPARE(p.aktuellesBild, 0);
        g->praemien.grantAuszeichnung(5);                 // held: nothing happens
        QCOMPARE(p.aktuellesBild, 0);
        // A truck trophy adds no certificate, but it still turns to the newest page, which remains
        // page 1.
        g->praemien.grantLkwPraemie(3);
        QCOMPARE(p.aktuellesBild, 1);
        p.onFastbackButtonClicked();
        g->praemien.grantLkwPraemie(3);                   // again: the newest page again
        QCOMPARE(p.aktuellesBild, 1);
        QCOMPARE(p.aktuelleVorlage, 1);
        // Trophy 3 is shown in colour, while its neighbour 4, not granted, stays grey.
        QCOMPARE(p.lkwSymbole.at(3)->styleSheet(),
                 QStringLiteral("background-image: url(:/praemien/praemien/praemien_lkw.png);"));
        QCOMPARE(p.lkwSymbole.at(4)->styleSheet(),
                 QStringLiteral("background-image: url(:/praemien/praemien/praemien_lkw_grau.png);"));
        // The third award adds page 2 and turns to it.
        g->praemien.grantAuszeichnung(8);
        QCOMPARE(p.aktuellesBild, 2);
        p.onFastbackButtonClicked();
        QCOMPARE(p.aktuelleVorlage, 0);
        p.onFastforwardButtonClicked();
        QCOMPARE(p.aktuelleVorlage, 2);
        p.onForwardButtonClicked();
        // Forward on the last page stays there.
        QCOMPARE(p.aktuelleVorlage, 2);
        // A template that cannot be opened gives an error text with its path instead of a page.
        QCOMPARE(PraemienForm::showUrkunde(QStringLiteral("./templates/fehlt.htm")),
                 QStringLiteral("open file error: ./templates/fehlt.htm"));
        // Player text is text: no markup, and its "#" starts no placeholder.
        const QString seite = PraemienForm::showUrkunde(Praemien::urkundenVorlage(0));
        // The contents are checked only if the template could be opened, so the test also runs
        // where it is not at hand.
        if (!seite.startsWith(QStringLiteral("open file error"))) {
            // The name appears with its angle brackets and its "#" written as character
            // references. The text "#JAHR" therefore no longer exists in the page and is not
            // replaced by the year.
            QVERIFY(seite.contains(QStringLiteral("Ida &lt;b&gt;&#35;JAHR&lt;/b&gt;")));
            QVERIFY(seite.contains(QStringLiteral("Kassel")));
        }
    }

    // On the branch tab "3D Ansicht" follows the scene setting alone; without
    // a selected branch it does nothing.
    void sceneButtonOnTabChange()
    {
        auto g = spiel();
        // The settings are shared by the whole program, so the old value is kept and put back at
        // the end.
        const bool vorher = Settings::instance()->ShowScenes;
        VerwaltungForm v;
        v.updateAnzeige();
        // Changed after the refresh: the button has to read the setting when the tab changes.
        Settings::instance()->ShowScenes = true;
        v.m_verwaltungTab->setCurrentIndex(1);
        QVERIFY(v.m_filialeAnzeigenButton->isEnabled());
        v.m_filialeAnzeigenButton->click();
        // With no branch selected the click must open nothing, and the game runs on.
        QVERIFY(!g->paused);
        // Leaves the tab, since only a real change of index makes the form read the setting again.
        v.m_verwaltungTab->setCurrentIndex(0);
        Settings::instance()->ShowScenes = false;
        v.m_verwaltungTab->setCurrentIndex(1);
        QVERIFY(!v.m_filialeAnzeigenButton->isEnabled());
        Settings::instance()->ShowScenes = vorher;
    }

    // Ten regular customers earn truck trophy 11 at the next game hour.
    void regularCustomers()
    {
        auto g = spiel();
        const QDate heute = g->datum;
        Kunde k;
        // Checks the limits from both sides: three orders with the last one 179 days ago are
        // enough, while 180 days or only two orders are not.
        k.abgeschlosseneAuftraege = 3;
        k.letzterAuftrag = heute.addDays(-179);
        QVERIFY(Verwaltung::istStammkunde(k, heute));
        k.letzterAuftrag = heute.addDays(-180);
        QVERIFY(!Verwaltung::istStammkunde(k, heute));
        k.letzterAuftrag = heute;
        k.abgeschlosseneAuftraege = 2;
        QVERIFY(!Verwaltung::istStammkunde(k, heute));
        k.abgeschlosseneAuftraege = 3;
        k.stadt = 100;
        k.zahlungsmoral = 9;
        k.zufriedenheit = 100;
        // Nine regular customers, one fewer than the trophy needs.
        for (int i = 0; i < 9; ++i)
            g->kunden.kunden.append(k);
        VerwaltungForm v;
        // Stands in for a passing game hour. The trophy must not come with nine customers, and it
        // must come at the next signal after the tenth.
        emit g->signalHourChanged();
        QVERIFY(!g->praemien.hasLkwPraemie(11));
        g->kunden.kunden.append(k);
        emit g->signalHourChanged();
        QVERIFY(g->praemien.hasLkwPraemie(11));
        v.updateAnzeige();
        QCOMPARE(v.m_kundenTable->rowCount(), 10);
        // A payment morale of 9 lies in the lowest rating, shown in red; a satisfaction of 100
        // lies in the highest.
        QCOMPARE(v.m_kundenTable->item(0, 4)->text(), QStringLiteral("sehr schlecht"));
        QCOMPARE(v.m_kundenTable->item(0, 4)->foreground().color(), QColor(Qt::red));
        QCOMPARE(v.m_kundenTable->item(0, 5)->text(), QStringLiteral("sehr zufrieden"));
        QCOMPARE(v.m_kundenTable->item(0, 2)->text(), QStringLiteral("Kassel"));
        // The words sort as text, and the player's sort survives a refresh.
        g->kunden.kunden[0].zufriedenheit = 20;     // "unzufrieden"
        g->kunden.kunden[1].zufriedenheit = 50;     // "neutral"
        // Descending by text: "unzufrieden", "sehr zufrieden", "neutral". By value, the customers
        // with 100 would stand at the top and the one with 20 at the bottom.
        v.m_kundenTable->sortByColumn(5, Qt::DescendingOrder);
        v.updateAnzeige();
        QCOMPARE(v.m_kundenTable->item(0, 5)->text(), QStringLiteral("unzufrieden"));
        QCOMPARE(v.m_kundenTable->item(1, 5)->text(), QStringLiteral("sehr zufrieden"));
        QCOMPARE(v.m_kundenTable->item(9, 5)->text(), QStringLiteral("neutral"));
    }
};

VELKOR_TEST_MAIN(TestCompanyWindows)
#include "tst_companywindows.moc"
