#pragma once

// A cargo-insurance offer.
struct Transportversicherung
{
    int versicherer = 0;          // key of Datenbank::versicherung
    int selbstbeteiligung = 0;    // cents
    int betrag = 0;               // cents

    bool operator==(const Transportversicherung &o) const
    {
        return versicherer == o.versicherer && selbstbeteiligung == o.selbstbeteiligung && betrag == o.betrag;
    }
};
