/*
 * Turns an HTML template into a letter with the running game's date, town, company and player
 * name. fill reads the template and passes it to render, which replaces the placeholders in a
 * copy; the result goes into the text field. The constructor loads nothing, so fill has to run
 * before there is a letter to show.
 */
#include "office/insolvenzform.h"

#include "core/game.h"
#include "office/documenttext.h"
#include "office/gameform.h"
#include "platform/paths.h"
#include "platform/textio.h"

#include <QLocale>

InsolvenzForm::InsolvenzForm(GameForm *parent) : QWidget(parent), m_gameForm(parent)
{
    setupUi(this);
    hide();
    // Without a parent there is no receiver for the click, so no connection is made here.
    if (parent)
        connect(m_closeButton, &QPushButton::clicked, parent, &GameForm::onInsolvenzFormClosed);
}

QString InsolvenzForm::render(const QString &templ, const QDate &heute, const QString &stadt,
                              const QString &firma, const QString &name)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    QString html = templ;
    // "#MELDEDATUM" does not begin with "#DATUM", so the order is safe.
    html.replace(QStringLiteral("#DATUM"), de.toString(heute, QLocale::LongFormat));
    // The second date lies 14 days after heute: 20 January gives 3 February.
    html.replace(QStringLiteral("#MELDEDATUM"), de.toString(heute.addDays(14), QLocale::LongFormat));
    DocumentText::substitute(html, QStringLiteral("#SPIELER_STADT"), stadt);
    DocumentText::substitute(html, QStringLiteral("#SPIELER_FIRMA"), firma);
    DocumentText::substitute(html, QStringLiteral("#SPIELER_NAME"), name);
    return html;
}

void InsolvenzForm::fill()
{
    Game *g = Game::instance();
    QString templ;
    // g is tested first, so no file is read without a game. If either condition fails, the field
    // is emptied instead of keeping an earlier letter, and the stamp below is set all the same.
    if (g && TextIO::readUtf8(Paths::data(QString::fromLatin1(TemplatePath)), &templ)) {
        m_contentTextEdit->setHtml(render(templ, g->datum, DocumentText::stadtName(g->standortId),
                                          g->firmenName, g->vorname + QLatin1Char(' ') + g->nachname));
    } else {
        m_contentTextEdit->clear();
    }
    // The path is quoted: a data folder with blanks or brackets cannot break the sheet.
    m_stempelLabel->setStyleSheet(QStringLiteral("background-image: ")
                                  + DocumentText::cssUrl(Paths::data(QString::fromLatin1(StampPath)))
                                  + QStringLiteral("; background-repeat: no-repeat;"));
}
