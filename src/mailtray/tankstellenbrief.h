#pragma once

#include <QDate>
#include <tuple>

// The weekly diesel-price letter.
struct TankstellenBrief
{
    QDate datum;
    bool gelesen = false;
    int preis = 0;                // cents per litre

    bool operator==(const TankstellenBrief &o) const
    {
        return std::tie(datum, gelesen, preis) == std::tie(o.datum, o.gelesen, o.preis);
    }
};
