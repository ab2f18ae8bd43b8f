#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The pieces every letter of the mail tray is built from: its template and
// stationery in the "templates" folder of the game folder, placeholder
// substitution and the letters' number and date forms.
namespace Briefvorlage {

// Absolute path of the templates folder, with a trailing "/". The game
// folder is the working directory and holds the executable.
QString ordner();
// The whole template as text (UTF-8, or what a byte-order mark names);
// empty when the file cannot be read. Only plain file names are accepted.
QString lesen(const QString &name);
// The stationery style: padding text, then the picture as a quoted url.
QString stil(const QString &padding, const QString &bild, const QString &nachsatz = QString());

// Data put into a letter is text: HTML-escaped, "#" included, so that a
// later placeholder cannot match inside it.
void setze(QString &html, const QString &platzhalter, const QString &wert);
// Fixed HTML fragments of the letters themselves (line breaks, entities).
void setzeHtml(QString &html, const QString &platzhalter, const QString &fragment);

QString geld(qint64 cents);                  // "%d,%02d"
QString langesDatum(const QDate &d);         // "dddd, d. MMMM yyyy"
QString kurzesDatum(const QDate &d);         // "dd.MM.yyyy"
QString uhrzeit(const QTime &t);             // "hh:mm"
QString datumZeit(const QDateTime &dt);      // short date, short time, " Uhr"

// Static-data names; empty for an unknown id.
QString stadt(int stadtId);
QString land(int landId);
QString stadtLand(int stadtId);              // "city, country"
QString vorname(int id);
QString nachname(int id);
QString ware(int id);
QString menge(int ware, int menge);          // "12 EPAL" or "12 Stk."
// A customer of the running game (index in the customer list): firm, trade
// and legal form; empty for an unknown index.
QString firmenzeile(int kunde);

} // namespace Briefvorlage
