#pragma once

#include <QString>

// Player text written into the HTML of the in-game documents: escaped, and
// its "#" escaped too, so that a later placeholder cannot match inside it.
namespace DocumentText {

QString escaped(const QString &value);
// Replaces every occurrence of placeholder by the escaped value.
void substitute(QString &html, const QString &placeholder, const QString &value);
// A url() for a style sheet, quoted so that blanks and brackets in the
// path cannot change the sheet.
QString cssUrl(const QString &path);
// The home city's name, empty when the city table has no such id.
QString stadtName(int stadtId);

} // namespace DocumentText
