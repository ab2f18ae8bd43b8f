#pragma once

#include <QDate>
#include <QString>

// A standing order: booked every `intervall` months (1, 6 or 12) from its
// creation date by the bank's monthly run.
struct Dauerauftrag
{
    int id = -1;
    QDate datum;
    QString text;
    QString empfaenger;
    int betrag = 0;               // cents
    int intervall = 1;            // months

    bool operator==(const Dauerauftrag &o) const
    {
        return id == o.id && datum == o.datum && text == o.text && empfaenger == o.empfaenger
            && betrag == o.betrag && intervall == o.intervall;
    }
};
