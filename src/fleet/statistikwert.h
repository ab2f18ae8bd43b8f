#pragma once

#include <QDate>

// One weekly sample of a single figure: the last day of the sampled week and the value.
struct Statistikwert
{
    QDate datum;
    int wert = 0;

    bool operator==(const Statistikwert &o) const { return datum == o.datum && wert == o.wert; }
};
