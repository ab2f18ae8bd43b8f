/*
 * Lists the player's orders that can still be handed back and passes the selected one to the
 * exchange. The table is rebuilt when the order management reports a change and after each attempt
 * to sell. Each row carries its order number in the first cell, which links the sorted table back
 * to the order. The sell button follows the selection, and updateTable sets it again after every
 * rebuild.
 */
#include "orders/frachtboerseverkaufenform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "orders/frachtboerseform.h"
#include "orders/preisformat.h"

namespace {

// Capital MM is the month and small mm the minute; without an AM/PM mark hh counts from 00 to 23.
const QString Zeit = QStringLiteral("dd.MM.yyyy hh:mm");

// The line break puts start and end of a window under each other in one cell.
QString fenster(const QDateTime &start, const QDateTime &ende)
{
    return start.toString(Zeit) + QStringLiteral(" Uhr -\n") + ende.toString(Zeit)
        + QStringLiteral(" Uhr");
}

} // namespace

FrachtboerseVerkaufenForm::FrachtboerseVerkaufenForm(FrachtboerseForm *parent) : QWidget(parent)
{
    setupUi(this);
    m_bgLabel->lower();
    m_sellButton->setEnabled(false);
    // Fills the page before the connections exist; this first run also switches sorting on for all
    // later ones.
    updateTable();
    connect(m_sellTable, &QTableWidget::itemSelectionChanged, this,
            &FrachtboerseVerkaufenForm::onItemSelectionChanged);
    connect(m_sellButton, &QPushButton::clicked, this, &FrachtboerseVerkaufenForm::onSellButtonClicked);
    connect(m_homeButton, &QPushButton::clicked, parent, &FrachtboerseForm::onHomeButtonClicked);
    if (Game *g = Game::instance())
        connect(&g->auftragsverwaltung, &Auftragsverwaltung::signalDataChanged, this,
                &FrachtboerseVerkaufenForm::onDataChanged);
}

void FrachtboerseVerkaufenForm::onDataChanged()
{
    updateTable();
}

void FrachtboerseVerkaufenForm::onItemSelectionChanged()
{
    m_sellButton->setEnabled(!m_sellTable->selectedItems().isEmpty());
}

void FrachtboerseVerkaufenForm::updateTable()
{
    QHeaderView *header = m_sellTable->horizontalHeader();
    const int sortColumn = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    // Must be read before sorting is switched off below, or it would always be false and the
    // player's column would be lost at each rebuild.
    const bool sortiert = m_sellTable->isSortingEnabled();
    m_sellTable->clearContents();
    // Off while filling, since a cell set in the sorted column could move its row before the rest
    // of the cells are in place.
    m_sellTable->setSortingEnabled(false);

    Game *g = Game::instance();
    int row = 0;
    if (g) {
        const Kunden &kunden = g->kunden;
        // Room for every order; the rows left over by the skipped ones are cut off after the loop.
        m_sellTable->setRowCount(g->auftragsverwaltung.auftraege.size());
        for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
            const Frachtdaten &f = a.frachtdaten;
            // Only unplanned orders whose pick-up day lies after the current game day qualify: a
            // pick-up today is already too late, one tomorrow still counts.
            if (a.status != Auftragsstatus::Ungeplant || !(f.abholDatum > g->datum))
                continue;
            const Kunde &s = kunden.getKunde(f.sender);
            const Kunde &e = kunden.getKunde(f.empfaenger);
            // Padded with zeros because the cells sort as text: 42 becomes 000042 and stands
            // before 000100, while a plain "42" would come after "100". This holds up to six
            // digits.
            auto *nr = new QTableWidgetItem(QString::asprintf("%06d", a.nummer));
            // The plain number for onSellButtonClicked, independent of the padded text and of the
            // row's position.
            nr->setData(Qt::UserRole, a.nummer);
            // Listed in column order; the table owns the items once setItem has taken them.
            QTableWidgetItem *items[8] = {
                nr,
                new QTableWidgetItem(Datenbank::firma.value(s.firma).name + QLatin1Char(' ')
                                     + Datenbank::gewerbetyp.value(s.gewerbetyp).name
                                     + QLatin1Char(' ')
                                     + Datenbank::rechtsform.value(s.rechtsform).name),
                new QTableWidgetItem(Datenbank::stadt.value(s.stadt).name + QStringLiteral(", ")
                                     + Datenbank::land.value(s.land)),
                new QTableWidgetItem(fenster(a.getAbholungStart(), a.getAbholungEnde())),
                new QTableWidgetItem(Datenbank::stadt.value(e.stadt).name + QStringLiteral(", ")
                                     + Datenbank::land.value(e.land)),
                new QTableWidgetItem(fenster(a.getLieferungStart(), a.getLieferungEnde())),
                new QTableWidgetItem(Datenbank::waren.value(f.ware).name),
                new QTableWidgetItem(Preisformat::menge(f.menge, f.ware, true)),
            };
            for (int c = 0; c < 8; ++c)
                m_sellTable->setItem(row, c, items[c]);
            ++row;
        }
    }
    m_sellTable->setRowCount(row);
    m_sellTable->setSortingEnabled(true);
    // Until the player picks a column the list keeps the order numbers' order.
    if (sortiert)
        m_sellTable->sortItems(sortColumn, sortOrder);
    else
        m_sellTable->sortItems(0, Qt::AscendingOrder);
    // Brings the button in line with what is selected after the rebuild, whether or not the table
    // has sent a signal.
    onItemSelectionChanged();
}

void FrachtboerseVerkaufenForm::onSellButtonClicked()
{
    const QList<QTableWidgetItem *> selected = m_sellTable->selectedItems();
    Game *g = Game::instance();
    if (selected.isEmpty() || !g)
        return;
    // The selection holds single cells, so the first one only supplies the row; the number is in
    // that row's first column. One click sells one order.
    QTableWidgetItem *item = m_sellTable->item(selected.first()->row(), 0);
    if (!item)
        return;
    // The exchange checks membership, state, pick-up day and invoice again.
    g->frachtboerse.verkaufeAuftrag(item->data(Qt::UserRole).toInt());
    // Runs whether or not the sale went through. It deletes the old cells, so item and selected
    // must not be used after it.
    updateTable();
}
