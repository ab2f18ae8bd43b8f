/*
 * Builds a sick note from an HTML template and the running game's date, player name and town. fill
 * does the reading and shows the result, while render only works on the strings and the date it is
 * given, so it needs no game. The form starts hidden and without a note until fill is called.
 */
#include "office/krankmeldungform.h"

#include "core/game.h"
#include "office/documenttext.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "platform/textio.h"

KrankmeldungForm::KrankmeldungForm(GameForm *parent) : QWidget(parent), m_gameForm(parent)
{
    setupUi(this);
    hide();
    if (parent)
        connect(m_closeButton, &QPushButton::clicked, parent, &GameForm::onCloseKrankenschein);
}

QString KrankmeldungForm::render(const QString &templ, const QDate &heute, const QString &vorname,
                                 const QString &nachname, const QString &stadt)
{
    QString html = templ;
    html.replace(QStringLiteral("#DATUM_SEIT"), heute.toString(QStringLiteral("dd.MM.yyyy")));
    // The end lies three days after the start: a note from 30.01. runs to 02.02., with addDays
    // handling the change of month.
    html.replace(QStringLiteral("#DATUM_BIS"), heute.addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
    DocumentText::substitute(html, QStringLiteral("#SPIELER_NACHNAME"), nachname);
    DocumentText::substitute(html, QStringLiteral("#SPIELER_VORNAME"), vorname);
    DocumentText::substitute(html, QStringLiteral("#SPIELER_STADT"), stadt);
    return html;
}

void KrankmeldungForm::fill()
{
    Game *g = Game::instance();
    QString templ;
    if (!g || !TextIO::readUtf8(Paths::data(QString::fromLatin1(TemplatePath)), &templ)) {
        // An unreadable template leaves the note empty; the picture still shows.
        m_contentTextEdit->clear();
        // Leaving here keeps render from being called with a null g or an empty template.
        return;
    }
    m_contentTextEdit->setHtml(render(templ, g->datum, g->vorname, g->nachname,
                                      DocumentText::stadtName(g->standortId)));
}
