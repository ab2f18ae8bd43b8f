#include "finance/raten.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

// Sums run in 64 bits; a rate beyond the int range is held at the limit.
int halte(qint64 wert)
{
    if (wert > std::numeric_limits<int>::max()) {
        qDebug("Rate %lld ueber dem Grenzwert gehalten", static_cast<long long>(wert));
        return std::numeric_limits<int>::max();
    }
    if (wert < std::numeric_limits<int>::min()) {
        qDebug("Rate %lld unter dem Grenzwert gehalten", static_cast<long long>(wert));
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(wert);
}

} // namespace

int computeMonatsrate(int summe, double zinssatz, int monate)
{
    if (monate < 1)
        return 0;
    const qint64 schritt = summe / monate;
    qint64 rest = summe;
    qint64 zinsen = 0;
    for (int i = 0; i < monate; ++i) {
        // Rounded to whole cents before the division by 1200, truncated after it.
        zinsen += static_cast<qint64>(std::floor(static_cast<double>(rest) * zinssatz + 0.5)) / 1200;
        rest -= schritt;
    }
    return halte((summe + zinsen) / monate);
}

int computeLeasingrate(int prozent, int monate, int preis)
{
    if (monate < 1)
        return 0;
    const qint64 p = preis;
    return halte((p - qint64(prozent) * (p / 100) * 3) / monate);
}
