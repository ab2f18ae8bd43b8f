#pragma once

#include <QDate>
#include <QString>
#include <tuple>

// A vehicle insurer cancels the insurance.
struct Versicherungskuendigung
{
    QDate datum;
    int lkwTyp = -1;
    QString kennzeichen;
    int versicherer = -1;         // position of the vehicle's insurance offer
    int deckung = 0;
    int betrag = 0;               // monthly premium, cents
    bool gelesen = false;

    bool operator==(const Versicherungskuendigung &o) const
    {
        return std::tie(datum, lkwTyp, kennzeichen, versicherer, deckung, betrag, gelesen)
            == std::tie(o.datum, o.lkwTyp, o.kennzeichen, o.versicherer, o.deckung, o.betrag, o.gelesen);
    }
};
