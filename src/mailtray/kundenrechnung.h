#pragma once

#include "orders/frachtdaten.h"

#include <QDate>
#include <tuple>

// The player's invoice or dunning letter to a customer (out tray).
struct KundenRechnung
{
    int auftragsNr = 0;
    QDate datum;
    int mahnstufe = 0;            // 0 invoice, 1 or more dunning letter
    int gesendet = 0;             // 1 once the outgoing post took it
    int preis = 0;                // order price, cents
    int abzug = 0;                // deduction, cents
    int betrag = 0;               // preis - abzug
    int verlust = 0;              // damaged units
    bool puenktlich = true;
    bool gelesen = false;
    Frachtdaten daten;

    bool operator==(const KundenRechnung &o) const
    {
        return std::tie(auftragsNr, datum, mahnstufe, gesendet, preis, abzug, betrag, verlust, puenktlich,
                        gelesen, daten)
            == std::tie(o.auftragsNr, o.datum, o.mahnstufe, o.gesendet, o.preis, o.abzug, o.betrag, o.verlust,
                        o.puenktlich, o.gelesen, o.daten);
    }
};
