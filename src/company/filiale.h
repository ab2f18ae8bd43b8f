#pragma once

#include <QDate>

// A branch of the company.
struct Filiale
{
    int id = -1;
    int stadt = -1;               // city id
    int klasse = 0;               // 0 small, 1 medium, 2 large
    int stufe = 0;                // warehouse stage 0..2
    int kapazitaet = 0;           // pallets in the warehouse
    int stellplaetze = 0;         // truck spaces
    int dauerauftragId = -1;      // running-cost standing order on the business account
    QDate gruendung;

    bool operator==(const Filiale &o) const
    {
        return id == o.id && stadt == o.stadt && klasse == o.klasse && stufe == o.stufe
            && kapazitaet == o.kapazitaet && stellplaetze == o.stellplaetze
            && dauerauftragId == o.dauerauftragId && gruendung == o.gruendung;
    }
};
