/*
 * Builds the business bank's standing-order page from its designer layout and forwards refreshes
 * to the base form.
 */
#include "finance/geschaeftsbankauftragform.h"

GeschaeftsbankAuftragForm::GeschaeftsbankAuftragForm(QWidget *parent) : BankAuftragForm(true, parent)
{
    setupUi(this);
    einrichten(m_tableWidget);
}

void GeschaeftsbankAuftragForm::updateDauerauftragAnzeige()
{
    fuelleDauerauftraege();
}
