/*
 * Switches between the list of homes and one home's details, and carries the filter between them.
 * Opening a home stores the current filter in the detail page; going back, by button or by
 * purchase, rebuilds the list with it and refreshes the balance.
 */
#include "web/immobilienform.h"

#include "core/game.h"
#include "web/immobilienuebersichtform.h"
#include "web/immodetailform.h"
#include "web/makler.h"

ImmobilienForm::ImmobilienForm(int kategorieNummer, QWidget *parent)
    : QWidget(parent)
    , m_kategorieNummer(kategorieNummer >= 0 && kategorieNummer <= 3 ? kategorieNummer : 0)
{
    setupUi(this);
    hide();
    m_uebersicht = new ImmobilienUebersichtForm(this);
    m_detail = new ImmoDetailForm(this);
    m_stackedWidget->insertWidget(0, m_uebersicht);
    m_stackedWidget->insertWidget(1, m_detail);
    m_stackedWidget->setCurrentIndex(0);
    // Number 0 means all homes, and 1 to 3 mean category 0 to 2. The explicit call fills the list
    // for 0 as well, where the combo's index may not change and so sends no signal.
    m_uebersicht->updateImmobilien(m_kategorieNummer - 1);
    m_uebersicht->m_filterCombo->setCurrentIndex(m_kategorieNummer);
    connect(m_uebersicht->m_showButton, &QPushButton::clicked, this, &ImmobilienForm::onShowButtonClicked);
    connect(m_uebersicht->m_immoListWidget, &QListWidget::itemDoubleClicked, this,
            &ImmobilienForm::onItemDoubleClicked);
    connect(m_detail->m_backButton, &QPushButton::clicked, this, &ImmobilienForm::onBackButtonClicked);
    // ImmoDetailForm connected its purchase slot to this button in its constructor, and Qt calls
    // slots in connection order, so the list is rebuilt after the purchase.
    connect(m_detail->m_buyButton, &QPushButton::clicked, this, &ImmobilienForm::onBackButtonClicked);
}

void ImmobilienForm::onShowButtonClicked()
{
    QListWidgetItem *item = m_uebersicht->m_immoListWidget->currentItem();
    if (!item || !game)
        return;
    const int i = item->data(Qt::UserRole).toInt();
    const Immobilie *h = game->makler.immobilie(i);
    if (i == -1 || !h)
        return;
    m_detail->m_buyButton->setEnabled(qint64(game->privatbank.kontostand) >= h->preis);
    m_detail->showDetail(i);
    m_stackedWidget->setCurrentIndex(1);
    m_detail->filter = m_uebersicht->m_filterCombo->currentIndex() - 1;
}

void ImmobilienForm::onItemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        m_uebersicht->m_immoListWidget->setCurrentItem(item);
    onShowButtonClicked();
}

void ImmobilienForm::onBackButtonClicked()
{
    m_uebersicht->updateImmobilien(m_detail->filter);
    m_uebersicht->updateKontostand();
    m_stackedWidget->setCurrentIndex(0);
}
