#pragma once

#include <QDate>
#include <tuple>

// The truck dealer's advert for one of its offers.
struct LkwHaendlerWerbung
{
    QDate datum;
    int lkwTypId = -1;
    int baujahr = 0;
    int preis = 0;                // cents
    bool gelesen = false;

    bool operator==(const LkwHaendlerWerbung &o) const
    {
        return std::tie(datum, lkwTypId, baujahr, preis, gelesen)
            == std::tie(o.datum, o.lkwTypId, o.baujahr, o.preis, o.gelesen);
    }
};
