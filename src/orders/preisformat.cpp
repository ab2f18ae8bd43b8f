/*
 * Builds the money and quantity texts for tables, padding euros so that they line up.
 */
#include "orders/preisformat.h"

#include "core/datenbank.h"

namespace Preisformat {

QString gepolstert(int cents)
{
    QString s = QString::asprintf("%09d,%02d EUR", cents / 100, qAbs(cents % 100));
    // 5 cents give "000000000,05 EUR"; stopping after eight characters keeps the last zero before
    // the comma.
    for (int i = 0; i < 8 && s.at(i) == QLatin1Char('0'); ++i)
        s[i] = QLatin1Char(' ');
    return s;
}

QString menge(int menge, int ware, bool mitPunkt)
{
    const bool stueck = Datenbank::waren.value(ware).stueckgut;
    return QStringLiteral("%1").arg(menge)
        + (stueck ? (mitPunkt ? QStringLiteral(" Stk.") : QStringLiteral(" Stk"))
                  : QStringLiteral(" EPAL"));
}

} // namespace Preisformat
