/*
 * Sets up the private account's statement, with both update methods forwarding to the fill methods
 * of the base.
 */
#include "finance/privatbankumsatzform.h"

PrivatbankUmsatzForm::PrivatbankUmsatzForm(QWidget *parent) : BankUmsatzForm(false, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_kontostandLabel);
}

void PrivatbankUmsatzForm::updateUmsatzAnzeige()
{
    fuelleUmsaetze();
}

void PrivatbankUmsatzForm::updateKontostandAnzeige()
{
    fuelleKontostand();
}
