/*
 * Shows the market's offers in a table, narrows them by sender land, receiver land and equipment,
 * and passes the chosen one to the exchange. The filter slots store their choice in von, nach or
 * ausstattung and then call updateTable, as does the exchange's signalDataChanged. updateTable
 * rebuilds every row from the running game's list. The offer's id travels in the row's first cell,
 * where onBuyButtonClicked picks it up again.
 */
#include "orders/frachtboersekaufenform.h"

#include "company/sortitem.h"
#include "core/datenbank.h"
#include "core/guihelpers.h"
#include "core/game.h"
#include "orders/frachtboerseform.h"
#include "orders/preisformat.h"
#include "platform/locale.h"

#include <algorithm>

namespace {

// Lands with this id or a higher one get no entry in the filter boxes; their offers still show
// while the filter stands at -1.
constexpr int UeberseeAb = 10000;

// Gives "town, land", or an empty text without a running game or for an index outside the customer
// list.
QString ortText(int kunde)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(kunde))
        return QString();
    const Kunde &k = g->kunden.getKunde(kunde);
    return Datenbank::stadt.value(k.stadt).name + QStringLiteral(", ")
        + Datenbank::land.value(k.land);
}

// The common date form, sorted by the time itself.
QTableWidgetItem *zeitZelle(const QDate &datum, const QTime &zeit)
{
    // The seconds serve as sort key only. Fixed UTC keeps a change to or from summer time from
    // shifting their order.
    const QDateTime dt(datum, zeit, Qt::UTC);
    return new SortItem(GermanLocale::shortDate(datum) + QLatin1Char(' ') + GermanLocale::shortTime(zeit),
                        dt.toSecsSinceEpoch());
}

// Returns -1 for an unknown customer. That equals no land in the boxes, so such an offer drops out
// as soon as its land filter is set.
int landVon(int kunde)
{
    Game *g = Game::instance();
    return g && g->kunden.isValid(kunde) ? g->kunden.getKunde(kunde).land : -1;
}

void fillLaender(QComboBox *box)
{
    QList<QPair<int, QString>> laender;
    for (auto it = Datenbank::land.constBegin(); it != Datenbank::land.constEnd(); ++it)
        if (it.key() < UeberseeAb)
            laender.append({ it.key(), it.value() });
    // Sorted by name for the player; the land id goes along as item data, since the position in
    // the box says nothing about it.
    std::stable_sort(laender.begin(), laender.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) {
                         return a.second < b.second;
                     });
    box->clear();
    // Comes first, so the box starts on -1, the same value von and nach start with.
    box->addItem(QCoreApplication::translate("FrachtboerseKaufenForm", "Alle"), -1);
    for (const auto &l : qAsConst(laender))
        box->addItem(l.second, l.first);
}

} // namespace

FrachtboerseKaufenForm::FrachtboerseKaufenForm(FrachtboerseForm *parent) : QWidget(parent)
{
    setupUi(this);
    m_bgLabel->lower();
    m_buyButton->setEnabled(false);
    fillLaender(m_vonLandComboBox);
    fillLaender(m_nachLandComboBox);
    // Eleven columns of long town and goods names: the cells wrap between
    // words where the page is narrow, so that none is cut.
    m_buyTable->setWordWrap(true);
    fitColumnsCompact(m_buyTable);
    // Filled once by hand: the boxes got their entries before the connections below exist, so
    // those index changes reach no slot.
    updateTable();
    connect(m_buyTable, &QTableWidget::itemSelectionChanged, this,
            &FrachtboerseKaufenForm::onItemSelectionChanged);
    connect(m_buyButton, &QPushButton::clicked, this, &FrachtboerseKaufenForm::onBuyButtonClicked);
    connect(m_vonLandComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrachtboerseKaufenForm::onVonLandComboBoxIndexChanged);
    connect(m_nachLandComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrachtboerseKaufenForm::onNachLandComboBoxIndexChanged);
    connect(m_ausstattungComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrachtboerseKaufenForm::onAusstattungComboBoxIndexChanged);
    connect(m_homeButton, &QPushButton::clicked, parent, &FrachtboerseForm::onHomeButtonClicked);
    if (Game *g = Game::instance())
        connect(&g->frachtboerse, &Frachtboerse::signalDataChanged, this,
                &FrachtboerseKaufenForm::onDataChanged);
}

void FrachtboerseKaufenForm::onVonLandComboBoxIndexChanged(int index)
{
    // An index of -1 has no item data. A plain toInt would turn that into 0 and filter by land 0,
    // so it is mapped to -1, all lands.
    von = m_vonLandComboBox->itemData(index).isValid() ? m_vonLandComboBox->itemData(index).toInt() : -1;
    updateTable();
}

void FrachtboerseKaufenForm::onNachLandComboBoxIndexChanged(int index)
{
    nach = m_nachLandComboBox->itemData(index).isValid() ? m_nachLandComboBox->itemData(index).toInt() : -1;
    updateTable();
}

