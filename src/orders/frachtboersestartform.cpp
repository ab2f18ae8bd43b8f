/*
 * Puts the background behind the controls and forwards the welcome page's three buttons to slots
 * of the surrounding form, which must therefore be passed as parent.
 */
#include "orders/frachtboersestartform.h"

#include "orders/frachtboerseform.h"

FrachtboerseStartForm::FrachtboerseStartForm(FrachtboerseForm *parent) : QWidget(parent)
{
    setupUi(this);
    m_bgLabel->lower();
    connect(m_kaufenButton, &QPushButton::clicked, parent, &FrachtboerseForm::onKaufenButtonClicked);
    connect(m_verkaufenButton, &QPushButton::clicked, parent,
            &FrachtboerseForm::onVerkaufenButtonClicked);
    connect(m_anmeldeButton, &QPushButton::clicked, parent,
            &FrachtboerseForm::onAnmeldeButtonClicked);
}
