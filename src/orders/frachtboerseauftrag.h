#pragma once

#include "orders/frachtdaten.h"

#include <QDataStream>
#include <QDate>
#include <QTime>

// One load offered on the freight exchange.
struct FrachtboerseAuftrag
{
    int id = 0;
    int frei = 0;             // carries no meaning; saved with the offer
    int anbieter = 0;         // key of the freight-provider table
    QDate datum;              // posted
    QTime uhrzeit;
    int preis = 0;            // what the customer pays, cents
    Frachtdaten frachtdaten;

    bool operator==(const FrachtboerseAuftrag &o) const;
    bool operator!=(const FrachtboerseAuftrag &o) const { return !(*this == o); }
};

QDataStream &operator<<(QDataStream &out, const FrachtboerseAuftrag &a);
QDataStream &operator>>(QDataStream &in, FrachtboerseAuftrag &a);
