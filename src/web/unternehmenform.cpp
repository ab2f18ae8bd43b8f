/*
 * Fills the company page from its template in the constructor, once setupUi() has created
 * m_textEdit.
 */
#include "web/unternehmenform.h"

#include "core/game.h"
#include "web/speditionvorlage.h"

UnternehmenForm::UnternehmenForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    SpeditionVorlage::styleTextEdit(m_textEdit);
    hide();
    buildSeite();
}

void UnternehmenForm::buildSeite()
{
    // text() keeps markup in the name literal; without a game the placeholder becomes empty.
    SpeditionVorlage::fill(m_textEdit, QStringLiteral("./websites/spedition/spedi_vorlage.htm"),
                           {{QStringLiteral("#FIRMA_NAME"), SpeditionVorlage::text(game ? game->firmenName : QString())}});
}