void FrachtboerseKaufenForm::onAusstattungComboBoxIndexChanged(int index)
{
    // The position in the box is the filter value itself, so its entries must stay in the order
    // all, without, only with.
    ausstattung = index;
    updateTable();
}

void FrachtboerseKaufenForm::onDataChanged()
{
    updateTable();
}

void FrachtboerseKaufenForm::onItemSelectionChanged()
{
    m_buyButton->setEnabled(m_buyTable->currentRow() >= 0);
}

void FrachtboerseKaufenForm::updateTable()
{
    QHeaderView *header = m_buyTable->horizontalHeader();
    // Read before the rebuild, so that the player's column and direction can be restored at the
    // end.
    const int sortColumn = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    m_buyTable->clearContents();
    // With sorting on, setting a cell in the sorted column could move the row at once, and the
    // remaining cells would land in another offer's row.
    m_buyTable->setSortingEnabled(false);

    Game *g = Game::instance();
    int row = 0;
    if (g) {
        // An upper bound: row counts only offers that pass the filters. With 40 offers and 12
        // passing, 40 rows are made and cut to 12 after the loop.
        m_buyTable->setRowCount(g->frachtboerse.auftraege.size());
        for (const FrachtboerseAuftrag &a : qAsConst(g->frachtboerse.auftraege)) {
            const Frachtdaten &f = a.frachtdaten;
            const WareInfo ware = Datenbank::waren.value(f.ware);
            const bool sonder = ware.uebergroesse || ware.gefahrgut;
            QColor farbe(255, 255, 255, 170);
            if (f.ausstattung != 0)
                farbe = QColor(204, 255, 204, 170);
            // Tested after the equipment, so red wins over green when a load has both.
            if (sonder)
                farbe = QColor(255, 204, 204, 170);

            // The filters skip an offer before any cell is created, so nothing has to be freed on
            // the way out.
            if (von != -1 && von != landVon(f.sender))
                continue;
            if (nach != -1 && nach != landVon(f.empfaenger))
                continue;
            // Oversized or dangerous goods count as special even with no equipment bit set: such a
            // load is hidden under filter 1 and shown under filter 2.
            const bool mitAusstattung = f.ausstattung != 0 || sonder;
            if (ausstattung == 1 && mitAusstattung)
                continue;
            if (ausstattung == 2 && !mitAusstattung)
                continue;

            auto *datum = new SortItem(GermanLocale::shortDate(a.datum), a.datum);
            // Sorting moves rows, so the row number cannot identify the offer; the id in the first
            // column can.
            datum->setData(Qt::UserRole, a.id);
            // The order here is the column order of the table, which takes ownership of each item
            // through setItem. In the last column oversize takes precedence over dangerous goods.
            QTableWidgetItem *items[11] = {
                datum,
                new QTableWidgetItem(Datenbank::frachtanbieter.value(a.anbieter)),
                new QTableWidgetItem(Preisformat::gepolstert(a.preis)),
                new QTableWidgetItem(ware.name),
                new QTableWidgetItem(Preisformat::menge(f.menge, f.ware)),
                new QTableWidgetItem(ortText(f.sender)),
                new QTableWidgetItem(ortText(f.empfaenger)),
                zeitZelle(f.abholDatum, f.abholZeit),
                zeitZelle(f.lieferDatum, f.lieferZeit),
                new QTableWidgetItem(Sonderausstattung::text(f.ausstattung)),
                new QTableWidgetItem(ware.uebergroesse ? tr("Übergröße")
                                     : ware.gefahrgut ? tr("Gefahrgut") : QString()),
            };
            for (int c = 0; c < 11; ++c) {
                items[c]->setBackground(farbe);
                m_buyTable->setItem(row, c, items[c]);
            }
            ++row;
        }
    }
    m_buyTable->setRowCount(row);
    m_buyTable->setSortingEnabled(true);
    m_buyTable->sortItems(sortColumn, sortOrder);
    fitColumnsCompact(m_buyTable);
    // The rebuild may change the current row without a selection signal, so the button is set
    // explicitly.
    onItemSelectionChanged();
}

void FrachtboerseKaufenForm::onBuyButtonClicked()
{
    const int row = m_buyTable->currentRow();
    Game *g = Game::instance();
    if (row < 0 || !g)
        return;
    QTableWidgetItem *item = m_buyTable->item(row, 0);
    if (!item)
        return;
    // The exchange checks the membership and the offer again: page scripts
    // can call this slot whatever state the button is in.
    if (g->frachtboerse.kaufeAuftrag(item->data(Qt::UserRole).toInt()) < 0) {
        // A negative result means that nothing was bought; the rebuild brings the table back in
        // line with the exchange's offers.
        updateTable();
        return;
    }
    m_buyTable->removeRow(row);
    onItemSelectionChanged();
}
