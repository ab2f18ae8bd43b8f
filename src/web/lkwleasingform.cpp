/*
 * Fills a two-column table with the leasing offers worked out from the price and category of the
 * offer shown, and leases on the row picked. The offer, the number of trucks and the maintenance
 * contract are read from the parent LkwHaendlerForm, so init() has to run again whenever the offer
 * changes. Success leads to the thank-you page, an error back to the catalogue.
 */
#include "web/lkwleasingform.h"

#include "company/sortitem.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendlerform.h"

namespace {

// Beside the amount (Qt::UserRole) and the sort key (SortItem::KeyRole).
constexpr int ProzentRole = SortItem::KeyRole + 1;

} // namespace

LkwLeasingForm::LkwLeasingForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    // Kept before any title is shrunk: passeTitelAn() starts from this size, so a short name after
    // a long one is large again.
    m_namePunkte = m_lkwNameLabel->font().pointSize();
    LkwHaendlerForm::stilAnwenden(this);
    m_tableWidget->horizontalHeader()->setDefaultSectionSize(150);
    m_tableWidget->verticalHeader()->setVisible(false);
    connect(m_tableWidget, &QTableWidget::itemSelectionChanged, this, &LkwLeasingForm::onItemSelectionChanged);
    connect(m_leasenButton, &QPushButton::clicked, this, &LkwLeasingForm::onLeasenButtonClicked);
    connect(m_backButton, &QPushButton::clicked, this, &LkwLeasingForm::onBackButtonClicked);
}

void LkwLeasingForm::init()
{
    m_tableWidget->setRowCount(0);
    m_lkwNameLabel->setText(Datenbank::lkwtyp.value(m_haendler->angebot.lkwTypId).name);
    lkwLeasingTabelle();
}

void LkwLeasingForm::lkwLeasingTabelle()
{
    const LkwAngebot &a = m_haendler->angebot;
    const LkwTypInfo typ = Datenbank::lkwtyp.value(a.lkwTypId);
    m_lkwNameLabel->setText(typ.name);
    LkwHaendlerForm::passeTitelAn(m_lkwNameLabel, m_namePunkte);
    m_tableWidget->clearContents();
    m_tableWidget->setRowCount(LkwHaendler::AnzahlLeasingAngebote);
    const QVector<LkwLeasingAngebot> t = LkwHaendler::leasingTabelle(a.preis, typ.kategorie);
    for (int i = 0; i < t.size(); ++i) {
        const LkwLeasingAngebot &l = t.at(i);
        // The percentage goes along: the dealer prices the row again on leasing.
        // The rows sort by the amount, not its text ("4195,00" before "20975,00").
        QTableWidgetItem *d = new SortItem(LkwHaendlerForm::betragText(l.anzahlung, false), l.anzahlung);
        d->setData(Qt::UserRole, l.anzahlung);
        d->setData(ProzentRole, l.prozent);
        auto *r = new QTableWidgetItem(LkwHaendlerForm::betragText(l.rate, false));
        r->setData(Qt::UserRole, l.rate);
        for (QTableWidgetItem *item : {d, r}) {
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
        m_tableWidget->setItem(i, 0, d);
        m_tableWidget->setItem(i, 1, r);
    }
    // Ascending down payment; the first offer is the current one.
    m_tableWidget->sortItems(0);
    m_tableWidget->setCurrentCell(0, 0);
    m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void LkwLeasingForm::onItemSelectionChanged()
{
    m_leasenButton->setEnabled(true);
}

void LkwLeasingForm::onLeasenButtonClicked()
{
    const int zeile = m_tableWidget->currentRow();
    if (!game || zeile < 0 || !m_tableWidget->item(zeile, 0))
        return;
    // A copy, because the type id is needed again after the dealer has acted. A used truck is a
    // single vehicle, so the chosen number counts for new ones only.
    const LkwAngebot a = m_haendler->angebot;
    const int anzahl = a.istNeu() ? m_haendler->anzahl : 1;
    // Read from the item, not derived from the row number, because sorting may have moved the row.
    const int prozent = m_tableWidget->item(zeile, 0)->data(ProzentRole).toInt();
    // The position is looked up afresh and is -1 when the offer has gone; the offer itself goes
    // along to identify it.
    const QString fehler = game->lkwHaendler.leasen(m_haendler->gezeigterIndex(), a, anzahl,
                                                    m_haendler->wartungsvertrag, prozent);
    if (!fehler.isEmpty()) {
        onBackButtonClicked();
        return;
    }
    m_haendler->gekauftForm->setText(Datenbank::lkwtyp.value(a.lkwTypId).name, anzahl);
    m_haendler->zeigeSeite(LkwHaendlerForm::Gekauft);
}

void LkwLeasingForm::onBackButtonClicked()
{
    // Without rows there is no current row, so the leasing button does nothing until the table is
    // filled again.
    m_tableWidget->setRowCount(0);
    m_haendler->zurUebersicht();
}
