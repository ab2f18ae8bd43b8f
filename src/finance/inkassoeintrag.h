#pragma once

#include <QDate>

// An invoice handed to the collection agency; paid out three days later.
struct Inkassoeintrag
{
    int id = 0;
    int kunde = -1;               // customer index
    QDate datum;                  // hand-over
    int betrag = 0;               // payout, 90 cents per whole euro invoiced

    bool operator==(const Inkassoeintrag &o) const
    {
        return id == o.id && kunde == o.kunde && datum == o.datum && betrag == o.betrag;
    }
};
