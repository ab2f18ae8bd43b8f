/*
 * Lists the player's vehicles with the dealer's price and gives up the one selected.
 * updateFahrzeuge() rebuilds the list for the category filter and selects the first row; selecting
 * a row asks the dealer for a hint, and an empty hint enables the sell button. Items carry the
 * vehicle's key in the fleet, which both the check and the sale use. init() returns the page to
 * its starting state, without filter or hint.
 */
#include "web/lkwverkaufenform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "web/lkwhaendlerform.h"

#include <QIcon>

LkwVerkaufenForm::LkwVerkaufenForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    LkwHaendlerForm::stilAnwenden(this);
    m_lkwAuswahlCombo->addItem(QStringLiteral("Alle Fahrzeuge"));
    // Category k lands at entry k + 1 behind the entry for all vehicles, which is why
    // onKategorieChanged() subtracts 1.
    for (int k = 0; k <= 5; ++k)
        m_lkwAuswahlCombo->addItem(Datenbank::lkwkategorie.value(k));
    init();
    connect(m_backButton, &QPushButton::clicked, this, &LkwVerkaufenForm::onBackButtonClicked);
    connect(m_sellButton, &QPushButton::clicked, this, &LkwVerkaufenForm::onSellButtonClicked);
    connect(m_lkwAuswahlCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LkwVerkaufenForm::onKategorieChanged);
    connect(m_sellListWidget, &QListWidget::currentItemChanged, this, &LkwVerkaufenForm::onItemClicked);
}

void LkwVerkaufenForm::init()
{
    kategorieFilter = -1;
    m_label->hide();
    {
        // Blocked so that a change back to entry 0 does not fill the list here and again at the
        // end of init().
        QSignalBlocker block(m_lkwAuswahlCombo);
        m_lkwAuswahlCombo->setCurrentIndex(0);
    }
    m_sellListWidget->setIconSize(QSize(100, 75));
    m_sellButton->setEnabled(false);
    updateFahrzeuge();
}

void LkwVerkaufenForm::onKategorieChanged(int index)
{
    kategorieFilter = index - 1;
    updateFahrzeuge();
}

QString LkwVerkaufenForm::verkaufsText(int lkwId)
{
    // lkwId must be a key of the fleet: the subscript operator of a Qt map adds an empty entry for
    // an unknown one.
    const Lkw &v = game->fuhrpark.lkws[lkwId];
    QString t = Datenbank::lkwkategorie.value(v.kategorie) + QLatin1Char(' ') + v.modell
        + QStringLiteral(" (Kennzeichen: ") + v.kennzeichen + QStringLiteral(")") + QLatin1Char('\n')
        + QStringLiteral("EZ: ") + v.erstzulassung.toString(QStringLiteral("MM.yyyy")) + QStringLiteral(", ")
        + QStringLiteral("Km: ") + QString::number(v.kilometerstand) + QLatin1Char('\n');
    const int preis = game->lkwHaendler.lkwVerkaufswert(v);
    const QString betrag = LkwHaendlerForm::betragText(preis, false);
    // Leasing is tested first, because a leased vehicle goes back without payment and its text
    // leaves out the amount. An id of -1 means there is no such contract.
    if (v.leasingId != -1)
        t += QStringLiteral("Preis: Geleastes Fahrzeug wird lediglich zurückgegeben. ");
    else if (v.kreditId == -1)
        t += QStringLiteral("Preis %1 EUR (Fahrzeug-Direktkauf)").arg(betrag);
    else
        t += QStringLiteral("Preis %1 EUR (auf Raten gekauftes Fahrzeug)").arg(betrag);
    return t;
}

void LkwVerkaufenForm::updateFahrzeuge()
{
    // Clearing and refilling would report changes of the current item. The signal stays blocked,
    // and the check runs once, by the direct call at the end.
    QSignalBlocker block(m_sellListWidget);
    m_sellListWidget->clear();
    if (game) {
        for (auto it = game->fuhrpark.lkws.constBegin(); it != game->fuhrpark.lkws.constEnd(); ++it) {
            if (kategorieFilter != -1 && it->kategorie != kategorieFilter)
                continue;
            const QString icon =
                LkwHaendlerForm::lkwBild(Datenbank::lkwtyp.value(it->lkwTypId), QStringLiteral("_klein.png"));
            auto *item = new QListWidgetItem(QIcon(icon), verkaufsText(it.key()), m_sellListWidget);
            item->setData(Qt::UserRole, it.key());
        }
    }
    if (m_sellListWidget->count() == 0) {
        // Nothing to check: the hint stays as the last check left it.
        m_sellButton->setEnabled(false);
        return;
    }
    m_sellListWidget->setCurrentRow(0);
    onItemClicked(m_sellListWidget->currentItem(), nullptr);
}

void LkwVerkaufenForm::zeigeHinweis(const QString &hinweis)
{
    // One text drives all three: empty means the vehicle can be sold, so the button is on and the
    // label hidden; otherwise the reason shows and the button is off.
    m_sellButton->setEnabled(hinweis.isEmpty());
    m_label->setText(hinweis);
    m_label->setVisible(!hinweis.isEmpty());
}

void LkwVerkaufenForm::onItemClicked(QListWidgetItem *itemNow, QListWidgetItem *itemOld)
{
    Q_UNUSED(itemOld);
    // The current item is null when the list loses its selection; the hint and button then stay as
    // they are.
    if (!itemNow || !game)
        return;
    zeigeHinweis(game->lkwHaendler.verkaufsHinweis(itemNow->data(Qt::UserRole).toInt()));
}

void LkwVerkaufenForm::onSellButtonClicked()
{
    QListWidgetItem *item = m_sellListWidget->currentItem();
    if (!item || !game)
        return;
    const int id = item->data(Qt::UserRole).toInt();
    if (id == -1)
        return;
    // The road train may have left since the row was checked: the dealer checks again.
    const QString fehler = game->lkwHaendler.verkaufen(id);
    if (!fehler.isEmpty()) {
        zeigeHinweis(fehler);
        return;
    }
    // The rebuild drops the vehicle from the list and selects the first row, whose check replaces
    // the hint and button state.
    updateFahrzeuge();
}

void LkwVerkaufenForm::onBackButtonClicked()
{
    m_haendler->zurUebersicht();
}
