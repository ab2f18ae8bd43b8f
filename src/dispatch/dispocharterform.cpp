/*
 * Binds the charter dialog's widgets to the shared entry logic and copies the texts computed there
 * into its labels.
 */
#include "dispatch/dispocharterform.h"

DispoCharterForm::DispoCharterForm(QWidget *parent) : DispoEintragForm(parent, DispoEintrag::Charter)
{
    setupUi(this);
    // setupUi() must have created the widgets first. No unloading-time widget is passed, since
    // that time follows from the ticket's departure.
    setWidgets(m_okButton, m_cancelButton, m_mengeSpinBox, m_einladenDateTimeEdit, nullptr, m_ticketComboBox,
               m_vonLabel2, m_nachLabel2, m_wareLabel2);
}

void DispoCharterForm::zeigeTexte()
{
    const DispoEintrag::Anzeige &a = m_logik.anzeige;
    m_kapazitaetLabel2->setText(a.kapazitaet);
    m_abLabel2->setText(a.ab);
    m_anLabel2->setText(a.an);
    m_abLabel2->setStyleSheet(a.abRot ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    m_anLabel2->setStyleSheet(a.anRot ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}
