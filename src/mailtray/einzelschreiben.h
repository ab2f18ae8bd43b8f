#pragma once

#include <QDate>
#include <tuple>

// An inheritance, tax refund, tax back-payment or lottery win.
struct Einzelschreiben
{
    QDate datum;
    int betrag = 0;               // cents
    bool gelesen = false;
    bool gebucht = false;         // the amount reached a bank account

    bool operator==(const Einzelschreiben &o) const
    {
        return std::tie(datum, betrag, gelesen, gebucht) == std::tie(o.datum, o.betrag, o.gelesen, o.gebucht);
    }
};
