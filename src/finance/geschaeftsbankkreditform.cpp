/*
 * Sets up the business bank's credit form and hands its widgets and a child confirm dialog to the
 * shared base.
 */
#include "finance/geschaeftsbankkreditform.h"

#include "finance/geschaeftsbankkreditconfirmform.h"

GeschaeftsbankKreditForm::GeschaeftsbankKreditForm(QWidget *parent) : BankKreditForm(true, parent)
{
    setupUi(this);
    einrichten(m_tableWidget, m_antragButton, m_kreditLabel, new GeschaeftsbankKreditConfirmForm(this));
}
