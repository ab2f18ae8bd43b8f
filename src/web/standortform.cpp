/*
 * Fills the branch page once, in the constructor: setupUi() must come first because it creates
 * m_textEdit. Branches founded later appear only after another buildSeite().
 */
#include "web/standortform.h"

#include "web/speditionvorlage.h"

StandortForm::StandortForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    SpeditionVorlage::styleTextEdit(m_textEdit);
    hide();
    buildSeite();
}

void StandortForm::buildSeite()
{
    SpeditionVorlage::fill(m_textEdit, QStringLiteral("./websites/spedition/standort_vorlage.htm"),
                           {{QStringLiteral("#FILIALEN"), SpeditionVorlage::standorte()}});
}
