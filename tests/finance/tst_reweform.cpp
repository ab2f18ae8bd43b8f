/*
 * Works the accounting window through its own widgets: it selects rows, clicks buttons and
 * compares cell texts with the game's books. The data goes into the books first and the window is
 * built after that, since it needs a running game to read from. Writing a field of the books or
 * the date directly sends no signal, so a test that wants a refill emits signalDataChanged or
 * calls onDataChanged(). Reminders, collection and payment are checked on both sides, in the books
 * and in the table or its buttons.
 */
#include "financefixture.h"
#include "tableclick.h"
#include "velkortest.h"

#include "core/fixkostenart.h"
#include "finance/pieview.h"
#include "finance/reweform.h"
#include "orders/auftrag.h"

#include <QHeaderView>
#include <QStandardItemModel>

// The accounting window: its tabs, money texts, pie model, and the buttons
// for reminders, collection and paying a bill.
class TestReweForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<Game> g;

    Rechnung rechnung(int nr, const QDate &datum, int betrag = 100000, int abzug = 0)
    {
        // Filled by hand and not through createRechnung(), so no invoice letter reaches the
        // out-tray and the letters counted later are reminders only. The order number is 40 + nr:
        // invoice 5 belongs to order 45.
        Rechnung r;
        r.nr = nr;
        r.kunde = 0;
        r.auftrag = 40 + nr;
        r.datum = datum;
        r.betrag = betrag;
        r.abzug = abzug;
        r.netto = betrag - abzug;
        return r;
    }

    static int zeileMitText(QTableWidget *t, int spalte, const QString &text)
    {
        // Looks a row up by its text, because sorting can move it. Cells without an item are
        // skipped, and -1 means that no row matches.
        for (int i = 0; i < t->rowCount(); ++i)
            if (t->item(i, spalte) && t->item(i, spalte)->text() == text)
                return i;
        return -1;
    }

