#pragma once

#include <QDate>
#include <QString>
#include <tuple>

// A vehicle insurer raises the premium.
struct Beitragserhoehung
{
    QDate datum;
    int lkwTyp = -1;              // truck-type id of the vehicle
    QString kennzeichen;
    int versicherer = -1;         // position of the vehicle's insurance offer
    int deckung = 0;              // 0 partial cover, otherwise full
    int betrag = 0;               // monthly premium so far, cents
    int betrag2 = 0;              // new monthly premium, cents
    bool gelesen = false;

    bool operator==(const Beitragserhoehung &o) const
    {
        return std::tie(datum, lkwTyp, kennzeichen, versicherer, deckung, betrag, betrag2, gelesen)
            == std::tie(o.datum, o.lkwTyp, o.kennzeichen, o.versicherer, o.deckung, o.betrag, o.betrag2, o.gelesen);
    }
};
