/*
 * Sells Saturday and Sunday trip quotas: the two spin boxes give the counts, Admigs prices and
 * books them, and the labels show the quotas held and the business balance. Both boxes share one
 * slot that recomputes the price and the buy button. The balance label also follows the bank's
 * signal.
 */
#include "web/admigskontingentform.h"

#include "core/game.h"
#include "platform/locale.h"
#include "web/admigs.h"

AdmigsKontingentForm::AdmigsKontingentForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    setStyleSheet(Admigs::styleSheet());
    hide();
    m_costLineEdit->setReadOnly(true);
    connect(m_samstagSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &AdmigsKontingentForm::onSpinBoxValueChanged);
    connect(m_sonntagSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &AdmigsKontingentForm::onSpinBoxValueChanged);
    connect(m_buyButton, &QPushButton::clicked, this, &AdmigsKontingentForm::onKaufenButtonClicked);
    // Nothing chosen yet: nothing to buy.
    m_buyButton->setEnabled(false);
    updateLabels();
    // The permit beside this form and the running game book on the same
    // account: the balance shown follows every booking.
    if (game)
        connect(&game->geschaeftsbank, &Bank::kontostandChanged, this, &AdmigsKontingentForm::updateKontostand);
}

void AdmigsKontingentForm::updateKontostand()
{
    if (game)
        m_kontostandLabel->setText(tr("aktueller Geschäftskontostand: ") + game->geschaeftsbank.getKontostandText());
}

void AdmigsKontingentForm::updateLabels()
{
    if (!game)
        return;
    m_InfoLabel->setText(tr("aktuelle Kontingente: Samstagsfahrten: ") + QString::number(game->fuhrpark.samstagGenehmigungen)
                         + tr("\tSonntagsfahrten: ") + QString::number(game->fuhrpark.sonntagGenehmigungen));
    updateKontostand();
}

void AdmigsKontingentForm::onSpinBoxValueChanged(int)
{
    const qint64 c = Admigs::kontingentKosten(m_samstagSpinBox->value(), m_sonntagSpinBox->value());
    // The field stands before its "EUR" label: the amount alone.
    m_costLineEdit->setText(GermanLocale::amount(c));
    // Needs a running game, a price above 0 and a balance that covers it: at a price of 23000, a
    // balance of 22999 keeps the button off.
    m_buyButton->setEnabled(game && c > 0 && qint64(game->geschaeftsbank.kontostand) >= c);
}

void AdmigsKontingentForm::onKaufenButtonClicked()
{
    QString warum;
    if (!Admigs::kaufeKontingent(m_samstagSpinBox->value(), m_sonntagSpinBox->value(), &warum)) {
        // The balance may have changed since the button was last set, so a refusal is possible
        // here and its reason replaces the price.
        m_costLineEdit->setText(warum);
        m_buyButton->setEnabled(false);
        return;
    }
    // Each reset that changes a value runs onSpinBoxValueChanged, so price and button follow
    // without further calls.
    m_samstagSpinBox->setValue(0);
    m_sonntagSpinBox->setValue(0);
    updateLabels();
}
