/*
 * Sets up the private bank's standing orders form, whose table the shared base fills.
 */
#include "finance/privatbankauftragform.h"

PrivatbankAuftragForm::PrivatbankAuftragForm(QWidget *parent) : BankAuftragForm(false, parent)
{
    setupUi(this);
    einrichten(m_tableWidget);
}

void PrivatbankAuftragForm::updateDauerauftragAnzeige()
{
    fuelleDauerauftraege();
}
