#pragma once

#include <QDataStream>

// A vehicle offered by the truck dealer.
struct LkwAngebot
{
    int lkwTypId = -1;
    int kilometerstand = 0;
    int baujahr = 0;
    int vorbesitzer = 0;
    int schadstoffklasse = 0;
    int preis = 0;                // cents

    bool operator==(const LkwAngebot &o) const
    {
        return lkwTypId == o.lkwTypId && kilometerstand == o.kilometerstand && baujahr == o.baujahr
            && vorbesitzer == o.vorbesitzer && schadstoffklasse == o.schadstoffklasse && preis == o.preis;
    }
};
