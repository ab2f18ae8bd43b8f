/*
 * Lists the game's vehicle insurance offers in a sortable table and reports which one is current.
 * Each row's first cell carries the offer's index in the game's list, so angebot() finds the right
 * offer even after sorting has moved the rows. That index matches the list as it was at the last
 * fillVersicherungTable(), which has to run again when the offers change.
 */
#include "fleet/lkwversicherungform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/fuhrparktablewidget.h"
#include "platform/locale.h"

LkwVersicherungForm::LkwVersicherungForm(FuhrparkForm *form, QWidget *parent) : QWidget(parent), fuhrparkForm(form)
{
    setupUi(this);
    // The 75-pixel buttons hold their captions without the shared style's padding.
    setStyleSheet(QStringLiteral("QPushButton { padding: 0px 2px; }"));
    m_table->setRowCount(0);
    // A current row may vanish only with the rows; OK follows it.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { m_okButton->setEnabled(angebot() != -1); });
}

void LkwVersicherungForm::fillVersicherungTable()
{
    QHeaderView *h = m_table->horizontalHeader();
    // The sort column and direction are kept here and applied again once the rows are in.
    const int spalte = h->sortIndicatorSection();
    const Qt::SortOrder ordnung = h->sortIndicatorOrder();
    m_table->clearContents();
    // With sorting on, setting one cell could move its row at once, and the next cells for row i
    // would land in another offer's row.
    m_table->setSortingEnabled(false);
    // Without a game the list is empty and the table ends up with no rows.
    const QVector<Fahrzeugversicherung> angebote = game ? game->versicherungen.fahrzeugversicherungen
                                                        : QVector<Fahrzeugversicherung>();
    m_table->setRowCount(angebote.size());
    for (int i = 0; i < angebote.size(); ++i) {
        const Fahrzeugversicherung &v = angebote.at(i);
        auto *name = new QTableWidgetItem(Datenbank::versicherung.value(v.versicherer).name);
        name->setData(Qt::UserRole, i);
        m_table->setItem(i, 0, name);
        const int betraege[4] = {v.vkSelbstbeteiligung, v.vkBeitrag, v.tkSelbstbeteiligung, v.tkBeitrag};
        for (int c = 0; c < 4; ++c)
            m_table->setItem(i, c + 1, new QTableWidgetItem(GermanLocale::money(betraege[c])));
        for (int c = 0; c < 5; ++c)
            m_table->item(i, c)->setTextAlignment(Qt::AlignCenter);
    }
    m_table->resizeColumnsToContents();
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(spalte, ordnung);
    // NoUpdate makes the first row current without selecting it.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    // The signal stays silent when the current cell does not change, so the button is also set
    // here.
    m_okButton->setEnabled(angebot() != -1);
}

int LkwVersicherungForm::angebot() const
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : m_table->item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}
