#pragma once

#include <QDate>
#include <QString>

// A bill the player owes. Whoever pays it debits the business account with
// its subject and amount and removes it; one marked paid but still listed is
// ignored by the daily check.
struct Verbindlichkeit
{
    QDate datum;
    int betrag = 0;               // cents
    QString betreff;              // subject, also the booking text when paid
    bool bezahlt = false;

    bool operator==(const Verbindlichkeit &o) const
    {
        return datum == o.datum && betrag == o.betrag && betreff == o.betreff && bezahlt == o.bezahlt;
    }
};
