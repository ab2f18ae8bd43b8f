/*
 * Wires the eight main-menu buttons straight to slots of the owning menu screen and disables
 * Continue and Save while no game is running, a state read afresh at each show and whenever the
 * menu screen changes pages.
 */
#include "core/mainmenuform.h"

#include "core/menuform.h"

MainMenuForm::MainMenuForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    connect(m_continueButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuContinueClicked);
    connect(m_newButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuNewClicked);
    connect(m_loadButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuLoadClicked);
    connect(m_saveButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuSaveClicked);
    connect(m_optionsButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuOptionsClicked);
    connect(m_helpButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuHelpClicked);
    connect(m_creditsButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuCreditsClicked);
    connect(m_exitButton, &QPushButton::clicked, menu, &MenuForm::onMainMenuExitClicked);
    // Comes after setupUi(), since the size hint depends on the finished layout; the menu screen
    // then only has to centre the frame.
    setFixedSize(sizeHint());
}

void MainMenuForm::updateButtons()
{
    const bool running = MenuForm::gameExists();
    m_continueButton->setEnabled(running);
    m_saveButton->setEnabled(running);
}

void MainMenuForm::showEvent(QShowEvent *event)
{
    updateButtons();
    QFrame::showEvent(event);
}
