#pragma once

#include "orders/frachtdaten.h"

#include <QDate>
#include <QTime>
#include <tuple>

// The player's offer for an order request, waiting in the out tray until the
// outgoing post takes it.
struct Angebot
{
    enum Status : int { Geschrieben = 0, Gesendet = 1, Angenommen = 2, Abgelehnt = 3 };

    int status = Geschrieben;
    QDate datum;                  // when it was written
    QTime zeit;
    int preis = 0;                // cents
    int transportkosten = 0;      // cents, from the calculation page
    int sonderkosten = 0;         // cents; not part of the savegame
    int anfrageNr = -1;
    QDate anfrageDatum;
    QTime anfrageZeit;
    Frachtdaten daten;

    bool operator==(const Angebot &o) const
    {
        return std::tie(status, datum, zeit, preis, transportkosten, sonderkosten, anfrageNr, anfrageDatum,
                        anfrageZeit, daten)
            == std::tie(o.status, o.datum, o.zeit, o.preis, o.transportkosten, o.sonderkosten, o.anfrageNr,
                        o.anfrageDatum, o.anfrageZeit, o.daten);
    }
};
