/*
 * Hands the direct delivery's widgets to the shared dialog code, with null for the absent list.
 */
#include "dispatch/dispokundeform.h"

DispoKundeForm::DispoKundeForm(QWidget *parent) : DispoEintragForm(parent, DispoEintrag::Kunde)
{
    setupUi(this);
    setWidgets(m_okButton, m_cancelButton, m_mengeSpinBox, m_einladenDateTimeEdit, m_ausladenDateTimeEdit, nullptr,
               m_vonLabel2, m_nachLabel2, m_wareLabel2);
}
