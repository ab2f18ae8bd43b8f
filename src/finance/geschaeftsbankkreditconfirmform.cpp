/*
 * Creates the designer widgets first, then hands them to the base form, which fills and reads the
 * offers.
 */
#include "finance/geschaeftsbankkreditconfirmform.h"

GeschaeftsbankKreditConfirmForm::GeschaeftsbankKreditConfirmForm(QWidget *parent) : BankKreditConfirmForm(true, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_okButton, m_cancelButton, m_bgLabel);
}

void GeschaeftsbankKreditConfirmForm::updateAngebotAnzeige()
{
    fuelleAngebote();
}
