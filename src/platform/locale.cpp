/*
 * Formats dates, times and money and reads decimals with an explicit German locale, so these
 * functions do not depend on the default that apply() sets for other code.
 */
#include "platform/locale.h"

#include <QLocale>

namespace GermanLocale {

void apply()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

static QLocale german()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QString shortDate(const QDate &d)
{
    return german().toString(d, QStringLiteral("dd.MM.yyyy"));
}

QString longDate(const QDate &d)
{
    return german().toString(d, QStringLiteral("dddd, d. MMMM yyyy"));
}

QString shortTime(const QTime &t)
{
    return german().toString(t, QStringLiteral("hh:mm"));
}

QString dayName(int weekday)
{
    return german().dayName(weekday, QLocale::LongFormat);
}

QString monthName(int month)
{
    return german().monthName(month, QLocale::LongFormat);
}

QString amount(qint64 cents)
{
    const bool neg = cents < 0;
    // The sign is handled apart because -5 / 100 is 0 and would lose it: -5 cents gives a = 5 and
    // "-0,05".
    const qint64 a = neg ? -cents : cents;
    return QString::asprintf("%s%lld,%02lld", neg ? "-" : "", a / 100, a % 100);
}

QString money(qint64 cents)
{
    return amount(cents) + QStringLiteral(" EUR");
}

bool parseDecimal(const QString &text, double *value)
{
    bool ok = false;
    const double v = german().toDouble(text.trimmed(), &ok);
    // On failure the caller's value stays untouched.
    if (ok && value)
        *value = v;
    return ok;
}

} // namespace GermanLocale
