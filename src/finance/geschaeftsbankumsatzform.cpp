/*
 * Sets up the business account's statement, with both update slots forwarding to the fill methods
 * of the shared base.
 */
#include "finance/geschaeftsbankumsatzform.h"

GeschaeftsbankUmsatzForm::GeschaeftsbankUmsatzForm(QWidget *parent) : BankUmsatzForm(true, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_kontostandLabel);
}

void GeschaeftsbankUmsatzForm::updateUmsatzAnzeige()
{
    fuelleUmsaetze();
}

void GeschaeftsbankUmsatzForm::updateKontostandAnzeige()
{
    fuelleKontostand();
}
