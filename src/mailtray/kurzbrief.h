#pragma once

#include <QDate>
#include <tuple>

// A letter with one value: a trip prize or travel advert (trip id), an
// estate-agent advert (home index) or a dunning letter (amount in cents).
struct Kurzbrief
{
    QDate datum;
    int wert = 0;
    bool gelesen = false;

    bool operator==(const Kurzbrief &o) const
    {
        return std::tie(datum, wert, gelesen) == std::tie(o.datum, o.wert, o.gelesen);
    }
};
