#pragma once

#include "orders/frachtdaten.h"

#include <QDate>
#include <QTime>
#include <tuple>

// A customer's order request waiting in the mail tray.
struct Auftragsanfrage
{
    enum Status : int { Offen = 0, AngebotAbgegeben = 1, Angenommen = 2, AbgelehntPreis = 3, AbgelehntZuSpaet = 4 };

    int nummer = 0;               // equal to its key in Ablage::anfragen
    int status = Offen;
    QDate datum;
    QTime zeit;                   // time of day printed on the request
    bool gelesen = false;
    Frachtdaten daten;

    bool operator==(const Auftragsanfrage &o) const
    {
        return std::tie(nummer, status, datum, zeit, gelesen, daten)
            == std::tie(o.nummer, o.status, o.datum, o.zeit, o.gelesen, o.daten);
    }
};
