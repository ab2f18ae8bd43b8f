#pragma once

#include <QDate>
#include <QString>

// One transaction on a bank account, or one weekly sample of an account's
// debits and credits (then dated the week's last day, without text).
struct Umsatz
{
    QDate datum;
    QString text;
    int soll = 0;                 // cents debited
    int haben = 0;                // cents credited

    bool operator==(const Umsatz &o) const
    {
        return datum == o.datum && text == o.text && soll == o.soll && haben == o.haben;
    }
};
