#pragma once

#include <QDate>
#include <tuple>

// The car dealer's advert for one of its cars.
struct AutohaendlerWerbung
{
    QDate datum;
    int pkwId = -1;               // row of the car table
    int baujahr = 0;
    int farbe = 1;                // 1..8
    int km = 0;
    int preis = 0;                // cents
    bool gelesen = false;

    bool operator==(const AutohaendlerWerbung &o) const
    {
        return std::tie(datum, pkwId, baujahr, farbe, km, preis, gelesen)
            == std::tie(o.datum, o.pkwId, o.baujahr, o.farbe, o.km, o.preis, o.gelesen);
    }
};
