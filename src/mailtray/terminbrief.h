#pragma once

#include <QDate>
#include <QTime>
#include <tuple>

// A tax audit or a power cut announced for a day and time.
struct Terminbrief
{
    QDate datum;
    QTime zeit;                   // time of the appointment
    QDate termin;                 // day of the appointment
    bool gelesen = false;

    bool operator==(const Terminbrief &o) const
    {
        return std::tie(datum, zeit, termin, gelesen) == std::tie(o.datum, o.zeit, o.termin, o.gelesen);
    }
};
