/*
 * Converts amounts between cents and text and narrows 64-bit results to int. The functions keep no
 * state; the strict reader only checks the shape and leaves the digits to the lenient one, and
 * both leave cent untouched when they return false.
 */
#include "finance/geld.h"

#include "platform/debuglog.h"

#include <limits>

namespace Geld {

int halte(qint64 wert, const char *was)
{
    constexpr qint64 oben = std::numeric_limits<int>::max();
    constexpr qint64 unten = std::numeric_limits<int>::min();
    if (wert > oben || wert < unten) {
        DebugLog::line(QString::fromLatin1(was) + QStringLiteral(" ") + QString::number(wert)
                       + QStringLiteral(" am Grenzwert gehalten"));
        return int(wert > oben ? oben : unten);
    }
    return int(wert);
}

QString text(qint64 cent)
{
    // The sign is printed separately because -5 / 100 is 0 and would lose it: -5 gives "-0,05".
    const qint64 absolut = cent < 0 ? -cent : cent;
    return QString::asprintf("%s%lld,%02lld", cent < 0 ? "-" : "", absolut / 100, absolut % 100);
}

bool ausText(const QString &text, int &cent)
{
    const int komma = text.indexOf(QLatin1Char(','));
    const QString euro = komma < 0 ? text : text.left(komma);
    const QString rest = komma < 0 ? QString() : text.mid(komma + 1);
    // Seven digits allow at most 9999999,99, that is 999999999 cents, which fits an int below.
    if (euro.isEmpty() || euro.size() > 7 || euro.at(0) == QLatin1Char('0') || rest.size() > 2)
        return false;
    qint64 wert = 0;
    for (QChar c : euro) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        wert = wert * 10 + (c.unicode() - '0');
    }
    qint64 cents = 0;
    for (int i = 0; i < 2; ++i) {
        // Missing decimals count as 0, so "12,5" gives 50 cents and 1250 in all.
        const QChar c = i < rest.size() ? rest.at(i) : QLatin1Char('0');
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        cents = cents * 10 + (c.unicode() - '0');
    }
    cent = int(wert * 100 + cents);
    return true;
}

bool ausBetrag(const QString &text, int &cent)
{
    const int komma = text.indexOf(QLatin1Char(','));
    // Rejects a missing comma (-1) and a leading one (0).
    if (komma < 1 || text.size() - komma - 1 != 2)
        return false;
    return ausText(text, cent);
}

} // namespace Geld
