/*
 * Offers the game's branches in a combo box and keeps filialeId equal to the chosen one. In
 * fill(), adding the first entry to the empty box makes it current, which runs the slot and sets
 * the id.
 */
#include "fleet/lkwzuweisenform.h"

#include "core/game.h"
#include "fleet/fuhrparkanzeige.h"

LkwZuweisenForm::LkwZuweisenForm(QWidget *parent) : QFrame(parent)
{
    setupUi(this);
    connect(m_zuweisenComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LkwZuweisenForm::onZuweisenComboBoxChanged);
}

void LkwZuweisenForm::fill()
{
    m_zuweisenComboBox->clear();
    filialeId = -1;
    if (game)
        for (auto it = game->filialen.filialen.constBegin(); it != game->filialen.filialen.constEnd(); ++it)
            m_zuweisenComboBox->addItem(FuhrparkAnzeige::filialName(it.key()), it.key());
    m_okButton->setEnabled(m_zuweisenComboBox->count() > 0);
}

void LkwZuweisenForm::onZuweisenComboBoxChanged(int index)
{
    // The id comes from the entry's data, not its position.
    filialeId = index < 0 ? -1 : m_zuweisenComboBox->itemData(index).toInt();
    m_okButton->setEnabled(index >= 0);
}
