/*
 * Turns the running game's data into HTML fragments and puts them into the site's templates. The
 * forms call styleTextEdit() once, then fill() with pairs of placeholder and fragment; names from
 * the game and its tables go through text() on the way. Without a game, standorte() returns an
 * empty string and the other lists come back without entries.
 */
#include "web/speditionvorlage.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/textio.h"

#include <QFile>

namespace SpeditionVorlage {

QString text(const QString &s)
{
    // Escaping must come first: done afterwards, it would also escape the ampersand of the "#"
    // entity, and the page would show the entity's characters instead of "#".
    return s.toHtmlEscaped().replace(QLatin1Char('#'), QStringLiteral("&#35;"));
}

bool fill(QTextEdit *edit, const QString &vorlage, const QList<QPair<QString, QString>> &ersetzungen)
{
    QString html;
    if (!TextIO::readUtf8(vorlage, &html))
        return false;
    // Each pair works on the result of the one before. A placeholder that begins another must come
    // after it: "#A" replaced first would turn "#AB" into its fragment plus "B".
    for (const auto &e : ersetzungen)
        html.replace(e.first, e.second, Qt::CaseSensitive);
    edit->setHtml(html);
    return true;
}

void styleTextEdit(QTextEdit *edit)
{
    const QString d = QStringLiteral("./websites/spedition/gui/");
    // The single arg() call below fills every %1 with this folder.
    edit->setStyleSheet(QStringLiteral(
        "QTextEdit { border: none; background: transparent; }"
        "QScrollBar:vertical { width: 18px; margin: 17px 0 17px 0; border-radius: 3px; background: rgba(236, 236, 236, 127); }"
        "QScrollBar::handle:vertical { border-image: url(\"%1vert_scroll_01.png\"); min-height: 20px; }"
        "QScrollBar::handle:vertical:hover { border-image: url(\"%1vert_scroll_02.png\"); }"
        "QScrollBar::handle:vertical:pressed { border-image: url(\"%1vert_scroll_03.png\"); }"
        "QScrollBar::add-line:vertical { border-image: url(\"%1arrow_down_01.png\"); height: 18px; subcontrol-position: bottom; }"
        "QScrollBar::add-line:vertical:hover { border-image: url(\"%1arrow_down_02.png\"); }"
        "QScrollBar::add-line:vertical:pressed { border-image: url(\"%1arrow_down_03.png\"); }"
        "QScrollBar::sub-line:vertical { border-image: url(\"%1arrow_up_01.png\"); height: 18px; subcontrol-position: top; }"
        "QScrollBar::sub-line:vertical:hover { border-image: url(\"%1arrow_up_02.png\"); }"
        "QScrollBar::sub-line:vertical:pressed { border-image: url(\"%1arrow_up_03.png\"); }").arg(d));
}

QString standorte()
{
    QString out;
    if (!game)
        return out;
    const int laender = Datenbank::land.size();
    // Walks the countries in table order and starts at 1, so a branch whose land is 0 is not
    // listed.
    for (int c = 1; c < laender; ++c) {
        bool erste = true;
        for (const Filiale &f : qAsConst(game->filialen.filialen)) {
            const StadtInfo s = Datenbank::stadt.value(f.stadt);
            if (s.land != c)
                continue;
            // The heading waits for the country's first branch, so countries without one leave no
            // trace. Branches in countries 2, 1, 2 give country 1 with one town, then country 2
            // with two.
            if (erste)
                out += QStringLiteral("<dt>") + text(Datenbank::land.value(c)) + QStringLiteral("</dt>");
            erste = false;
            out += QStringLiteral("<dd>") + text(s.name) + QStringLiteral("</dd>");
        }
    }
    return out;
}

QString jobs()
{
    QString out = QStringLiteral("<ul>");
    if (game) {
        const Arbeitsamt &a = game->arbeitsamt;
        const struct { int n; const char *t; } berufe[] = {
            {a.bewerberFahrer, "<li>%1 Fahrer</li>"}, {a.bewerberDisponenten, "<li>%1 Disponenten</li>"},
            {a.bewerberMechaniker, "<li>%1 Mechaniker</li>"}, {a.bewerberBuchhalter, "<li>%1 Buchhalter</li>"}};
        // Professions without applicants are left out: 3 drivers and 0 dispatchers give only the
        // drivers' line.
        for (const auto &b : berufe)
            if (b.n > 0)
                out += QString::fromLatin1(b.t).arg(b.n);
    }
    return out + QStringLiteral("</ul>");
}

QString neueFilialen()
{
    QString out = QStringLiteral("<ul>");
    if (game) {
        // The comparison below is strict: on 15.04. a branch founded on 16.03. is listed, one of
        // 15.03. is not. addMonths() falls back to the month's last day, so 31.03. gives the end
        // of February.
        const QDate seit = game->datum.addMonths(-1);
        for (const Filiale &f : qAsConst(game->filialen.filialen)) {
            if (!(f.gegruendet > seit))
                continue;
            const StadtInfo s = Datenbank::stadt.value(f.stadt);
            out += QStringLiteral("<li>") + text(s.name) + QStringLiteral(", ") + text(Datenbank::land.value(s.land))
                + QStringLiteral("</li>");
        }
    }
    return out + QStringLiteral("</ul>");
}

QString auszeichnungen()
{
    QString out = QStringLiteral("<ul>");
    // In the order they were granted.
    if (game)
        for (const QString &titel : qAsConst(game->praemien.urkundenTitel))
            out += QStringLiteral("<li>") + text(titel) + QStringLiteral("</li>");
    return out + QStringLiteral("</ul>");
}

} // namespace SpeditionVorlage
