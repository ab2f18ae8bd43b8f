/*
 * Sets up the private bank's credit form and gives it a child confirm dialog.
 */
#include "finance/privatbankkreditform.h"

#include "finance/privatbankkreditconfirmform.h"

PrivatbankKreditForm::PrivatbankKreditForm(QWidget *parent) : BankKreditForm(false, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_antragButton, m_kreditLabel, new PrivatbankKreditConfirmForm(this));
}
