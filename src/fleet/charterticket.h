#pragma once

#include <QDataStream>
#include <QDateTime>

// A booked charter leg by plane, train or ship.
struct CharterTicket
{
    enum Art : int { Flug = 0, Bahn = 1, Schiff = 2 };
    enum Status : int { Gebucht = 0, Unterwegs = 1, Angekommen = 2, Erledigt = 3 };

    int id = -1;
    int art = Flug;
    int status = Gebucht;
    int von = -1;                 // departure city
    int nach = -1;                // arrival city
    QDateTime abfahrt;
    QDateTime ankunft;
    int ware = -1;
    int menge = 0;                // capacity left
    int preis = 0;                // cents

    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const CharterTicket &o) const;
};
