#pragma once

#include "orders/frachtdaten.h"

#include <QDate>
#include <tuple>

// A customer's confirmation of an accepted offer.
struct Auftragsbestaetigung
{
    QDate datum;
    int preis = 0;                // the accepted price, cents
    QDate angebotsDatum;          // when the offer was written
    bool gelesen = false;
    Frachtdaten daten;

    bool operator==(const Auftragsbestaetigung &o) const
    {
        return std::tie(datum, preis, angebotsDatum, gelesen, daten)
            == std::tie(o.datum, o.preis, o.angebotsDatum, o.gelesen, o.daten);
    }
};
