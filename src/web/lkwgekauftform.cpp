/*
 * Shows what was bought: setText puts the quantity and the name into the label, and the OK button
 * returns through m_haendler to the overview page.
 */
#include "web/lkwgekauftform.h"

#include "web/lkwhaendlerform.h"

LkwGekauftForm::LkwGekauftForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    LkwHaendlerForm::stilAnwenden(this);
    connect(m_okButton, &QPushButton::clicked, this, &LkwGekauftForm::onOkButtonClicked);
}

void LkwGekauftForm::setText(const QString &name, int anzahl)
{
    m_label->setText(QStringLiteral("von %1 ").arg(anzahl) + name);
}

void LkwGekauftForm::onOkButtonClicked()
{
    m_haendler->zurUebersicht();
}
