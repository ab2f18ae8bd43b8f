#include "core/confirmnewgameform.h"

#include "core/menuform.h"

ConfirmNewGameForm::ConfirmNewGameForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    connect(m_yesButton, &QPushButton::clicked, menu, &MenuForm::onConfirmNewGameYesClicked);
    connect(m_noButton, &QPushButton::clicked, menu, &MenuForm::onConfirmNewGameNoClicked);
    connect(m_cancelButton, &QPushButton::clicked, menu, &MenuForm::onConfirmNewGameCancelClicked);
    resize(sizeHint().expandedTo(size()));
}
