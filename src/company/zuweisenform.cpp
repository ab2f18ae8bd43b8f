#include "company/zuweisenform.h"

#include "company/personalform.h"
#include "core/datenbank.h"
#include "core/game.h"

ZuweisenForm::ZuweisenForm(PersonalForm *parent) : QFrame(parent), personalForm(parent)
{
    setupUi(this);
    connect(m_zuweisenComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZuweisenForm::onZuweisenComboBoxChanged);
}

void ZuweisenForm::fillFilialen()
{
    m_zuweisenComboBox->clear();
    filialeId = -1;
    if (Game *g = Game::instance())
        for (const Filiale &f : qAsConst(g->filialen.filialen))
            m_zuweisenComboBox->addItem(Datenbank::stadt.value(f.stadt).name, f.id);
}

void ZuweisenForm::onZuweisenComboBoxChanged(int index)
{
    filialeId = m_zuweisenComboBox->itemData(index).isValid() ? m_zuweisenComboBox->itemData(index).toInt() : -1;
}
