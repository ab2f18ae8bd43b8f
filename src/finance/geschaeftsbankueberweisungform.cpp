/*
 * Sets up the business bank's transfer form and lends its widgets to the shared base.
 */
#include "finance/geschaeftsbankueberweisungform.h"

GeschaeftsbankUeberweisungForm::GeschaeftsbankUeberweisungForm(QWidget *parent) : BankUeberweisungForm(true, parent)
{
    setupUi(this);
    einrichten(m_lineEdit, m_ueberweisungButton, m_statusLabel);
}
