/*
 * Hands the warehouse dialog's widgets to the shared dialog code and colours the amount by the
 * logic's warning.
 */
#include "dispatch/dispolagerform.h"

DispoLagerForm::DispoLagerForm(QWidget *parent) : DispoEintragForm(parent, DispoEintrag::Lager)
{
    setupUi(this);
    setWidgets(m_okButton, m_cancelButton, m_mengeSpinBox, m_einladenDateTimeEdit, m_ausladenDateTimeEdit,
               m_lagerComboBox, m_vonLabel2, nullptr, m_wareLabel2);
}

void DispoLagerForm::zeigeTexte()
{
    // A warning only: the warehouse holds fewer places than the amount.
    const QString farbe = m_logik.anzeige.mengeRot ? QStringLiteral("red") : QStringLiteral("black");
    // Selected text gets the same colour, so the warning stays visible while editing.
    m_mengeSpinBox->setStyleSheet(QStringLiteral("QSpinBox#m_mengeSpinBox { color: %1; selection-color: %1; }").arg(farbe));
}
