/*
 * Fills a document with the player's name, town and game date once, during construction, and stays
 * hidden until its owner shows it. Later changes in the game appear only if fill() is called
 * again.
 */
#include "office/versicherungform.h"

#include "core/game.h"
#include "office/documenttext.h"
#include "office/gameform.h"

VersicherungForm::VersicherungForm(GameForm *parent) : QWidget(parent)
{
    setupUi(this);
    hide();
    fill();
    connect(m_closeButton, &QPushButton::clicked, this, &VersicherungForm::onCloseButtonClicked);
}

void VersicherungForm::fill()
{
    Game *g = Game::instance();
    if (!g)
        return;
    m_nameLabel->setText(g->vorname + QLatin1Char(' ') + g->nachname);
    m_ortDatumLabel->setText(DocumentText::stadtName(g->standortId) + QStringLiteral(", den ")
                             + g->datum.toString(QStringLiteral("dd.MM.yyyy")));
}

void VersicherungForm::onCloseButtonClicked()
{
    // Cleared before closed() is emitted, so directly connected slots already see no form open.
    if (Game *g = Game::instance())
        g->formOffen = false;
    emit closed();
    close();
}
