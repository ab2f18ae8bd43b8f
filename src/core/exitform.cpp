/*
 * Forwards the three button clicks to the menu, which is also the parent widget.
 */
#include "core/exitform.h"

#include "core/menuform.h"

ExitForm::ExitForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    connect(m_okButton, &QPushButton::clicked, menu, &MenuForm::onExitOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, menu, &MenuForm::onExitCancelClicked);
    connect(m_saveButton, &QPushButton::clicked, menu, &MenuForm::onExitSaveClicked);
    setFixedSize(sizeHint());
}

void ExitForm::updateButtons()
{
    m_saveButton->setEnabled(MenuForm::gameExists());
}

void ExitForm::showEvent(QShowEvent *event)
{
    // Refreshed at every show, because a game may have started or ended while the form was hidden.
    updateButtons();
    QFrame::showEvent(event);
}
