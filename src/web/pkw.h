#pragma once

#include <tuple>

// One car of the car dealer's stock.
struct Pkw
{
    int pkwId = 0;        // row of the car table
    int baujahr = 0;
    int vorbesitzer = 0;  // 0 new, else 1..3
    int km = 0;
    int farbe = 1;        // 1..8
    int preis = 0;        // cents
    int kategorie = 0;    // 0 small, 1 middle, 2 luxury, 3 sports

    bool operator==(const Pkw &o) const
    {
        return std::tie(pkwId, baujahr, vorbesitzer, km, farbe, preis, kategorie)
            == std::tie(o.pkwId, o.baujahr, o.vorbesitzer, o.km, o.farbe, o.preis, o.kategorie);
    }
};
