#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// German formatting regardless of the system locale (CI runs with C).
namespace GermanLocale {

void apply(); // default locale German/Germany; call before any widget formats text

QString shortDate(const QDate &d);  // "dd.MM.yyyy"
QString longDate(const QDate &d);   // "dddd, d. MMMM yyyy"
QString shortTime(const QTime &t);  // "hh:mm"
QString dayName(int weekday);       // 1 = Montag
QString monthName(int month);       // 1 = Januar
QString money(qint64 cents);        // "1.234,56 EUR" style is not used: "%d,%02d EUR"
QString amount(qint64 cents);       // the same without the unit, for a field beside an "EUR" label
bool parseDecimal(const QString &text, double *value); // decimal comma

} // namespace GermanLocale
