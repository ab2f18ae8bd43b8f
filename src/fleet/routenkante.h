#pragma once

#include <QDataStream>

// A road train's copy of one step of a route: the link's index in the route
// network's link list and the unit direction of travel over it.
struct RoutenKante
{
    int verbindung = -1;
    float dx = 0.0f;
    float dy = 0.0f;

    bool operator==(const RoutenKante &o) const
    {
        return verbindung == o.verbindung && dx == o.dx && dy == o.dy;
    }
};
