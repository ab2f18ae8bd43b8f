/*
 * Shows the offered articles of one category and buys the selected one. Each list entry carries
 * its article's id, with which selection and purchase ask the shop model. After a purchase the
 * list and the balance are read again from the game.
 */
#include "web/onlineshopform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "web/onlineshop.h"

OnlineshopForm::OnlineshopForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    m_onlineshopListWidget->setIconSize(QSize(264, 177));
    hide();
    updateOnlineshop(0);
    updateKontostand();
    // Connected after the first fill, so building the list does not yet call the slots.
    connect(m_highlightsButton, &QPushButton::clicked, this, &OnlineshopForm::onHighlightsButtonClicked);
    connect(m_technikButton, &QPushButton::clicked, this, &OnlineshopForm::onTechnikButtonClicked);
    connect(m_gartenButton, &QPushButton::clicked, this, &OnlineshopForm::onGartenButtonClicked);
    connect(m_wohnenButton, &QPushButton::clicked, this, &OnlineshopForm::onWohnenButtonClicked);
    connect(m_buyButton, &QPushButton::clicked, this, &OnlineshopForm::onBuyButtonClicked);
    connect(m_onlineshopListWidget, &QListWidget::currentItemChanged, this, &OnlineshopForm::onItemClicked);
}

QString OnlineshopForm::listenText(int id)
{
    const ShopArtikel *a = game ? game->onlineshop.artikelMitId(id) : nullptr;
    if (!a)
        return QString();
    // Whole euros only: the division drops the cents, so 129950 is shown as 1299 EUR.
    return Onlineshop::kategorieNamen().value(a->kategorie) + QStringLiteral("\n") + a->name
        + QStringLiteral("\n\nPreis: ") + QString::number(a->preis / 100) + QStringLiteral(" EUR");
}

QIcon OnlineshopForm::artikelIcon(int id)
{
    return QIcon(QStringLiteral("./websites/onlineshop/onlineshop_fotos/") + Datenbank::onlineshop.value(id).foto
                 + QStringLiteral(".png"));
}

void OnlineshopForm::onHighlightsButtonClicked()
{
    // Remembered so that the list can be rebuilt for the same category after a purchase.
    kategorie = 0;
    updateOnlineshop(kategorie);
}

void OnlineshopForm::onTechnikButtonClicked()
{
    kategorie = 1;
    updateOnlineshop(kategorie);
}

void OnlineshopForm::onGartenButtonClicked()
{
    kategorie = 2;
    updateOnlineshop(kategorie);
}

void OnlineshopForm::onWohnenButtonClicked()
{
    kategorie = 3;
    updateOnlineshop(kategorie);
}

void OnlineshopForm::updateOnlineshop(int k)
{
    m_onlineshopListWidget->clear();
    if (!game)
        return;
    for (const ShopArtikel &a : qAsConst(game->onlineshop.artikel)) {
        if (a.kategorie != k || a.status != ShopArtikel::ImAngebot)
            continue;
        // Passing the list as parent inserts the entry and gives the list ownership; clear()
        // deletes it.
        auto *item = new QListWidgetItem(artikelIcon(a.id), listenText(a.id), m_onlineshopListWidget);
        // The row says nothing about the article's position in the stock, because other categories
        // and articles not on offer are left out.
        item->setData(Qt::UserRole, a.id);
    }
}

void OnlineshopForm::onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *)
{
    // Without a current entry, as after clearing the list, button and hint stay as they are; the
    // buy slot tests the selection itself.
    if (!itemNow || !game)
        return;
    const QString hinweis = game->onlineshop.kaufHinweis(itemNow->data(Qt::UserRole).toInt());
    m_buyButton->setEnabled(hinweis.isEmpty());
    m_hinweisLabel->setText(hinweis);
}

void OnlineshopForm::onBuyButtonClicked()
{
    QListWidgetItem *item = m_onlineshopListWidget->currentItem();
    if (!item || !game)
        return;
    QString warum;
    // The model checks offer and home again, as they may have changed since the selection.
    if (!game->onlineshop.kaufen(item->data(Qt::UserRole).toInt(), &warum)) {
        m_hinweisLabel->setText(warum);
        m_buyButton->setEnabled(false);
        return;
    }
    // The bought article is no longer on offer and so drops out of the rebuilt list.
    updateOnlineshop(kategorie);
    updateKontostand();
}

void OnlineshopForm::updateKontostand()
{
    m_vermoegenLabel->setText(game ? game->privatbank.getKontostandText() : QString());
}
