/*
 * Sets up the private bank's transfer form for the shared base.
 */
#include "finance/privatbankueberweisungform.h"

PrivatbankUeberweisungForm::PrivatbankUeberweisungForm(QWidget *parent) : BankUeberweisungForm(false, parent)
{
    setupUi(this);
    einrichten(m_lineEdit, m_ueberweisungButton, m_statusLabel);
}
