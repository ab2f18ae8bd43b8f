#pragma once

#include <QDate>

// One advertising campaign of the agency.
struct Werbekampagne
{
    int tageUebrig = 0;           // days the campaign still runs; 0 when it does not run
    int preis = 0;                // cents
    QDate datum;                  // never set by the agency, only carried through the savegame
};
