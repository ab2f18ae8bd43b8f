#pragma once

#include <QDate>

// A vehicle offered by the truck dealer. New (km 0) stands for unlimited
// stock; a used offer is one vehicle.
struct LkwAngebot
{
    int lkwTypId = -1;
    int baujahr = 0;
    int km = 0;
    int schadstoffklasse = 0;     // Schadstoffklasse: 1 "Euro 5" below 3 years
    int vorbesitzer = 0;
    int preis = 0;                // cents
    QDate angebotsDatum;

    bool istNeu() const { return km == 0; }

    // The whole identity: a page that shows an offer acts only on this one.
    bool operator==(const LkwAngebot &o) const
    {
        return lkwTypId == o.lkwTypId && baujahr == o.baujahr && km == o.km
            && schadstoffklasse == o.schadstoffklasse && vorbesitzer == o.vorbesitzer && preis == o.preis
            && angebotsDatum == o.angebotsDatum;
    }
    bool operator!=(const LkwAngebot &o) const { return !(*this == o); }
};
