/*
 * Shows the dealer's cars of one category with picture, data and trade-in sum, and lets the player
 * buy the selected one. A category button goes through zeige() to updateAutos(), which rebuilds
 * the list and, in step with it, the copies in m_gezeigt. Selecting a row sets the buy button by
 * the private balance, and a purchase passes the copy to Autohaendler::kaufen(), which looks it up
 * in the current stock.
 */
#include "web/autohaendlerform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/locale.h"
#include "web/autohaendler.h"

AutohaendlerForm::AutohaendlerForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    m_autoListWidget->setIconSize(QSize(160, 120));
    hide();
    updateAutos(0);
    updateKontostand();
    connect(m_smallButton, &QPushButton::clicked, this, &AutohaendlerForm::onSmallButtonClicked);
    connect(m_middleButton, &QPushButton::clicked, this, &AutohaendlerForm::onMiddleButtonClicked);
    connect(m_sportButton, &QPushButton::clicked, this, &AutohaendlerForm::onSportButtonClicked);
    connect(m_luxusButton, &QPushButton::clicked, this, &AutohaendlerForm::onLuxusButtonClicked);
    connect(m_buyButton, &QPushButton::clicked, this, &AutohaendlerForm::onBuyButtonClicked);
    connect(m_autoListWidget, &QListWidget::currentItemChanged, this, &AutohaendlerForm::onItemClicked);
}

QString AutohaendlerForm::autoText(const Pkw &c)
{
    if (!game)
        return QString();
    const qint64 alt = game->autohaendler.altwagenWert();
    // The sign picks the label and the amount is shown positive: a price of 1000000 against a
    // trade-in of 1200000 reads as a credit of 200000 cents.
    const qint64 d = qint64(c.preis) - alt;
    return Datenbank::pkw.value(c.pkwId).name + QStringLiteral("\n") + QStringLiteral("\nBaujahr:\t        ")
        + QString::number(c.baujahr) + QStringLiteral("\nKilometerstand:     ") + tr("%1 km").arg(c.km)
        + QStringLiteral("\nAussenfarbe:\t        ") + Autohaendler::farbName(c.farbe) + QStringLiteral("\n")
        + QStringLiteral("\nPreis:\t        ") + GermanLocale::money(c.preis) + QStringLiteral("\nWert Altfahrzeug:   ") + GermanLocale::money(alt)
        + QStringLiteral("\n") + QStringLiteral("-------------------------------------------\n")
        + (d < 0 ? QStringLiteral("Gutschrift:\t       ") : QStringLiteral("Rechnungsbetrag: ")) + QStringLiteral(" ")
        + GermanLocale::money(d < 0 ? -d : d);
}

QIcon AutohaendlerForm::autoIcon(const Pkw &c)
{
    // The fixed 0 fits because farbe has one digit, 1 to 8: colour 3 ends in "_farbe03.png".
    return QIcon(QStringLiteral("./websites/autohaendler/auto_grafiken/") + Datenbank::pkw.value(c.pkwId).bild
                 + QStringLiteral("_farbe0") + QString::number(c.farbe) + QStringLiteral(".png"));
}

void AutohaendlerForm::zeige(int k, QPushButton *aktiv)
{
    kategorie = k;
    for (QPushButton *b : {m_smallButton, m_middleButton, m_sportButton, m_luxusButton})
        b->setChecked(b == aktiv);
    updateAutos(kategorie);
}

void AutohaendlerForm::onSmallButtonClicked() { zeige(0, m_smallButton); }
void AutohaendlerForm::onMiddleButtonClicked() { zeige(1, m_middleButton); }
// Sport is category 3 and luxury category 2, so the numbers do not follow the order of the
// buttons.
void AutohaendlerForm::onSportButtonClicked() { zeige(3, m_sportButton); }
void AutohaendlerForm::onLuxusButtonClicked() { zeige(2, m_luxusButton); }

void AutohaendlerForm::updateAutos(int k)
{
    m_autoListWidget->clear();
    m_gezeigt.clear();
    if (!game)
        return;
    for (const Pkw &c : qAsConst(game->autohaendler.fahrzeuge)) {
        if (Datenbank::pkw.value(c.pkwId).kategorie != k)
            continue;
        auto *item = new QListWidgetItem(autoIcon(c), autoText(c), m_autoListWidget);
        // Taken before the append below, so the number stored is the index this car gets in
        // m_gezeigt.
        item->setData(Qt::UserRole, m_gezeigt.size());
        item->setTextAlignment(Qt::AlignLeft);
        item->setSizeHint(QSize(235, 310));
        m_gezeigt.append(c);
    }
}

bool AutohaendlerForm::gewaehlt(Pkw *fahrzeug) const
{
    const QListWidgetItem *item = m_autoListWidget->currentItem();
    const int zeile = item ? item->data(Qt::UserRole).toInt() : -1;
    // The output is written only when the row number fits the copies, so callers must not use it
    // after false.
    if (zeile < 0 || zeile >= m_gezeigt.size())
        return false;
    *fahrzeug = m_gezeigt.at(zeile);
    return true;
}

void AutohaendlerForm::onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *)
{
    Pkw c;
    if (!itemNow || !game || !gewaehlt(&c))
        return;
    m_hinweisLabel->clear();
    // A negative difference is a credit, so any balance from 0 up allows it.
    m_buyButton->setEnabled(game->autohaendler.differenz(c) <= game->privatbank.kontostand);
}

void AutohaendlerForm::onBuyButtonClicked()
{
    Pkw c;
    if (!game || !gewaehlt(&c))
        return;
    QString warum;
    if (!game->autohaendler.kaufen(c, &warum)) {
        // The car has left the stock since the list was built; the row stays until the list is
        // rebuilt.
        m_hinweisLabel->setText(warum);
        m_buyButton->setEnabled(false);
        return;
    }
    m_hinweisLabel->clear();
    // The whole list is rebuilt, since the new car of the player changes the trade-in value in
    // every text.
    updateAutos(kategorie);
    updateKontostand();
}

void AutohaendlerForm::updateKontostand()
{
    m_vermoegenLabel->setText(game ? game->privatbank.getKontostandText() : QString());
}
