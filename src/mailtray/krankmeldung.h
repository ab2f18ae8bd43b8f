#pragma once

#include <QDate>
#include <tuple>

// An employee's sick note.
struct Krankmeldung
{
    QDate datum;
    int nachname = -1;            // surname id
    int vorname = -1;             // first-name id
    int filiale = -1;             // the employee's branch
    bool gelesen = false;

    bool operator==(const Krankmeldung &o) const
    {
        return std::tie(datum, nachname, vorname, filiale, gelesen)
            == std::tie(o.datum, o.nachname, o.vorname, o.filiale, o.gelesen);
    }
};
