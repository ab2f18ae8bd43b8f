/*
 * Plain record of one advert; two are equal when date and read flag both match.
 */
#pragma once

#include <QDate>
#include <tuple>

// The online shop's advert.
struct OnlineshopWerbung
{
    QDate datum;
    bool gelesen = false;

    bool operator==(const OnlineshopWerbung &o) const
    {
        return std::tie(datum, gelesen) == std::tie(o.datum, o.gelesen);
    }
};
