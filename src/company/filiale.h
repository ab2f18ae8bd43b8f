#pragma once

#include <QDate>

// A branch of the company. The fleet keeps `fahrzeuge`, the staff model the
// four staff counters; the registry sets them to 0 when it founds a branch.
struct Filiale
{
    int id = -1;
    int stadt = -1;               // city id
    QDate gegruendet;             // kept by an upgrade
    int klasse = 0;               // 0 "klein", 1 "mittel", 2 "groß"
    int stufe = 0;                // 0..2: one to three warehouses
    int kapazitaet = 0;           // pallet places
    int stellplaetze = 0;         // truck spaces
    int waren = 0;
    int fahrzeuge = 0;
    int fahrer = 0;               // Beruf 0
    int disponenten = 0;          // Beruf 1
    int mechaniker = 0;           // Beruf 3
    int buchhalter = 0;           // Beruf 2
    int dauerauftragId = -1;      // running-cost standing order on the business account

    bool operator==(const Filiale &o) const
    {
        return id == o.id && stadt == o.stadt && gegruendet == o.gegruendet && klasse == o.klasse
            && stufe == o.stufe && kapazitaet == o.kapazitaet && stellplaetze == o.stellplaetze
            && waren == o.waren && fahrzeuge == o.fahrzeuge && fahrer == o.fahrer
            && disponenten == o.disponenten && mechaniker == o.mechaniker && buchhalter == o.buchhalter
            && dauerauftragId == o.dauerauftragId;
    }
};
