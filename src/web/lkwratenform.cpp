/*
 * Shows the instalment terms for the offer held by the parent LkwHaendlerForm and buys on the term
 * picked. init() resets the down payment and its upper limit for a new offer; from then on a
 * change of the spin box recalculates the table. A purchase hands over the down payment and the
 * number of months, then shows the thank-you page, or the catalogue if the dealer returns an
 * error.
 */
#include "web/lkwratenform.h"

#include "company/sortitem.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendlerform.h"

#include <QLocale>

namespace {

// Sorted by its value, not its text ("6 Monate" would follow "48 Monate").
QTableWidgetItem *zelle(const QString &text, const QVariant &wert)
{
    auto *item = new SortItem(text, wert);
    // The bare value beside the text: the purchase reads the months from here, so "6 Monate" need
    // not be parsed.
    item->setData(Qt::UserRole, wert);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

LkwRatenForm::LkwRatenForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    LkwHaendlerForm::stilAnwenden(this);
    m_tableWidget->horizontalHeader()->setDefaultSectionSize(150);
    m_tableWidget->verticalHeader()->setVisible(false);
    connect(m_anzahlungSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LkwRatenForm::onAnzahlungSpinBoxValueChanged);
    connect(m_tableWidget, &QTableWidget::itemSelectionChanged, this, &LkwRatenForm::onItemSelectionChanged);
    connect(m_ratenButton, &QPushButton::clicked, this, &LkwRatenForm::onRatenButtonClicked);
    connect(m_backButton, &QPushButton::clicked, this, &LkwRatenForm::onBackButtonClicked);
}

void LkwRatenForm::init()
{
    const LkwAngebot &a = m_haendler->angebot;
    ratenZeile = 0;
    // Blocked to the end of init(): changing the limits or the value would otherwise recalculate
    // the table in between, with the spin box half set up.
    QSignalBlocker block(m_anzahlungSpinBox);
    m_tableWidget->setRowCount(0);
    m_anzahlungSpinBox->setMinimum(1000);
    m_anzahlungSpinBox->setValue(1000);
    m_anzahlungSpinBox->setMaximum(LkwHaendler::maxAnzahlungEuro(a.preis));
    m_lkwNameLabel->setText(Datenbank::lkwkategorie.value(Datenbank::lkwtyp.value(a.lkwTypId).kategorie));
    lkwRatenTabelle();
}

void LkwRatenForm::lkwRatenTabelle()
{
    if (!game)
        return;
    m_tableWidget->clearContents();
    m_tableWidget->setRowCount(LkwHaendler::AnzahlRatenAngebote);
    // Whole euros become cents here: 1000 in the spin box gives 100000.
    const int anzahlung = m_anzahlungSpinBox->text().toInt() * 100;
    const QVector<LkwRatenAngebot> t = game->lkwHaendler.ratenTabelle(m_haendler->angebot.preis, anzahlung);
    for (int i = 0; i < t.size(); ++i) {
        const LkwRatenAngebot &r = t.at(i);
        m_tableWidget->setItem(i, 0, zelle(QStringLiteral("%1 Monate").arg(r.monate), r.monate));
        m_tableWidget->setItem(i, 1, zelle(QStringLiteral("%1 %").arg(r.zinssatz, 0, 'g', 6), r.zinssatz));
        m_tableWidget->setItem(i, 2, zelle(LkwHaendlerForm::betragText(r.rate, false), r.rate));
    }
    m_tableWidget->sortItems(0);
    // Goes back to the recorded row, so that a new down payment does not throw the player back to
    // the first term.
    m_tableWidget->setCurrentCell(ratenZeile, 0);
    m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void LkwRatenForm::onAnzahlungSpinBoxValueChanged(int newValue)
{
    Q_UNUSED(newValue);
    lkwRatenTabelle();
}

void LkwRatenForm::onItemSelectionChanged()
{
    // currentRow() is -1 when there is no current cell; 0 keeps the stored row usable for the next
    // fill.
    ratenZeile = qMax(0, m_tableWidget->currentRow());
    m_ratenButton->setEnabled(true);
}

void LkwRatenForm::onRatenButtonClicked()
{
    const int zeile = m_tableWidget->currentRow();
    if (!game || zeile < 0 || !m_tableWidget->item(zeile, 0))
        return;
    const LkwAngebot a = m_haendler->angebot;
    const int anzahl = a.istNeu() ? m_haendler->anzahl : 1;
    const int monate = m_tableWidget->item(zeile, 0)->data(Qt::UserRole).toInt();
    // Unlike ratenTabelle(), this call gets the down payment in whole euros. The months name the
    // term, so the row's place in the table does not matter.
    const QString fehler = game->lkwHaendler.kaufenAufRaten(m_haendler->gezeigterIndex(), a, anzahl,
                                                            m_haendler->wartungsvertrag,
                                                            m_anzahlungSpinBox->value(), monate);
    if (!fehler.isEmpty()) {
        onBackButtonClicked();
        return;
    }
    m_haendler->gekauftForm->setText(Datenbank::lkwtyp.value(a.lkwTypId).name, anzahl);
    m_haendler->zeigeSeite(LkwHaendlerForm::Gekauft);
}

void LkwRatenForm::onBackButtonClicked()
{
    m_tableWidget->setRowCount(0);
    {
        // Unblocked, a reset from another amount to 1000 would fill the table that was just
        // emptied.
        QSignalBlocker block(m_anzahlungSpinBox);
        m_anzahlungSpinBox->setValue(1000);
    }
    m_haendler->zurUebersicht();
}