private slots:
    void init()
    {
        g = financeGame(QDate(2027, 3, 1));
        // Clears whatever fixed costs the new game has, so that sums and slices come only from
        // what a test enters.
        g->rechnungswesen.fixkosten.fill(0);
    }
    void cleanup()
    {
        // The global instance is cleared before the game is freed.
        Game::setInstance(nullptr);
        g.reset();
    }

    void layout()
    {
        ReweForm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Rechnungswesen"));
        QCOMPARE(f.m_rechnungswesenTab->count(), 4);
        const QStringList tabs{"Fixkosten", "Variable Kosten", "Offene Forderungen", "Offene Verbindlichkeiten"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.m_rechnungswesenTab->tabText(i), tabs.at(i));
        QCOMPARE(f.m_rechnungswesenTab->currentIndex(), 0);
        QCOMPARE(f.m_rechnungenTable->columnCount(), 6);
        QCOMPARE(f.m_rechnungenTable->horizontalHeaderItem(5)->text(), QStringLiteral("Mahnstufe"));
        QVERIFY(!f.m_mahnungButton->isEnabled());
        QVERIFY(!f.m_inkassoButton->isEnabled());
        QVERIFY(!f.m_bezahlenButton->isEnabled());
        QCOMPARE(f.m_pieView->parentWidget(), f.m_pieviewContainer);
        QCOMPARE(f.m_pieModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Betrag"));
    }

    void gepolstert_data()
    {
        QTest::addColumn<int>("cent");
        QTest::addColumn<QString>("text");
        // The number is padded on the left to 12 characters, then the unit follows: 1234,56 has 7,
        // so 5 spaces lead. Below one euro a 0 stays before the comma, as in 0,45.
        QTest::newRow("123456") << 123456 << "     1234,56 EUR";
        QTest::newRow("45") << 45 << "        0,45 EUR";
        QTest::newRow("7500") << 7500 << "       75,00 EUR";
        QTest::newRow("0") << 0 << "        0,00 EUR";
        QTest::newRow("nine digits") << 123456789 << "  1234567,89 EUR";
    }
    void gepolstert()
    {
        QFETCH(int, cent);
        QFETCH(QString, text);
        QCOMPARE(ReweForm::gepolstert(cent), text);
    }

    // Fourteen categories with padded amounts, the total (its unit stands on
    // the label beside it) and the pie
    // model in category order with the palette.
    void fixkosten()
    {
        g->rechnungswesen.fixkosten[Fixkostenart::Telefon] = 7500;
        g->rechnungswesen.fixkosten[Fixkostenart::Gehaelter] = 123456;
        ReweForm f;
        QCOMPARE(f.m_fixkostenTable->rowCount(), 14);
        // Row numbers are category numbers, so the Fixkostenart constants serve directly as row
        // indices.
        QCOMPARE(f.m_fixkostenTable->item(Fixkostenart::Telefon, 0)->text(), Fixkostenart::text(Fixkostenart::Telefon));
        QCOMPARE(f.m_fixkostenTable->item(Fixkostenart::Telefon, 1)->text(), QStringLiteral("       75,00 EUR"));
        QCOMPARE(f.m_fixkostenTable->item(Fixkostenart::Miete, 1)->text(), QStringLiteral("        0,00 EUR"));
        QVERIFY(f.m_fixkostenTable->item(0, 1)->textAlignment() & Qt::AlignRight);
        // 7500 + 123456 = 130956 cents, shown here without padding.
        QCOMPARE(f.m_fixkostenLineEdit->text(), QStringLiteral("1309,56"));
        QCOMPARE(f.m_pieModel->rowCount(), 14);
        // Only Gehaelter was set to 123456, so row 7 is that category and the pie model keeps the
        // table's order.
        QCOMPARE(f.m_pieModel->index(7, 1).data().toInt(), 123456);
        QCOMPARE(f.m_pieModel->index(7, 0).data(Qt::DecorationRole).value<QColor>(), QColor(134, 179, 45));
        QCOMPARE(f.m_pieModel->index(0, 0).data(Qt::DecorationRole).value<QColor>(), QColor(0, 110, 190));
        // The model holds all fourteen categories, but just the two above zero become slices.
        QCOMPARE(f.m_pieView->positiveCount(), 2);

        // A data change refills the tab shown.
        g->rechnungswesen.fixkosten[Fixkostenart::Miete] = 100;
        // The cost was written straight into the field, so the signal has to be sent by hand.
        emit g->rechnungswesen.signalDataChanged();
        QCOMPARE(f.m_fixkostenTable->item(Fixkostenart::Miete, 1)->text(), QStringLiteral("        1,00 EUR"));
        QCOMPARE(f.m_pieView->positiveCount(), 3);
    }

    void variableKostenSumme()
    {
        g->rechnungswesen.addVariableKosten("A", 1000);
        g->rechnungswesen.addVariableKosten("B", 2000);
        g->rechnungswesen.addVariableKosten("C", 3050);
        g->rechnungswesen.addVariableKosten("D", 99);
        ReweForm f;
        f.m_rechnungswesenTab->setCurrentIndex(1);
        QCOMPARE(f.m_varkostenTable->rowCount(), 4);
        QCOMPARE(f.m_varkostenLineEdit->text(), QStringLiteral("0,00"));
        // Selects nine cells, three in each of three rows, yet each row counts once: 10,00 + 20,00
        // + 30,50 = 60,50. The 0,99 of D stays out.
        f.m_varkostenTable->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 2), true);
        QCOMPARE(f.m_varkostenLineEdit->text(), QStringLiteral("60,50"));
        QCOMPARE(f.m_varkostenTable->item(2, 2)->text(), QStringLiteral("       30,50 EUR"));
        QCOMPARE(f.m_varkostenTable->item(0, 0)->text(), g->datum.toString(QStringLiteral("dd.MM.yyyy")));
    }

    void rechnungstexte()
    {
        g->rechnungswesen.rechnungen.insert(1, rechnung(1, g->datum, 1000000, 30000));
        Rechnung zwei = rechnung(2, g->datum.addDays(-30));
        zwei.mahnstufe = 2;
        zwei.letzteMahnung = g->datum.addDays(-3);
        g->rechnungswesen.rechnungen.insert(2, zwei);
        ReweForm f;
        f.m_rechnungswesenTab->setCurrentIndex(2);
        QTableWidget *t = f.m_rechnungenTable;
        const int r1 = zeileMitText(t, 0, "000001");
        QVERIFY(r1 >= 0);
        QCOMPARE(t->item(r1, 1)->text(), QStringLiteral("000041"));
        QCOMPARE(t->item(r1, 2)->text(), QStringLiteral("01.03.2027"));
        QCOMPARE(t->item(r1, 3)->text(), QStringLiteral("Brenner Sägewerk GmbH"));
        // Shows the gross amount and the deduction side by side, not the net sum of 9700,00.
        QCOMPARE(t->item(r1, 4)->text(), QStringLiteral("10000,00 EUR abzgl. 300,00 EUR"));
        QCOMPARE(t->item(r1, 5)->text(), QString());
        // The reminder level appears in Roman numerals; level 0, as in the first invoice, leaves
        // the cell empty.
        QCOMPARE(t->item(zeileMitText(t, 0, "000002"), 5)->text(), QStringLiteral("II"));
    }

    // A header click sorts the invoices by the cell texts as shown: dates by
    // their day, amounts by their first digits.
    void rechnungenKopfSortiertText_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("Rechnungsnr.") << 0 << QStringList{"000001", "000002", "000003"};
        // Text order and order by value differ in this row and the next, so a sort by real dates
        // or amounts would fail: it would put 20.12.2026 and 500,00 EUR first.
        QTest::newRow("Datum") << 2 << QStringList{"01.03.2027", "15.02.2027", "20.12.2026"};
        QTest::newRow("Betrag") << 4 << QStringList{"10000,00 EUR", "2000,00 EUR", "500,00 EUR"};
    }
    void rechnungenKopfSortiertText()
    {
        QFETCH(int, spalte);
        QFETCH(QStringList, texte);
        g->rechnungswesen.rechnungen.insert(3, rechnung(3, QDate(2026, 12, 20), 50000));
        g->rechnungswesen.rechnungen.insert(1, rechnung(1, QDate(2027, 3, 1), 200000));
        g->rechnungswesen.rechnungen.insert(2, rechnung(2, QDate(2027, 2, 15), 1000000));
        ReweForm f;
        f.resize(716, 437);
        f.m_rechnungswesenTab->setCurrentIndex(2);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTableWidget *t = f.m_rechnungenTable;
        TableClick::sortAscending(t, spalte);
        QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), spalte);
        QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(TableClick::columnTexts(t, spalte), texte);
        // A refill keeps the player's sort.
        f.onDataChanged();
        QCOMPARE(TableClick::columnTexts(t, spalte), texte);
    }

    // Reminder after 10 days, again 10 days after it, then collection 10
    // days after the second; the row turns red when a step is due.
    void mahnungUndInkasso()
    {
        g->rechnungswesen.rechnungen.insert(5, rechnung(5, g->datum));
        Auftrag a;
        a.nummer = 45;
        // The order that invoice 5 refers to, as rechnung() sets 40 + 5.
        g->auftragsverwaltung.auftraege.insert(45, a);
        ReweForm f;
        f.m_rechnungswesenTab->setCurrentIndex(2);
        QTableWidget *t = f.m_rechnungenTable;
        t->selectRow(0);
        QVERIFY(!f.m_mahnungButton->isEnabled());
        QCOMPARE(t->item(0, 0)->background().color(), QColor(Qt::transparent));

        // Both passes wait ten days, counted from the invoice date in the first and from the first
        // reminder in the second.
        for (int stufe = 1; stufe <= 2; ++stufe) {
            g->datum = g->datum.addDays(10);
            f.onDataChanged();
            QCOMPARE(t->item(0, 0)->background().color(), QColor(255, 204, 204));
            // Clearing first makes selectRow() a real change of selection even if the row was
            // still selected, so the buttons are set for the new date.
            t->clearSelection();
            t->selectRow(0);
            QVERIFY(f.m_mahnungButton->isEnabled());
            QVERIFY(!f.m_inkassoButton->isEnabled());
            f.m_mahnungButton->click();
            QCOMPARE(g->rechnungswesen.rechnungen.value(5).mahnstufe, stufe);
            QCOMPARE(g->ablage.kundenRechnungen.size(), stufe);
            // The reminder just sent starts the ten days again, so the button is off although the
            // same row is selected.
            t->selectRow(0);
            QVERIFY(!f.m_mahnungButton->isEnabled());
        }
        // Nine days are one too few. The tenth opens collection and not a third reminder, since
        // level 2 is the highest.
        g->datum = g->datum.addDays(9);
        f.onDataChanged();
        t->selectRow(0);
        QVERIFY(!f.m_inkassoButton->isEnabled());
        g->datum = g->datum.addDays(1);
        f.onDataChanged();
        t->selectRow(0);
        QVERIFY(f.m_inkassoButton->isEnabled());
        QVERIFY(!f.m_mahnungButton->isEnabled());
        f.m_inkassoButton->click();
        // The claim leaves the invoices and enters the collection list. The table empties without
        // a call to onDataChanged() from here.
        QVERIFY(g->rechnungswesen.rechnungen.isEmpty());
        QCOMPARE(g->rechnungswesen.inkasso.size(), 1);
        QCOMPARE(t->rowCount(), 0);
    }

    // Paying removes exactly the chosen bill, whatever the sort, also after
    // the list changed under the open window.
    void bezahlen()
    {
        Rechnungswesen &rw = g->rechnungswesen;
        g->geschaeftsbank.kontostand = 0;
        rw.verbindlichkeiten = {{QDate(2027, 2, 1), 8000, "Bußgeld BAG", false},
                                {QDate(2027, 2, 20), 36000, "Bußgeld Polizei", false},
                                {QDate(2027, 2, 10), 500, "Reparatur", false}};
        ReweForm f;
        f.m_rechnungswesenTab->setCurrentIndex(3);
        QTableWidget *t = f.m_forderungenTable;
        QCOMPARE(t->rowCount(), 3);
        // As texts, 80,00 EUR comes before 5,00 EUR and 360,00 EUR, because 8 > 5 > 3. Row 2 of
        // the table is therefore entry 1 of the list.
        t->sortItems(2, Qt::DescendingOrder);   // by the amount's text: BAG, Reparatur, Polizei
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Bußgeld BAG"));
        QCOMPARE(t->item(2, 1)->text(), QStringLiteral("Bußgeld Polizei"));
        QCOMPARE(t->item(2, 2)->text(), QStringLiteral("360,00 EUR"));
        t->selectRow(2);
        QVERIFY(f.m_bezahlenButton->isEnabled());
        // A seizure of another bill elsewhere moves the list under the window.
        rw.verbindlichkeiten.removeFirst();
        f.m_bezahlenButton->click();
        QCOMPARE(rw.verbindlichkeiten.size(), 1);
        QCOMPARE(rw.verbindlichkeiten.first().betreff, QStringLiteral("Reparatur"));
        // Exactly the 360,00 EUR of the selected bill; the account started at 0 and may go below
        // it.
        QCOMPARE(g->geschaeftsbank.kontostand, -36000);
        QCOMPARE(t->rowCount(), 1);
        // The refill after paying leaves no row selected, so the button is off until the next
        // choice.
        QVERIFY(!f.m_bezahlenButton->isEnabled());
    }
};

VELKOR_TEST_MAIN(TestReweForm)
#include "tst_reweform.moc"
