#pragma once

#include <QColor>
#include <QString>
#include <cmath>

struct Knotenpunkt;

// One road link, drivable both ways. Owned by the PathFinder and shared by
// every route, road train and the map, so nobody changes it after loading:
// `from` and `to` stay the ends as map.xml names them.
struct Verbindung
{
    int index = 0;                 // ordinal of the link element in map.xml
    Knotenpunkt *from = nullptr;   // null for a link naming an unknown node
    Knotenpunkt *to = nullptr;
    float tollRate = 0.0f;         // euro cents per km, from the land's toll rate
    float length = 0.0f;           // km
    int land = 0;
    QString name;
    int fromId = 0;                // ids as written in the file
    int toId = 0;
    bool hasColour = false;        // r, g, b all present and none -1
    QColor colour;

    // A link whose ends are not both nodes of the network stays in the list
    // as a placeholder so that indices keep matching the file.
    bool usable() const { return from && to; }

    // What the link adds to a route's totals: each link rounded on its own.
    int roundedKm() const { return int(std::floor(length + 0.5f)); }
    int roundedToll() const
    {
        const float toll = tollRate * length;
        return int(std::floor(toll + 0.5f));
    }
};
