/*
 * Builds a dealer's offer from its arguments, in which a mileage above zero also brings two
 * previous owners.
 */
#pragma once

// Offers for the truck dealer's tests.

#include "web/lkwangebot.h"

inline LkwAngebot testAngebot(int typ, int km, int preis, const QDate &datum, int baujahr = 2027)
{
    LkwAngebot a;
    a.lkwTypId = typ;
    a.km = km;
    a.preis = preis;
    a.baujahr = baujahr;
    a.vorbesitzer = km > 0 ? 2 : 0;
    a.schadstoffklasse = 1;
    a.angebotsDatum = datum;
    return a;
}
