#pragma once

#include <QDataStream>
#include <QDateTime>

// One stop of a road train's tour plan.
struct TourStation
{
    enum Art : int { Einladen = 1, Ausladen = 2 };

    int id = -1;
    int art = Einladen;
    int erledigt = 0;             // 0 open, 1 being served, 2 done
    int stadtId = -1;
    int ort = 0;                  // Standortart
    QDateTime geplant;
    int menge = 0;
    int sendungId = -1;
    QDateTime abfahrt;            // leave the branch not before; null = reached

    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const TourStation &o) const;
};
