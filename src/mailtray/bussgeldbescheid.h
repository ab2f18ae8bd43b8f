#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <tuple>

// A fine notice of the BAG or of the police.
struct Bussgeldbescheid
{
    QDate datum;
    QTime zeit;
    int stadt = 0;                // where the offence was recorded
    QDate verstossDatum;
    QTime verstossZeit;
    int betrag = 0;               // cents
    int verstoss = 0;             // offence number: 0..2 BAG, 0..7 police
    QString kennzeichen;          // plate of the road train's tractor
    bool gelesen = false;
    bool gebucht = false;         // counted into a weekly fines total

    bool operator==(const Bussgeldbescheid &o) const
    {
        return std::tie(datum, zeit, stadt, verstossDatum, verstossZeit, betrag, verstoss, kennzeichen, gelesen,
                        gebucht)
            == std::tie(o.datum, o.zeit, o.stadt, o.verstossDatum, o.verstossZeit, o.betrag, o.verstoss,
                        o.kennzeichen, o.gelesen, o.gebucht);
    }
};
