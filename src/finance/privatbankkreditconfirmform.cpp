/*
 * Sets up the private bank's offer dialog and leaves filling its table to the shared base.
 */
#include "finance/privatbankkreditconfirmform.h"

PrivatbankKreditConfirmForm::PrivatbankKreditConfirmForm(QWidget *parent) : BankKreditConfirmForm(false, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_okButton, m_cancelButton, m_bgLabel);
}

void PrivatbankKreditConfirmForm::updateAngebotAnzeige()
{
    fuelleAngebote();
}
