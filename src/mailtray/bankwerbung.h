#pragma once

#include <QDate>
#include <tuple>

// A credit advert of the business or the private bank.
struct BankWerbung
{
    QDate datum;
    int summe = 0;                // cents
    int laufzeit = 0;
    float zinssatz = 0.0f;
    bool gelesen = false;

    bool operator==(const BankWerbung &o) const
    {
        return std::tie(datum, summe, laufzeit, zinssatz, gelesen)
            == std::tie(o.datum, o.summe, o.laufzeit, o.zinssatz, o.gelesen);
    }
};
