#pragma once

// A cargo-insurance offer; an order's `versicherung` is an index into the
// market's list of them.
struct Transportversicherung
{
    int versicherer = 0;          // key of the static table versicherung
    int selbstbeteiligung = 0;    // cents per claim
    int betrag = 0;               // cents per month

    bool operator==(const Transportversicherung &o) const
    {
        return versicherer == o.versicherer && selbstbeteiligung == o.selbstbeteiligung && betrag == o.betrag;
    }
};
