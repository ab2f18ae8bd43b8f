#pragma once

#include "orders/frachtdaten.h"

#include <QDataStream>
#include <QDate>
#include <QTime>

// A customer's order request waiting in the mail tray.
struct Auftragsanfrage
{
    int nummer = 0;
    int kunde = -1;               // customer index
    QDate datum;
    QTime uhrzeit;
    Frachtdaten frachtdaten;

    bool operator==(const Auftragsanfrage &o) const
    {
        return nummer == o.nummer && kunde == o.kunde && datum == o.datum && uhrzeit == o.uhrzeit
            && frachtdaten == o.frachtdaten;
    }
};
