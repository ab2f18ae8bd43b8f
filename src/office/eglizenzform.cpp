/*
 * Writes the running game's company and player data onto the licence when it is built, and reports
 * when the player closes it. Later changes in the game show only after another fill().
 */
#include "office/eglizenzform.h"

#include "core/game.h"
#include "office/documenttext.h"
#include "office/gameform.h"

EGLizenzForm::EGLizenzForm(GameForm *parent) : QWidget(parent)
{
    setupUi(this);
    hide();
    fill();
    connect(m_closeButton, &QPushButton::clicked, this, &EGLizenzForm::onCloseButtonClicked);
}

void EGLizenzForm::fill()
{
    Game *g = Game::instance();
    // Without a game the form's own texts stay.
    if (!g)
        return;
    const QString stadt = DocumentText::stadtName(g->standortId);
    const QString datum = g->datum.toString(QStringLiteral("dd.MM.yyyy"));
    m_startStadtLabel01->setText(stadt);
    m_firmennameLabel->setText(g->firmenName);
    m_anredeLabel->setText(g->weiblich ? QStringLiteral("Frau") : QStringLiteral("Herrn"));
    m_nameLabel->setText(g->vorname + QLatin1Char(' ') + g->nachname);
    m_startStadtLabel03->setText(stadt);
    m_startDateLabel01->setText(datum);
    m_startStadtLabel02->setText(stadt);
    m_startDateLabel02->setText(datum);
}

void EGLizenzForm::onCloseButtonClicked()
{
    // Sent before close(), so directly connected slots still find the document open.
    emit closed();
    close();
}
