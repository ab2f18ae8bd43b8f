#pragma once

// A vehicle-insurance offer: full cover (Vollkasko) and partial cover
// (Teilkasko) of one insurer; premiums per month.
struct Fahrzeugversicherung
{
    int versicherer = 0;          // key of the static table versicherung
    int vkSelbstbeteiligung = 0;  // cents
    int vkBeitrag = 0;            // cents per month
    int tkSelbstbeteiligung = 0;  // cents
    int tkBeitrag = 0;            // cents per month

    bool operator==(const Fahrzeugversicherung &o) const
    {
        return versicherer == o.versicherer && vkSelbstbeteiligung == o.vkSelbstbeteiligung
            && vkBeitrag == o.vkBeitrag && tkSelbstbeteiligung == o.tkSelbstbeteiligung && tkBeitrag == o.tkBeitrag;
    }
};
