#pragma once

#include <QDate>
#include <QString>

// A bill the company owes.
struct Verbindlichkeit
{
    QDate datum;
    int betrag = 0;               // cents
    QString text;
    bool bezahlt = false;

    bool operator==(const Verbindlichkeit &o) const
    {
        return datum == o.datum && betrag == o.betrag && text == o.text && bezahlt == o.bezahlt;
    }
};
