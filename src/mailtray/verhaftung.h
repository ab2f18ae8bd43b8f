/*
 * Plain record of one arrest warrant, compared over all five fields; a field added later must join
 * both tie lists to count.
 */
#pragma once

#include <QDate>
#include <tuple>

// An arrest warrant.
struct Verhaftung
{
    QDate datum;
    QDate haftDatum;              // day of the arrest
    int vorwurf = 0;              // charge 0..2
    int urteilTage = 3;
    bool gelesen = false;

    bool operator==(const Verhaftung &o) const
    {
        return std::tie(datum, haftDatum, vorwurf, urteilTage, gelesen)
            == std::tie(o.datum, o.haftDatum, o.vorwurf, o.urteilTage, o.gelesen);
    }
};
