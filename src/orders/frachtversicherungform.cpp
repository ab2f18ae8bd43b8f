/*
 * Shows the insurers' offers of the running game in a sortable table and the amount of the current
 * one below it. fillTable stores each offer's list index in the first cell; currentOffer reads it
 * back, and onItemSelectionChanged uses it to look up the amount.
 */
#include "orders/frachtversicherungform.h"

#include "core/datenbank.h"
#include "core/game.h"

namespace {

// Splits cents into euros and two digits: 1205 gives "12,05 EUR". For -1205 the remainder is -5,
// and qAbs keeps that second minus out of the text.
QString geld(int cents)
{
    return QString::asprintf("%d,%02d EUR", cents / 100, qAbs(cents % 100));
}

QTableWidgetItem *zentriert(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Leaves the table empty; the offers appear only after a call of fillTable.
FrachtVersicherungForm::FrachtVersicherungForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &FrachtVersicherungForm::onItemSelectionChanged);
}

void FrachtVersicherungForm::fillTable()
{
    QHeaderView *header = m_table->horizontalHeader();
    const int sortColumn = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    m_table->clearContents();
    // Sorting would move rows during filling and scatter the three cells of an offer.
    m_table->setSortingEnabled(false);
    Game *g = Game::instance();
    const int n = g ? g->versicherungen.transportversicherungen.size() : 0;
    m_table->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const Transportversicherung &t = g->versicherungen.transportversicherungen.at(i);
        QTableWidgetItem *name = zentriert(Datenbank::versicherung.value(t.versicherer).name);
        // The position in the game's list, kept because the row changes with sorting. It holds
        // only as long as the list keeps its order.
        name->setData(Qt::UserRole, i);
        m_table->setItem(i, 0, name);
        m_table->setItem(i, 1, zentriert(geld(t.selbstbeteiligung)));
        m_table->setItem(i, 2, zentriert(geld(t.betrag)));
    }
    m_table->resizeColumnsToContents();
    m_table->setSortingEnabled(true);
    m_table->sortItems(sortColumn, sortOrder);
    // Done after sorting, so the topmost visible row is chosen; if that shows offer 2 of the list,
    // currentOffer returns 2.
    if (n > 0)
        m_table->setCurrentCell(0, 0);
    onItemSelectionChanged();
}

int FrachtVersicherungForm::currentOffer() const
{
    const int row = m_table->currentRow();
    QTableWidgetItem *item = row >= 0 ? m_table->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void FrachtVersicherungForm::onItemSelectionChanged()
{
    Game *g = Game::instance();
    const int i = currentOffer();
    // The list may have become shorter since the table was filled, so the stored index is checked
    // against its present size.
    if (!g || i < 0 || i >= g->versicherungen.transportversicherungen.size()) {
        m_summeLabel->setText(tr("Summe:"));
        return;
    }
    m_summeLabel->setText(tr("Summe: ") + geld(g->versicherungen.transportversicherungen.at(i).betrag));
}
