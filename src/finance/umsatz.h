#pragma once

#include <QDate>
#include <QString>

// One transaction on a bank account: day, booking text and amount in cents
// (positive credited, negative debited).
struct Umsatz
{
    QDate datum;
    QString text;
    int betrag = 0;

    bool operator==(const Umsatz &o) const { return datum == o.datum && text == o.text && betrag == o.betrag; }
};
