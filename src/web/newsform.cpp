/*
 * Builds the company site's news page from a template, passing the texts for its three markers.
 * setupUi() must run first, because it creates the text edit that buildSeite() fills.
 */
#include "web/newsform.h"

#include "web/speditionvorlage.h"

NewsForm::NewsForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    SpeditionVorlage::styleTextEdit(m_textEdit);
    hide();
    buildSeite();
}

void NewsForm::buildSeite()
{
    SpeditionVorlage::fill(m_textEdit, QStringLiteral("./websites/spedition/news_vorlage.htm"),
                           {{QStringLiteral("#JOBS"), SpeditionVorlage::jobs()},
                            {QStringLiteral("#FILIALEN"), SpeditionVorlage::neueFilialen()},
                            {QStringLiteral("#AUSZEICHNUNGEN"), SpeditionVorlage::auszeichnungen()}});
}
