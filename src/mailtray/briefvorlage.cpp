/*
 * Supplies the building blocks for letters: a template is read as text, its placeholders are
 * replaced one after another in the same string, and the remaining functions turn ids, amounts and
 * dates into the text to insert. Nothing is cached between calls except the file name pattern.
 * Names come from the static tables in Datenbank, customers from the running game.
 */
#include "mailtray/briefvorlage.h"

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "office/documenttext.h"
#include "platform/locale.h"

#include <QDir>
#include <QRegularExpression>

namespace Briefvorlage {

QString ordner()
{
    return QDir::current().absolutePath() + QStringLiteral("/templates/");
}

QString lesen(const QString &name)
{
    // Letters, digits and underscores plus one extension: "brief_1.html" passes, while
    // "../brief.html" fails on its dots and slash, so a name cannot lead out of the templates
    // folder.
    static const QRegularExpression einfach(QStringLiteral("^[A-Za-z0-9_]+\\.html?$"));
    if (!einfach.match(name).hasMatch())
        return QString();
    // A missing, empty, oversized or binary template gives a blank letter;
    // the player is told which file it was.
    QString text;
    DataFileReport::readTextAsText(ordner() + name, &text);
    return text;
}

QString stil(const QString &padding, const QString &bild, const QString &nachsatz)
{
    // No separator is put between padding and the picture, so a non-empty padding has to end with
    // its own semicolon.
    return padding + QStringLiteral(" background-image: ") + DocumentText::cssUrl(ordner() + bild)
        + QStringLiteral(";") + nachsatz;
}

void setzeHtml(QString &html, const QString &platzhalter, const QString &fragment)
{
    // Every occurrence; a letter replaces the longer placeholders first
    // ("#VERSTOSS_STADT" before "#VERSTOSS").
    html.replace(platzhalter, fragment);
}

// Use this for names and other data; setzeHtml inserts its fragment unescaped.
void setze(QString &html, const QString &platzhalter, const QString &wert)
{
    setzeHtml(html, platzhalter, DocumentText::escaped(wert));
}

QString geld(qint64 cents)
{
    // The sign is split off first because integer division would lose it for small amounts: -5
    // gives 0 and 5, written "-0,05". 123456 becomes "1234,56", without a thousands separator.
    const bool negativ = cents < 0;
    const qint64 b = negativ ? -cents : cents;
    return (negativ ? QStringLiteral("-") : QString()) + QString::number(b / 100) + QLatin1Char(',')
        + QStringLiteral("%1").arg(int(b % 100), 2, 10, QLatin1Char('0'));
}

QString langesDatum(const QDate &d) { return GermanLocale::longDate(d); }
QString kurzesDatum(const QDate &d) { return GermanLocale::shortDate(d); }
QString uhrzeit(const QTime &t) { return GermanLocale::shortTime(t); }

QString datumZeit(const QDateTime &dt)
{
    return GermanLocale::shortDate(dt.date()) + QLatin1Char(' ') + GermanLocale::shortTime(dt.time())
        + QStringLiteral(" Uhr");
}

QString stadt(int stadtId) { return Datenbank::stadt.value(stadtId).name; }
QString land(int landId) { return Datenbank::land.value(landId); }

QString stadtLand(int stadtId)
{
    // The comma is added even if one of the names is empty.
    return stadt(stadtId) + QStringLiteral(", ") + land(Datenbank::stadt.value(stadtId).land);
}

QString vorname(int id) { return Datenbank::vorname.value(id).name; }
QString nachname(int id) { return Datenbank::nachname.value(id).name; }
QString ware(int id) { return Datenbank::waren.value(id).name; }

QString menge(int ware, int menge)
{
    // Piece goods are counted in "Stk.", other goods in "EPAL".
    return QString::number(menge)
        + (Datenbank::waren.value(ware).stueckgut ? QStringLiteral(" Stk.") : QStringLiteral(" EPAL"));
}

QString firmenzeile(int kunde)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(kunde))
        return QString();
    // The customer record holds only ids; the three names are looked up in the static tables.
    const Kunde &k = g->kunden.getKunde(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::gewerbetyp.value(k.gewerbetyp).name
        + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name;
}

} // namespace Briefvorlage
