#pragma once

#include <QDate>
#include <QString>

// A standing order on a bank account. The monthly run debits it every month
// (intervall 1), every half year (6) or every year (12); any other interval
// is kept and shown but never falls due.
struct Dauerauftrag
{
    int id = -1;
    QDate datum;                  // created
    QString text;                 // booking text of each debit
    QString empfaenger;           // payee
    int betrag = 0;               // cents
    int intervall = 1;            // months

    bool operator==(const Dauerauftrag &o) const
    {
        return id == o.id && datum == o.datum && text == o.text && empfaenger == o.empfaenger
            && betrag == o.betrag && intervall == o.intervall;
    }
};
