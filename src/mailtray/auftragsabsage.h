#pragma once

#include <QDate>
#include <tuple>

// A customer's rejection of an offer.
struct Auftragsabsage
{
    enum Grund : int { Preis = 0, ZuSpaet = 1 };

    int kunde = -1;               // index of the sending customer
    QDate datum;
    int grund = Preis;
    QDate angebotsDatum;
    bool gelesen = false;
    int preis = 0;                // the rejected price, cents

    bool operator==(const Auftragsabsage &o) const
    {
        return std::tie(kunde, datum, grund, angebotsDatum, gelesen, preis)
            == std::tie(o.kunde, o.datum, o.grund, o.angebotsDatum, o.gelesen, o.preis);
    }
};
